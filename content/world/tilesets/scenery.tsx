<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="scenery" tilewidth="905" tileheight="1330" tilecount="63" columns="0" objectalignment="bottom">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="232" height="232" source="../../resources/Sprites/Scenery/Caves/crystals_large.svg"/>
 </tile>
 <tile id="1">
  <image width="116" height="116" source="../../resources/Sprites/Scenery/Caves/crystals_small.svg"/>
 </tile>
 <tile id="2">
  <image width="212" height="188" source="../../resources/Sprites/Scenery/Caves/drain_outlet.svg"/>
 </tile>
 <tile id="3">
  <image width="210" height="215" source="../../resources/Sprites/Scenery/Caves/drain_pipe.svg"/>
 </tile>
 <tile id="4">
  <image width="109" height="100" source="../../resources/Sprites/Scenery/Caves/fern.svg"/>
 </tile>
 <tile id="5">
  <image width="380" height="444" source="../../resources/Sprites/Scenery/Caves/giant_mushroom.svg"/>
 </tile>
 <tile id="6">
  <image width="282" height="323" source="../../resources/Sprites/Scenery/Caves/giant_mushroom_teal.svg"/>
 </tile>
 <tile id="7">
  <image width="124" height="124" source="../../resources/Sprites/Scenery/Caves/mushrooms.svg"/>
 </tile>
 <tile id="8">
  <image width="150" height="73" source="../../resources/Sprites/Scenery/Caves/rocks.svg"/>
 </tile>
 <tile id="9">
  <image width="168" height="216" source="../../resources/Sprites/Scenery/Caves/stalactites.svg"/>
 </tile>
 <tile id="10">
  <image width="168" height="188" source="../../resources/Sprites/Scenery/Caves/stalagmites.svg"/>
 </tile>
 <tile id="11">
  <image width="134" height="224" source="../../resources/Sprites/Scenery/Caves/vines.svg"/>
 </tile>
 <tile id="12">
  <image width="70" height="91" source="../../resources/Sprites/Scenery/Heights/alpine_flowers.svg"/>
 </tile>
 <tile id="13">
  <image width="153" height="239" source="../../resources/Sprites/Scenery/Heights/bare_tree.svg"/>
 </tile>
 <tile id="14">
  <image width="152" height="94" source="../../resources/Sprites/Scenery/Heights/barrels.svg"/>
 </tile>
 <tile id="15">
  <image width="229" height="128" source="../../resources/Sprites/Scenery/Heights/boulder.svg"/>
 </tile>
 <tile id="16">
  <image width="400" height="500" source="../../resources/Sprites/Scenery/Heights/crag.svg"/>
 </tile>
 <tile id="17">
  <image width="820" height="900" source="../../resources/Sprites/Scenery/Heights/crane.svg"/>
 </tile>
 <tile id="18">
  <image width="414" height="224" source="../../resources/Sprites/Scenery/Heights/junk_heap.svg"/>
 </tile>
 <tile id="19">
  <image width="234" height="417" source="../../resources/Sprites/Scenery/Heights/pine.svg"/>
 </tile>
 <tile id="20">
  <image width="120" height="211" source="../../resources/Sprites/Scenery/Heights/pine_small.svg"/>
 </tile>
 <tile id="21">
  <image width="111" height="38" source="../../resources/Sprites/Scenery/Heights/stones.svg"/>
 </tile>
 <tile id="22">
  <image width="392" height="349" source="../../resources/Sprites/Scenery/Heights/summit_cairn.svg"/>
 </tile>
 <tile id="23">
  <image width="174" height="80" source="../../resources/Sprites/Scenery/Heights/tyres.svg"/>
 </tile>
 <tile id="24">
  <image width="131" height="67" source="../../resources/Sprites/Scenery/Meadow/berry_bush.svg"/>
 </tile>
 <tile id="25">
  <image width="287" height="344" source="../../resources/Sprites/Scenery/Meadow/blossom_tree.svg"/>
 </tile>
 <tile id="26">
  <image width="177" height="74" source="../../resources/Sprites/Scenery/Meadow/bush.svg"/>
 </tile>
 <tile id="27">
  <image width="220" height="82" source="../../resources/Sprites/Scenery/Meadow/fence.svg"/>
 </tile>
 <tile id="28">
  <image width="97" height="82" source="../../resources/Sprites/Scenery/Meadow/flowers.svg"/>
 </tile>
 <tile id="29">
  <image width="247" height="313" source="../../resources/Sprites/Scenery/Meadow/fruit_tree.svg"/>
 </tile>
 <tile id="30">
  <image width="174" height="71" source="../../resources/Sprites/Scenery/Meadow/log.svg"/>
 </tile>
 <tile id="31">
  <image width="81" height="55" source="../../resources/Sprites/Scenery/Meadow/mushrooms.svg"/>
 </tile>
 <tile id="32">
  <image width="116" height="344" source="../../resources/Sprites/Scenery/Meadow/poplar.svg"/>
 </tile>
 <tile id="33">
  <image width="131" height="56" source="../../resources/Sprites/Scenery/Meadow/stones.svg"/>
 </tile>
 <tile id="34">
  <image width="138" height="178" source="../../resources/Sprites/Scenery/Meadow/sunflowers.svg"/>
 </tile>
 <tile id="35">
  <image width="337" height="403" source="../../resources/Sprites/Scenery/Meadow/tree.svg"/>
 </tile>
 <tile id="36">
  <image width="99" height="111" source="../../resources/Sprites/Scenery/Shore/beach_grass.svg"/>
 </tile>
 <tile id="37">
  <image width="308" height="278" source="../../resources/Sprites/Scenery/Shore/boat.svg"/>
 </tile>
 <tile id="38">
  <image width="244" height="560" source="../../resources/Sprites/Scenery/Shore/lighthouse.svg"/>
 </tile>
 <tile id="39">
  <image width="332" height="428" source="../../resources/Sprites/Scenery/Shore/palm.svg"/>
 </tile>
 <tile id="40">
  <image width="227" height="292" source="../../resources/Sprites/Scenery/Shore/palm_small.svg"/>
 </tile>
 <tile id="41">
  <image width="210" height="204" source="../../resources/Sprites/Scenery/Shore/parasol.svg"/>
 </tile>
 <tile id="42">
  <image width="48" height="328" source="../../resources/Sprites/Scenery/Shore/pier_pile.svg"/>
 </tile>
 <tile id="43">
  <image width="48" height="118" source="../../resources/Sprites/Scenery/Shore/pier_post.svg"/>
 </tile>
 <tile id="44">
  <image width="22" height="200" source="../../resources/Sprites/Scenery/Shore/post.svg"/>
 </tile>
 <tile id="45">
  <image width="195" height="94" source="../../resources/Sprites/Scenery/Shore/rocks.svg"/>
 </tile>
 <tile id="46">
  <image width="200" height="88" source="../../resources/Sprites/Scenery/Shore/rope_fence.svg"/>
 </tile>
 <tile id="47">
  <image width="94" height="40" source="../../resources/Sprites/Scenery/Shore/shells.svg"/>
 </tile>
 <tile id="48">
  <image width="54" height="53" source="../../resources/Sprites/Scenery/Shore/starfish.svg"/>
 </tile>
 <tile id="49">
  <image width="800" height="970" source="../../resources/Sprites/Scenery/Shore/wreck.svg"/>
 </tile>
 <tile id="50">
  <image width="408" height="69" source="../../resources/Sprites/Scenery/Village/bunting.svg"/>
 </tile>
 <tile id="51">
  <image width="340" height="413" source="../../resources/Sprites/Scenery/Village/cottage_blue.svg"/>
 </tile>
 <tile id="52">
  <image width="398" height="350" source="../../resources/Sprites/Scenery/Village/cottage_red.svg"/>
 </tile>
 <tile id="53">
  <image width="436" height="324" source="../../resources/Sprites/Scenery/Village/cottage_thatched.svg"/>
 </tile>
 <tile id="54">
  <image width="135" height="92" source="../../resources/Sprites/Scenery/Village/crates.svg"/>
 </tile>
 <tile id="55">
  <image width="220" height="83" source="../../resources/Sprites/Scenery/Village/fence.svg"/>
 </tile>
 <tile id="56">
  <image width="144" height="300" source="../../resources/Sprites/Scenery/Village/lamp_post.svg"/>
 </tile>
 <tile id="57">
  <image width="280" height="400" source="../../resources/Sprites/Scenery/Village/lift_tower.svg"/>
 </tile>
 <tile id="58">
  <image width="905" height="412" source="../../resources/Sprites/Scenery/Village/market_stall.svg"/>
 </tile>
 <tile id="59">
  <image width="212" height="214" source="../../resources/Sprites/Scenery/Village/sign_board.svg"/>
 </tile>
 <tile id="60">
  <image width="118" height="132" source="../../resources/Sprites/Scenery/Village/signpost.svg"/>
 </tile>
 <tile id="61">
  <image width="189" height="239" source="../../resources/Sprites/Scenery/Village/well.svg"/>
 </tile>
 <tile id="62">
  <image width="700" height="1330" source="../../resources/Sprites/Scenery/Village/windmill.svg"/>
 </tile>
</tileset>
