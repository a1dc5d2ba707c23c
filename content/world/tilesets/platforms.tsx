<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="platforms" tilewidth="250" tileheight="50" tilecount="2" columns="0" objectalignment="top">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <properties>
   <property name="Template" value="Prefabs/MovingPlatform"/>
  </properties>
  <image width="250" height="50" source="../../resources/Sprites/Mechanisms/moving_platform.svg"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="Template" value="Prefabs/Elevator"/>
  </properties>
  <image width="250" height="50" source="../../resources/Sprites/Mechanisms/elevator_platform.svg"/>
 </tile>
</tileset>
