/*
 * Walks the hero across rooms, checkpoints and deaths, and checks what the level switches along
 * the way. Rooms share seams, and the ground's colliders, the camera and the entry events pass
 * from one to the next as he crosses. Deaths and falls then have to undo that by bringing him, the
 * camera and the solid ground back to the checkpoint's room. The last tests cover the end of the
 * game after the third life and the clearing of saves.
 */
#include "engine/graphics/camera.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/storage/preferences.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/platformer_events.hpp"
#include "kits/tools/saved_data.hpp"
#include "tests/kits/platformer/tiny_level.hpp"

#include <gmock/gmock.h>

namespace Kits
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Digits mark checkpoints, and the hero starts at the middle of the cell with 0, here (9.5, 1).
const TinyRoom West{{"#           ", //
                     "#           ", //
                     "#           ", //
                     "#           ", //
                     "#        0  ", //
                     "############"}};
// Its offset puts the seam at x = 12, the checkpoint at (14.5, 1) and the gap in the floor from x
// = 18 to 21.
const TinyRoom East{{"           #", //
                     "           #", //
                     "           #", //
                     "           #", //
                     "  1        #", //
                     "######   ###"},
                    {12, 0}};

/// Notes each entry and exit, as "+Room0" and "-Room0".
void Watch(TinyLevel& level, std::vector<std::string>& changes)
{
    // The handlers keep a reference to the list, so callers declare the list before the level and
    // it outlives the rooms.
    for (const Ref<Room>& room : level.Scenes().FindComponents<Room>())
    {
        room->Entered.Add([&changes, room] { changes.push_back("+" + room->Name()); });
        room->Exited.Add([&changes, room] { changes.push_back("-" + room->Name()); });
    }
}

bool IsSolid(TinyLevel& level, std::string_view ground)
{
    return level.Named(ground).GetComponent<Collider2D>()->Enabled();
}

bool IsInside(const Rect& view, const Rect& area)
{
    // The margin of 0.01 absorbs rounding when the view touches the room's edge. For upright
    // rectangles, two opposite corners inside mean that the whole view is inside.
    const Rect limit = Grown(area, 0.01f);
    return limit.Contains(view.Min()) && limit.Contains(view.Max());
}

TEST(Rooms, WalkingOverASeamHandsTheGroundOverOnceAndNeverDropsThePlayer)
{
    std::vector<std::string> changes;
    TinyLevel level({West, East});
    Watch(level, changes);
    EXPECT_TRUE(IsSolid(level, "Ground0"));
    EXPECT_FALSE(IsSolid(level, "Ground1"));
    // This runs after every step, so a single step without ground under the feet at the seam would
    // show.
    level.Hero().Stepped.Add([&] { EXPECT_EQ(level.Feet().y, 1); });

    level.Hands.Hold(Key::Right);
    ASSERT_TRUE(level.RunUntil([&] { return level.Feet().x > 12.3f; }));
    level.Hands.Release(Key::Right);
    // Hopping 0.1 to 0.2 to either side of the seam must not switch rooms back and forth, so the
    // list below still holds just one change.
    for (const float x : {11.9f, 12.1f, 11.8f, 12.2f})
    {
        level.Hero().GetTransform().SetPosition({x, 1});
        level.RunFrames();
    }
    EXPECT_THAT(changes, ElementsAre("-Room0", "+Room1"));
    EXPECT_FALSE(IsSolid(level, "Ground0"));
    EXPECT_TRUE(IsSolid(level, "Ground1"));
}

TEST(Rooms, TheNextRoomsWallAndCeilingStopAPlayerWhoHasNotEnteredIt)
{
    std::vector<std::string> changes;
    // The second room is a solid wall from x = 4, and the third lies on top with its floor as a
    // ceiling at y = 3. The hero pushes against both without entering either.
    TinyLevel level({{{"#   ", "# 0 ", "####"}}, {{"##", "##", "##"}, {4, 0}}, {{"    ", "####"}, {0, 3}}});
    Watch(level, changes);

    level.Hands.Hold(Key::Right);
    level.Hands.Hold(Key::Space);
    level.Hero().Stepped.Add([&] { EXPECT_LE(level.Hero().Box().Max().y, 3.001f); });
    level.RunFor(1);
    EXPECT_NEAR(level.Hero().Box().Max().x, 4, 0.001);
    EXPECT_THAT(changes, IsEmpty());
}

TEST(Rooms, AreCrossedUpwardsAndDownwards)
{
    std::vector<std::string> changes;
    TinyLevel level({{{"# 0    #", //
                       "####   #", //
                       "#      #", //
                       "########"}},
                     {{"#      #", //
                       "#      #", //
                       "#--#   #"},
                      {0, 4}}});
    Watch(level, changes);

    // From the ledge at y = 3 he jumps through the dashes of the upper room and lands on them at y
    // = 5. Walking right then takes him past the solid cell and down the opening to the lower
    // floor at y = 1.
    level.HoldFor(Key::Space, 1);
    EXPECT_EQ(level.Feet().y, 5);
    level.HoldFor(Key::Right, 2);
    EXPECT_EQ(level.Feet().y, 1);
    EXPECT_THAT(changes, ElementsAre("-Room0", "+Room1", "-Room1", "+Room0"));
}

