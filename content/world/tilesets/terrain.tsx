<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="terrain" tilewidth="100" tileheight="100" tilecount="19" columns="0" objectalignment="bottom">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0" type="Ground">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Meadow/ground_0.svg"/>
 </tile>
 <tile id="1" type="Ledge">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Meadow/ledge_middle.svg"/>
 </tile>
 <tile id="2" type="Wall">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Meadow/wall.svg"/>
 </tile>
 <tile id="3" type="Hazard">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Meadow/hazard.svg"/>
 </tile>
 <tile id="4" type="Ground">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Shore/ground_0.svg"/>
 </tile>
 <tile id="5" type="Ledge">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Shore/ledge_middle.svg"/>
 </tile>
 <tile id="6" type="Wall">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Shore/wall.svg"/>
 </tile>
 <tile id="7" type="Hazard">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Shore/hazard.svg"/>
 </tile>
 <tile id="8" type="Ground">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Caves/ground_0.svg"/>
 </tile>
 <tile id="9" type="Ledge">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Caves/ledge_middle.svg"/>
 </tile>
 <tile id="10" type="Wall">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Caves/wall.svg"/>
 </tile>
 <tile id="11" type="Hazard">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Caves/hazard.svg"/>
 </tile>
 <tile id="12" type="Ground">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Heights/ground_0.svg"/>
 </tile>
 <tile id="13" type="Ledge">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Heights/ledge_middle.svg"/>
 </tile>
 <tile id="14" type="Wall">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Heights/wall.svg"/>
 </tile>
 <tile id="15" type="Hazard">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Heights/hazard.svg"/>
 </tile>
 <tile id="16" type="Water">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Shore/water.svg"/>
 </tile>
 <tile id="17" type="Ground">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Landfill/ground_0.svg"/>
 </tile>
 <tile id="18" type="Wall">
  <image width="100" height="100" source="../../resources/Sprites/Tiles/Landfill/wall.svg"/>
 </tile>
</tileset>
