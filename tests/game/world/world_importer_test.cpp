/*
 * Writes small Tiled maps as text into a game's files, imports them and checks the scene that
 * comes of it. MapOf, Put and ThingTile build the text; the fixture's Load stores it as a west and
 * an east room side by side, then loads a scene that imports both. The tests look up tiles and
 * components in the shared game, or steer the hero through the rooms. Plan letters, the order of
 * the tileset and the values of Thing must agree, and 100 pixels make one world unit.
 */
#include "engine/audio/audio.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/backdrop.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/graphics/tilemap.hpp"
#include "engine/storage/resources.hpp"
#include "game/quests/npc_controller.hpp"
#include "game/rooms/waste_spawner.hpp"
#include "game/world/world_importer.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/checkpoint.hpp"
#include "kits/platformer/level/moving_platform.hpp"
#include "kits/platformer/level/platform_call.hpp"
#include "kits/platformer/level/room.hpp"
#include "tests/game/tiny_game.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A plan's letters stand for the first tiles, in this order.
constexpr std::string_view PlanLetters = ".#=:^~";
// The closing tag is left off because the fixture's constructor appends the template tiles. Maps
// count this tileset from 1, so they refer to a tile by its id plus one: Ground, id 0, is 1 in a
// map, and 0 stays free for an empty cell. The first five tiles must keep the order of PlanLetters
// after its dot.
constexpr std::string_view SmallTileset = R"(<tileset>
 <tile id="0" type="Ground"><image source="../resources/Sprites/Tiles/Shore/ground_0.svg"/></tile>
 <tile id="1" type="Ledge"><image source="../resources/Sprites/Tiles/Shore/ledge_middle.svg"/></tile>
 <tile id="2" type="Wall"><image source="../resources/Sprites/Tiles/Shore/wall.svg"/></tile>
 <tile id="3" type="Hazard"><image source="../resources/Sprites/Tiles/Shore/hazard.svg"/></tile>
 <tile id="4" type="Water"><image source="../resources/Sprites/Tiles/Shore/water.svg"/></tile>
 <tile id="5"><image source="../resources/Sprites/Scenery/Shore/palm.svg"/></tile>)";
// Id 5 plus one. The tile has no type, so it can stand as scenery but cannot be painted into a
// layer.
constexpr std::uint32_t PalmTile = 6;

// The values are the tile numbers that a map's objects use, going on from PalmTile without a gap:
// Flag is 7, Missing is 12.
enum class Thing
{
    Flag = 7,
    Bottle,
    Guide,
    Lift,
    Lever,
    Missing,
};

// Makes the tileset entry that ties a Thing to a template. `numbered` is the dotted path of a
// field that is to receive a number made from the room and the object; if it is empty, that
// property is not written.
std::string ThingTile(Thing thing, std::string_view prefab, std::string_view type = {}, std::string_view numbered = {})
{
    return fmt::format(
        R"(<tile id="{}" type="{}"><properties><property name="Template" value="Prefabs/{}"/>{}</properties>
           <image source="../resources/Sprites/Items/gun.svg"/></tile>)",
        static_cast<int>(thing) - 1, type, prefab,
        numbered.empty() ? "" : fmt::format(R"(<property name="Numbered" value="{}"/>)", numbered));
}

/// In the maps of these tests a tile has 100 pixels, and the floor lies 300 below the top.
std::string Put(int id, Thing thing, int x, std::string_view properties = {}, std::string_view name = {})
{
    // The y of 300 is the object's lower edge, which in a plan of four rows is world y = 1. Its x
    // is the middle of that edge, not the left end: 250 gives 2.5 in the room. `properties` goes
    // in as raw XML.
    return fmt::format(R"(<object id="{}" name="{}" gid="{}" x="{}" y="300" width="50" height="50">
        <properties>{}</properties></object>)",
                       id, name, static_cast<int>(thing), x, properties);
}

const std::vector<std::string> FlatPlan{"......", "......", "......", "######"};