TEST(Rooms, TheCameraKeepsToTheRoomLooksAheadAndSlidesToTheNext)
{
    TinyLevel level({West, East});
    const Camera& camera = level.The<Camera>();
    EXPECT_TRUE(IsInside(camera.ViewRect(), {0, 0, 12, 6}));

    level.Hands.Hold(Key::Right);
    for (int frame = 0; frame < 100; ++frame)
    {
        if (level.Feet().x > 15.5f)
            level.Hands.Release(Key::Right);
        const float before = camera.ViewRect().x;
        level.RunFrames();
        // A camera that jumped to the next room instead of sliding would exceed this limit in a
        // single pass.
        EXPECT_LT(std::abs(camera.ViewRect().x - before), 0.5f);
        EXPECT_TRUE(camera.ViewRect().Overlaps(level.Hero().Box()));
    }
    level.RunFor(1);
    EXPECT_TRUE(IsInside(camera.ViewRect(), {12, 0, 12, 6}));
    // The hero stands still by now, yet the view remains centred more than one unit ahead of him.
    EXPECT_GT(camera.ViewRect().Center().x, level.Feet().x + 1);
}

struct ContinuedLevel : LevelManager
{
    std::vector<int> Reached;

    void Initialization() override
    {
        LevelManager::Initialization();
        // Assigning the field directly bypasses SetCurrentCheckpoint, so the starting checkpoint
        // is not noted as reached. The base call comes first because the list of checkpoints is
        // read here.
        CurrentCheckpoint = Checkpoints().back();
    }

    void SetCurrentCheckpoint(Checkpoint& checkpoint) override
    {
        LevelManager::SetCurrentCheckpoint(checkpoint);
        // Repeats are kept, which lets the test tell a second arrival at the same checkpoint from
        // none.
        Reached.push_back(checkpoint.Order);
    }
};

TEST(Checkpoints, AreReachedAlsoOnComingBackFromAfarButNotByPacingOrBeingPutThere)
{
    TinyLevel level({West, East}, {.LevelManagerClass = "ContinuedLevel",
                                   .Types = [](TypeRegistry& types) { types.Add<ContinuedLevel>(); }});
    const auto& reached = level.The<ContinuedLevel>().Reached;
    level.RunFor(0.5);
    EXPECT_EQ(level.Feet(), (Vector2{14.5f, 1}));
    EXPECT_THAT(reached, IsEmpty());

    // He walks from 14.5 back past the first checkpoint at 9.5, which counts although a later one
    // was current.
    level.HoldFor(Key::Left, 1.5);
    EXPECT_THAT(reached, ElementsAre(0));
    // Pacing about it is not coming back to it; coming back from some way off is.
    level.HoldFor(Key::Right, 0.8);
    EXPECT_THAT(reached, ElementsAre(0));
    level.HoldFor(Key::Left, 1.5);
    level.HoldFor(Key::Right, 1.2);
    EXPECT_THAT(reached, ElementsAre(0, 0));

    // Put down away from it and then on it, as after a hazard or a death.
    level.Hero().RespawnAt({3, 1}, 1);
    level.RunFor(0.2);
    level.Hero().RespawnAt({9.5f, 1}, 1);
    level.RunFor(0.5);
    EXPECT_THAT(reached, ElementsAre(0, 0));
}

TEST(Lives, AFallThatTakesTheLastHealthCostsOneAndThePlayerIsBackWholeInTheCheckpointsRoom)
{
    TinyRoom withoutCheckpoint = East;
    // This blanks the 1 in the second room, leaving the first room's checkpoint as the only one to
    // return to.
    withoutCheckpoint.Rows[4][2] = ' ';
    TinyLevel level({West, withoutCheckpoint});
    // He is left with exactly the health that a fall costs, so the fall into the gap kills him.
    level.HeroHealth().Damage(30 - level.The<LevelManager>().FallDamage);

    level.Hands.Hold(Key::Right);
    ASSERT_TRUE(level.RunUntil([&] { return level.Hero().IsDead(); }));
    level.Hands.Release(Key::Right);
    EXPECT_EQ(level.The<GameManager>().CurrentLives, 2);

    level.RunFor(0.9);
    // Space is pressed shortly before he revives. He must still stand on the floor 0.2 seconds
    // after that, so the press may not carry over into a jump.
    level.Hands.Press(Key::Space);
    ASSERT_TRUE(level.RunUntil([&] { return !level.Hero().IsDead(); }, 0.2));
    EXPECT_TRUE(IsInside(level.The<Camera>().ViewRect(), {0, 0, 12, 6}));
    level.RunFor(0.2);
    EXPECT_EQ(level.Feet(), (Vector2{9.5f, 1}));
    EXPECT_EQ(level.HeroHealth().CurrentHealth, 30);
    EXPECT_TRUE(IsSolid(level, "Ground0"));
    EXPECT_FALSE(IsSolid(level, "Ground1"));
}

TEST(Lives, LosingTheLastEndsTheGame)
{
    int gameOvers = 0;
    TinyLevel level({West});
    level.AddFile("scenes/Over.json", R"({"Objects": []})");
    level.The<GameManager>().GameOverScene = "Over";
    level.Get<PlatformerEvents>().GameOver.Add([&] { ++gameOvers; });

    // The pause of 1.1 seconds outlasts each death, so the next Kill meets a living hero. The
    // check at the start of a pass shows that the first two deaths do not end the game.
    for (int life = 0; life < 3; ++life)
    {
        EXPECT_EQ(gameOvers, 0);
        level.HeroHealth().Kill();
        level.RunFor(1.1);
    }
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(level.Scenes().Active().Name(), "Over");
}

TEST(Saves, TheResetRemovesWhatTheKitsSavedAndNothingElse)
{
    TinyLevel level({West});
    Preferences& preferences = level.Get<Preferences>();
    // The prefix is what marks this key as belonging to the kits; "Volume" lacks it and has to
    // survive.
    preferences.SetString(std::string(SavedData::KeyPrefix) + "Bag", "[]");
    preferences.SetInt("Volume", 3);

    level.The<GameManager>().ResetAllSaves();
    EXPECT_THAT(preferences.Keys(), ElementsAre("Volume"));
}

} // namespace
} // namespace Kits
