<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="things" tilewidth="212" tileheight="300" tilecount="68" columns="0" objectalignment="bottom">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <properties>
   <property name="Numbered" value="WasteSpawner.WasteData.WasteID"/>
   <property name="Template" value="Prefabs/Litter/PET"/>
  </properties>
  <image width="58" height="58" source="../../resources/Sprites/Items/litter_pet.svg"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="Numbered" value="WasteSpawner.WasteData.WasteID"/>
   <property name="Template" value="Prefabs/Litter/HDPE"/>
  </properties>
  <image width="55" height="55" source="../../resources/Sprites/Items/litter_hdpe.svg"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="Numbered" value="WasteSpawner.WasteData.WasteID"/>
   <property name="Template" value="Prefabs/Litter/PVC"/>
  </properties>
  <image width="57" height="57" source="../../resources/Sprites/Items/litter_pvc.svg"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="Numbered" value="WasteSpawner.WasteData.WasteID"/>
   <property name="Template" value="Prefabs/Litter/LDPE"/>
  </properties>
  <image width="56" height="56" source="../../resources/Sprites/Items/litter_ldpe.svg"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="Numbered" value="WasteSpawner.WasteData.WasteID"/>
   <property name="Template" value="Prefabs/Litter/PP"/>
  </properties>
  <image width="56" height="56" source="../../resources/Sprites/Items/litter_pp.svg"/>
 </tile>
 <tile id="5">
  <properties>
   <property name="Numbered" value="WasteSpawner.WasteData.WasteID"/>
   <property name="Template" value="Prefabs/Litter/PS"/>
  </properties>
  <image width="56" height="56" source="../../resources/Sprites/Items/litter_ps.svg"/>
 </tile>
 <tile id="6">
  <properties>
   <property name="Template" value="Prefabs/Monsters/Walker"/>
  </properties>
  <image width="85" height="61" source="../../resources/Sprites/Monsters/walker_body.svg"/>
 </tile>
 <tile id="7">
  <properties>
   <property name="Template" value="Prefabs/Monsters/Hopper"/>
  </properties>
  <image width="58" height="52" source="../../resources/Sprites/Monsters/hopper_body.svg"/>
 </tile>
 <tile id="8">
  <properties>
   <property name="Template" value="Prefabs/Monsters/Flyer"/>
  </properties>
  <image width="58" height="50" source="../../resources/Sprites/Monsters/flyer_cloud.svg"/>
 </tile>
 <tile id="9">
  <properties>
   <property name="Numbered" value="Checkpoint.Order"/>
   <property name="Template" value="Prefabs/Checkpoint"/>
  </properties>
  <image width="48" height="151" source="../../resources/Sprites/Props/checkpoint_pole.svg"/>
 </tile>
 <tile id="10" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Nests/Alpaca"/>
  </properties>
  <image width="132" height="132" source="../../resources/Sprites/Props/nest_alpaca.svg"/>
 </tile>
 <tile id="11" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Nests/Boar"/>
  </properties>
  <image width="132" height="132" source="../../resources/Sprites/Props/nest_boar.svg"/>
 </tile>
 <tile id="12" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Nests/Bull"/>
  </properties>
  <image width="132" height="132" source="../../resources/Sprites/Props/nest_bull.svg"/>
 </tile>
 <tile id="13" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Nests/Bunny"/>
  </properties>
  <image width="132" height="132" source="../../resources/Sprites/Props/nest_bunny.svg"/>
 </tile>
 <tile id="14" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Nests/Duck"/>
  </properties>
  <image width="132" height="132" source="../../resources/Sprites/Props/nest_duck.svg"/>
 </tile>
 <tile id="15" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Nests/Goat"/>
  </properties>
  <image width="132" height="132" source="../../resources/Sprites/Props/nest_goat.svg"/>
 </tile>
 <tile id="16" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Nests/Guineapig"/>
  </properties>
  <image width="132" height="132" source="../../resources/Sprites/Props/nest_guineapig.svg"/>
 </tile>
 <tile id="17" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Nests/Cat"/>
  </properties>
  <image width="132" height="132" source="../../resources/Sprites/Props/nest_cat.svg"/>
 </tile>
 <tile id="18" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Eggs/Alpaca"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/egg_alpaca.svg"/>
 </tile>
 <tile id="19" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Eggs/Boar"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/egg_boar.svg"/>
 </tile>
 <tile id="20" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Eggs/Bull"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/egg_bull.svg"/>
 </tile>
 <tile id="21" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Eggs/Bunny"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/egg_bunny.svg"/>
 </tile>
 <tile id="22" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Eggs/Duck"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/egg_duck.svg"/>
 </tile>
 <tile id="23" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Eggs/Goat"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/egg_goat.svg"/>
 </tile>
 <tile id="24" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Eggs/Guineapig"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/egg_guineapig.svg"/>
 </tile>
 <tile id="25" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Eggs/Cat"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/egg_cat.svg"/>
 </tile>
 <tile id="26" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Upgrades/ContainerHDPE"/>
  </properties>
  <image width="98" height="122" source="../../resources/Sprites/Props/container_hdpe.svg"/>
 </tile>
 <tile id="27" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Upgrades/ContainerPVC"/>
  </properties>
  <image width="98" height="122" source="../../resources/Sprites/Props/container_pvc.svg"/>
 </tile>
 <tile id="28" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Upgrades/ContainerLDPE"/>
  </properties>
  <image width="98" height="122" source="../../resources/Sprites/Props/container_ldpe.svg"/>
 </tile>
 <tile id="29" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Upgrades/ContainerPP"/>
  </properties>
  <image width="98" height="122" source="../../resources/Sprites/Props/container_pp.svg"/>
 </tile>
 <tile id="30" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Upgrades/ContainerPS"/>
  </properties>
  <image width="98" height="122" source="../../resources/Sprites/Props/container_ps.svg"/>
 </tile>
 <tile id="31" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Upgrades/Gun"/>
  </properties>
  <image width="58" height="58" source="../../resources/Sprites/Items/gun.svg"/>
 </tile>
 <tile id="32" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Upgrades/DoubleJump"/>
  </properties>
  <image width="65" height="65" source="../../resources/Sprites/Items/boots.svg"/>
 </tile>
 <tile id="33" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Chests/ContainerHDPE"/>
  </properties>
  <image width="90" height="71" source="../../resources/Sprites/Props/chest_closed.svg"/>
 </tile>
 <tile id="34" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Chests/ContainerPVC"/>
  </properties>
  <image width="90" height="71" source="../../resources/Sprites/Props/chest_closed.svg"/>
 </tile>
 <tile id="35" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Chests/ContainerLDPE"/>
  </properties>
  <image width="90" height="71" source="../../resources/Sprites/Props/chest_closed.svg"/>
 </tile>
 <tile id="36" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Chests/ContainerPP"/>
  </properties>
  <image width="90" height="71" source="../../resources/Sprites/Props/chest_closed.svg"/>
 </tile>
 <tile id="37" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Chests/ContainerPS"/>
  </properties>
  <image width="90" height="71" source="../../resources/Sprites/Props/chest_closed.svg"/>
 </tile>
 <tile id="38" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Chests/Gun"/>
  </properties>
  <image width="90" height="71" source="../../resources/Sprites/Props/chest_closed.svg"/>
 </tile>
 <tile id="39" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Chests/DoubleJump"/>
  </properties>
  <image width="90" height="71" source="../../resources/Sprites/Props/chest_closed.svg"/>
 </tile>
 <tile id="40" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Health1"/>
  </properties>
  <image width="55" height="55" source="../../resources/Sprites/Items/health.svg"/>
 </tile>
 <tile id="41" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Health2"/>
  </properties>
  <image width="55" height="55" source="../../resources/Sprites/Items/health.svg"/>
 </tile>
 <tile id="42" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Health3"/>
  </properties>
  <image width="55" height="55" source="../../resources/Sprites/Items/health.svg"/>
 </tile>
 <tile id="43" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Health4"/>
  </properties>
  <image width="55" height="55" source="../../resources/Sprites/Items/health.svg"/>
 </tile>
 <tile id="44" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Damage1"/>
  </properties>
  <image width="58" height="58" source="../../resources/Sprites/Items/damage.svg"/>
 </tile>
 <tile id="45" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Damage2"/>
  </properties>
  <image width="58" height="58" source="../../resources/Sprites/Items/damage.svg"/>
 </tile>
 <tile id="46" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Damage3"/>
  </properties>
  <image width="58" height="58" source="../../resources/Sprites/Items/damage.svg"/>
 </tile>
 <tile id="47" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Damage4"/>
  </properties>
  <image width="58" height="58" source="../../resources/Sprites/Items/damage.svg"/>
 </tile>
 <tile id="48" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Shop/Drone"/>
  </properties>
  <image width="54" height="54" source="../../resources/Sprites/Items/drone.svg"/>
 </tile>
 <tile id="49" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/People/Guide"/>
  </properties>
  <image width="52" height="60" source="../../resources/Sprites/People/guide_head.svg"/>
 </tile>
 <tile id="50" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/People/Shopkeeper"/>
  </properties>
  <image width="59" height="54" source="../../resources/Sprites/People/shopkeeper_head.svg"/>
 </tile>
 <tile id="51" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/People/Farmer"/>
  </properties>
  <image width="76" height="69" source="../../resources/Sprites/People/farmer_head.svg"/>
 </tile>
 <tile id="52" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/People/Fisher"/>
  </properties>
  <image width="54" height="66" source="../../resources/Sprites/People/fisher_head.svg"/>
 </tile>
 <tile id="53" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/People/Miner"/>
  </properties>
  <image width="62" height="54" source="../../resources/Sprites/People/miner_head.svg"/>
 </tile>
 <tile id="54" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Lost/FisherHat"/>
  </properties>
  <image width="62" height="62" source="../../resources/Sprites/Items/fisher_hat.svg"/>
 </tile>
 <tile id="55" type="Unique">
  <properties>
   <property name="Template" value="Prefabs/Lost/MinerLamp"/>
  </properties>
  <image width="59" height="59" source="../../resources/Sprites/Items/miner_lamp.svg"/>
 </tile>
 <tile id="56">
  <properties>
   <property name="Template" value="Prefabs/Gate"/>
  </properties>
  <image width="100" height="300" source="../../resources/Sprites/Mechanisms/gate.svg"/>
 </tile>
 <tile id="57">
  <properties>
   <property name="Template" value="Prefabs/ElevatorCall"/>
  </properties>
  <image width="100" height="90" source="../../resources/Sprites/Mechanisms/lever.svg"/>
 </tile>
 <tile id="58">
  <properties>
   <property name="Template" value="Prefabs/Signs/Notice"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="59">
  <properties>
   <property name="Template" value="Prefabs/Signs/Left"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="60">
  <properties>
   <property name="Template" value="Prefabs/Signs/Right"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="61">
  <properties>
   <property name="Template" value="Prefabs/Signs/Up"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="62">
  <properties>
   <property name="Template" value="Prefabs/Signs/Down"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="63">
  <properties>
   <property name="Template" value="Prefabs/Signs/Move"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="64">
  <properties>
   <property name="Template" value="Prefabs/Signs/Jump"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="65">
  <properties>
   <property name="Template" value="Prefabs/Signs/Collect"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="66">
  <properties>
   <property name="Template" value="Prefabs/Signs/Shoot"/>
  </properties>
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="67">
  <properties>
   <property name="Template" value="Prefabs/Signs/Lift"/>
  </properties>
  <image width="208" height="114" source="../../resources/Sprites/Scenery/Signs/plaque.svg"/>
 </tile>
</tileset>