// The plan's first row is the top one and sets the width, so its rows must be equally long. Room 1
// gets other surroundings than the rest, which lets a test tell the rooms apart by their music.
std::string MapOf(int roomId, const std::vector<std::string>& plan, std::string_view objects = {})
{
    // A letter's place in PlanLetters is its tile number: "#~~#.." becomes 1,5,5,1,0,0.
    std::vector<std::size_t> cells;
    for (const char letter : fmt::to_string(fmt::join(plan, "")))
        cells.push_back(PlanLetters.find(letter));
    return fmt::format(R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="100" tileheight="100">
        <properties><property name="RoomId" type="int" value="{}"/>
            <property name="Surroundings" value="Prefabs/Areas/{}"/>
            <property name="OnFloors" value="Sprites/Scenery/Shore/shells"/></properties>
        <tileset firstgid="1" source="small.tsx"/>
        <layer name="Land"><data encoding="csv">{}</data></layer><objectgroup>{}</objectgroup></map>)",
                       plan.front().size(), plan.size(), roomId, roomId == 1 ? "Shore" : "Caves", fmt::join(cells, ","),
                       objects);
}

class WorldImporterTest : public testing::Test
{
protected:
    WorldImporterTest()
    {
        // Flag and Bottle ask for a number in one of their fields. Guide is marked Unique, which
        // allows it a single place in the whole world.
        game.AddFile("world/small.tsx",
                     std::string(SmallTileset) + ThingTile(Thing::Flag, "Checkpoint", "", "Checkpoint.Order") +
                         ThingTile(Thing::Bottle, "Litter/PET", "", "WasteSpawner.WasteData.WasteID") +
                         ThingTile(Thing::Guide, "People/Guide", "Unique") + ThingTile(Thing::Lift, "Elevator") +
                         ThingTile(Thing::Lever, "ElevatorCall") + ThingTile(Thing::Missing, "Nothing") + "</tileset>");
    }

    /// Two rooms with their tops at y = 4, the first of which begins at x = 0.
    void Load(const std::string& west, const std::string& east, double eastX = 600)
    {
        game.AddFile("world/West.tmx", west);
        game.AddFile("world/East.tmx", east);
        // Positions are in pixels with y counting downwards, so -400 puts the top of a map 400
        // high at y = 4 and its bottom at 0. The default of 600 begins the east room at x = 6,
        // just where a west room of six tiles ends.
        game.AddFile("world/Small.world", fmt::format(R"({{"maps": [{{"fileName": "West.tmx", "x": 0, "y": -400}},
            {{"fileName": "East.tmx", "x": {}, "y": -400}}]}})",
                                                      eastX));
        game.LoadObjects(R"([{"Components": {"Startup": {}}}, {"Template": "Prefabs/Game"},
            {"Name": "World", "Import": {"Type": "WorldImporter", "File": "world/Small.world"}}])");
        game.RunFrames();
    }

    /// The names of the sprites in one cell of a room, from all of its tile maps of that name.
    std::string SpritesAt(std::string_view room, std::string_view layer, int x, int y)
    {
        // Several tile maps of one name may lie over each other, so two corners in one cell give
        // "corner_tlcorner_tr".
        std::string names;
        for (const Ref<Tilemap>& map : game.Named(room).GetComponentsInChildren<Tilemap>())
        {
            // Here y counts from the bottom row, while a plan is written from the top: of four
            // rows, y = 3 is the first.
            if (const Tile* tile = map->GetObject().Name() == layer ? map->TileAt(x, y) : nullptr)
                names += tile->Sprite->Name();
        }
        return names;
    }

    TinyGame game{{""}};
};

TEST_F(WorldImporterTest, ChoosesTilesByTheirNeighboursAlsoInTheNextRoom)
{
    Load(MapOf(1, {"===.=.", ":::..#", ":#:.##", ":::.##"}, Put(1, Thing::Flag, 550)),
         MapOf(2, {"......", "......", "#~~#..", "#~~###"}));

    // A ground tile's number adds up its sides without ground: 1 above, 2 right, 4 below, 8 left.
    // West 4,1 is open above and to the left, so it is 1 + 8 = 9; West 1,1 has only wall around
    // it, which is not ground, so it is 15. West 5,1 has ground above, left and right, the last of
    // these in the next room, but air at both upper diagonals, and so gets two corners.
    const std::vector<std::tuple<const char*, const char*, int, int, const char*>> cells{
        {"West", "Ground", 1, 1, "ground_15"},
        {"West", "Ground", 4, 1, "ground_9"},
        {"West", "Ground", 5, 2, "ground_11"},
        {"East", "Ground", 0, 1, "ground_3"},
        {"West", "Corners", 4, 0, ""},
        {"West", "Corners", 5, 1, "corner_tlcorner_tr"},
        {"West", "Ledges", 1, 3, "ledge_middle"},
        {"West", "Ledges", 2, 3, "ledge_right"},
        {"West", "Ledges", 4, 3, "ledge_single"},
        {"West", "Wall", 1, 1, "wall"},
        {"East", "Sea", 1, 1, "water_top"},
        {"East", "Sea", 1, 0, "water"},
    };
    for (const auto& [room, layer, x, y, sprites] : cells)
        EXPECT_EQ(SpritesAt(room, layer, x, y), sprites) << room << ' ' << layer << ' ' << x << ',' << y;
    // The right and lower sides face out of the world and count as ground, so only the open top
    // adds its 1.
    EXPECT_THAT(SpritesAt("East", "Ground", 5, 0), testing::MatchesRegex("ground_1(_[bc])?")) << "the world ends there";
}

TEST_F(WorldImporterTest, PlacesTemplatesAndSetsTheirFields)
{
    Load(MapOf(1, FlatPlan,
               Put(1, Thing::Flag, 50) + Put(2, Thing::Bottle, 250) +
                   Put(3, Thing::Guide, 450,
                       "<property name=\"NPCController.InitialMessageSequence[]\">Hello\nthere</property>") +
                   Put(4, Thing::Lever, 550, R"(<property name="PlatformCall.Platform" value="#Lift"/>)")),
         MapOf(2, FlatPlan,
               Put(1, Thing::Lift, 300,
                   R"(<property name="ElevatorMovingPlatform.Points" type="object" value="2"/>
                      <property name="ElevatorMovingPlatform.Speed" type="float" value="1.5"/>)",
                   "Lift") +
                   R"(<object id="2" x="300" y="200"><polyline points="0,100 50,-150"/></object>)"));

    EXPECT_EQ(game.Named("East").GetComponent<Room>()->WorldArea(), (Rect{6, 0, 6, 4}));
    // The room's id times 10,000 plus the object's id, so that equal object ids in two maps give
    // different numbers.
    EXPECT_EQ(game.The<Checkpoint>().Order, 10'001);
    EXPECT_EQ(game.The<WasteSpawner>().WasteData->WasteID, 10'002);
    EXPECT_EQ(game.The<WasteSpawner>().GetTransform().Position().XY(), (Vector2{2.5f, 1}));
    EXPECT_THAT(game.The<NPCController>().InitialMessageSequence, ElementsAre("Hello", "there"));
    const MovingPlatform& lift = *game.The<PlatformCall>().Platform;
    EXPECT_EQ(lift.GetTransform().Position().XY(), (Vector2{9, 1}));
    // Points are relative to the lift. The polyline starts at 300,200, so its points lie at
    // 300,300 and 350,50 in the map; less the lift's 300,300, and with y turned upwards, they are
    // 0,0 and 0.5,2.5.
    EXPECT_THAT(lift.Points, ElementsAre(Vector2{0, 0}, Vector2{0.5f, 2.5f}));
    EXPECT_EQ(lift.Speed, 1.5f);
}

TEST_F(WorldImporterTest, SceneryCoversWhatItCoversInTheEditor)
{
    // Tiled keeps mirroring from left to right in the top bit of the tile number, so 0x80000006 is
    // tile 6, mirrored.
    constexpr std::uint32_t Flipped = 0x8000'0000;
    Load(MapOf(1, FlatPlan,
               Put(1, Thing::Flag, 50) +
                   fmt::format(R"(<object id="2" gid="{}" x="400" y="300" width="166" height="214"/>)",
                               PalmTile | Flipped)),
         MapOf(2, FlatPlan));

    const SpriteRenderer& palm = *game.Named("palm").GetComponent<SpriteRenderer>();
    EXPECT_TRUE(palm.FlipX);
    // The lower edge is centred on 400,300, which is 4,1 in the world, and half the height of 2.14
    // above that is 2.07.
    EXPECT_NEAR((palm.WorldBounds().Center.XY() - Vector2{4, 2.07f}).Length(), 0, 0.001f);
    EXPECT_NEAR((palm.WorldBounds().Size.XY() - Vector2{1.66f, 2.14f}).Length(), 0, 0.001f);
}

TEST_F(WorldImporterTest, ScattersOnlyOnFloorsThatAreFree)
{
    // Thorns cover the floor from x = 0 to 20, the flag stands at 20.5 and bottles at every unit
    // from 22 to 40, so the free floor lies beyond 40.
    const std::string air(60, '.');
    const std::string thorns = std::string(20, '^') + std::string(40, '.');
    std::string objects = Put(1, Thing::Flag, 2050);
    for (int x = 22; x <= 40; ++x)
        objects += Put(x, Thing::Bottle, x * 100);
    // The west room is 60 tiles wide here, and would overlap an east room at the default of 600.
    Load(MapOf(1, {air, air, thorns, std::string(60, '#')}, objects), MapOf(2, FlatPlan), 6000);

    const auto pieces = game.Named("West").Find("Scatter")->GetComponentsInChildren<SpriteRenderer>();
    // Without a least number the loop below would pass on an empty list.
    EXPECT_GE(pieces.size(), 3u);
    for (const Ref<SpriteRenderer>& piece : pieces)
    {
        EXPECT_GT(piece->GetTransform().Position().x, 40);
        EXPECT_EQ(piece->GetTransform().Position().y, 1);
    }
}

TEST_F(WorldImporterTest, EachRoomHasItsOwnSkyAndMusicAndTheWorldEndsInAFence)
{
    Load(MapOf(1, FlatPlan, Put(1, Thing::Flag, 50)), MapOf(2, FlatPlan));
    const auto music = [&](const char* path) { return game.GetResources().Load<AudioClip>(path); };
    const Sky& sky = *game.Named("East").GetComponentInChildren<Sky>();
    EXPECT_EQ(sky.WorldBounds().Center.XY(), (Vector2{9, 2}));
    EXPECT_EQ(game.Get<Audio>().Music(), music("Audio/Music/shore"));

    game.Hands.Hold(Key::Right);
    game.RunFor(4);
    EXPECT_EQ(game.Get<Audio>().Music(), music("Audio/Music/caves"));
    // The world ends at x = 12. The hero is stopped just short of it and still stands on the
    // floor, with the key held down.
    EXPECT_NEAR(game.Feet().x, 11.7f, 0.1f);
    EXPECT_NEAR(game.Feet().y, 1, 0.01f);
}

TEST_F(WorldImporterTest, HazardsAndWaterCostAHitAndPutTheHeroBack)
{
    Load(MapOf(1, {"......", "......", "...^..", "######"}, Put(1, Thing::Flag, 50)),
         MapOf(2, {"......", "......", "......", "#~~~~#"}));
    const Health& health = game.HeroHealth();

    game.Hands.Hold(Key::Right);
    ASSERT_TRUE(game.RunUntil([&] { return health.CurrentHealth < health.MaximumHealth; }));
    game.Hands.Release(Key::Right);
    const int afterThorns = health.CurrentHealth;
    EXPECT_GT(afterThorns, 0);
    EXPECT_LT(game.Feet().x, 2.5f);

    game.RunFor(2);
    // Beyond the thorns, which end at x = 4, so that the walk to the right now meets the water, at
    // x = 7 to 11.
    game.Hero().GetTransform().SetPosition({4.5f, 1});
    game.Hands.Hold(Key::Right);
    ASSERT_TRUE(game.RunUntil([&] { return health.CurrentHealth < afterThorns; }));
    game.Hands.Release(Key::Right);
    EXPECT_GT(health.CurrentHealth, 0);
    EXPECT_LT(game.Feet().x, 7);
    EXPECT_EQ(game.Feet().y, 1);
}

TEST_F(WorldImporterTest, AMistakeNamesTheMapAndTheObject)
{
    const std::string west = MapOf(1, FlatPlan, Put(1, Thing::Guide, 50, "", "Ada"));
    const std::string good = MapOf(2, FlatPlan);
    const auto with = [](const std::string& objects) { return MapOf(2, FlatPlan, objects); };
    const auto flagWith = [&](std::string_view property) { return with(Put(7, Thing::Flag, 50, property)); };

    // Pairs of a faulty east map and a part of its message. The replacements must match text that
    // MapOf writes, or the map stays valid and nothing is thrown. ",1<" is the layer's last cell:
    // without it 23 of 24 are left, and as ",6<" it is the palm, at cell 5, 3 counted from the top
    // left. Checkpoint.Order is refused because the tileset has it numbered.
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {with(Put(7, Thing::Flag, 50) + Put(7, Thing::Bottle, 90)), "object 7: its id is used twice"},
        {with(Put(7, Thing::Guide, 50)), "object 7: \"Prefabs/People/Guide\" has one id in the save, and is used by "
                                         "world/West.tmx: object 1"},
        {with(Put(7, Thing::Flag, 50, "", "Ada")), "object 7: object \"World/East/Objects/Checkpoint\": Id"},
        {with(Put(7, Thing::Missing, 50)), "object 7: there is no template \"Prefabs/Nothing\""},
        {flagWith(R"(<property name="Colour" value="red"/>)"), "object 7: \"Checkpoint\" has no property \"Colour\""},
        {flagWith(R"(<property name="Chest.Price" value="1"/>)"), "object 7: \"Checkpoint\" has no property"},
        {flagWith(R"(<property name="Checkpoint.Colour" value="red"/>)"), "object 7: object"},
        {flagWith(R"(<property name="Checkpoint.Order" type="int" value="5"/>)"), "object 7: \"Checkpoint.Order\""},
        {flagWith(R"(<property name="Checkpoint.FacesLeft" type="object" value="9"/>)"), "there is no object 9"},
        {with(R"(<object id="7" x="0" y="0" width="5" height="5"/>)"), "object 7: an object must be a tile"},
        {with(R"(<object id="7" gid="99" x="0" y="0"/>)"), "object 7: there is no tile 99"},
        {with(R"(<object id="7" gid="7" x="nan" y="0"/>)"), "object 7: x should be a number"},
        {MapOf(1, FlatPlan), "the RoomId 1 is used by world/West.tmx"},
        {ReplaceAll(good, "RoomId", "Room"), "it needs the int property \"RoomId\""},
        {ReplaceAll(good, "OnFloors", "OnWalls"), "a map has no property \"OnWalls\""},
        {ReplaceAll(good, "Areas/Caves", "Areas/Moon"), "there is no template \"Prefabs/Areas/Moon\""},
        {ReplaceAll(good, "small.tsx", "lost.tsx"), "tileset \"lost.tsx\""},
        {ReplaceAll(good, "csv", "base64"), "layer \"Land\": the layer format must be CSV"},
        {ReplaceAll(good, ",1<", "<"), "layer \"Land\": 23 cells do not fill 6 by 4"},
        {ReplaceAll(good, ",1<", ",6<"), "cell 5, 3: \"Sprites/Scenery/Shore/palm\" is not a tile to paint with"},
        {ReplaceAll(good, "width=\"6\"", "width=\"-6\""), "a map's sides"},
        {good.substr(0, good.size() / 2), "at byte"},
    };
    for (const auto& mistake : mistakes)
    {
        // The loads share one game, so a failed import must not get in the way of the next.
        EXPECT_THAT([&] { Load(west, mistake.first); },
                    ThrowsMessage<ContentException>(AllOf(HasSubstr("world/East.tmx: "), HasSubstr(mistake.second))));
    }
    // At 500 the east room begins at x = 5, inside the west one; 650 is clear of it, but half a
    // tile off.
    EXPECT_THAT([&] { Load(west, good, 500); }, ThrowsMessage<ContentException>(HasSubstr("overlaps world/West.tmx")));
    EXPECT_THAT([&] { Load(west, good, 650); }, ThrowsMessage<ContentException>(HasSubstr("not on the grid")));
    // One has a fraction and the other is too large for an integer; only the map's name is looked
    // for in the message.
    for (const double noInteger : {600.5, 1e300})
        EXPECT_THAT([&] { Load(west, good, noInteger); }, ThrowsMessage<ContentException>(HasSubstr("world/East.tmx")));
}

} // namespace
} // namespace Verdalis
