/*
 * Sends key, pointer and focus events through a TestInput and reads the resulting state from
 * Input. Events wait until a frame runs, so the order of posting, running frames and checking
 * matters. Going down or up is reported for one frame, while being held lasts until the release or
 * the loss of focus.
 */
#include "engine/input/input.hpp"
#include "tests/support/test_input.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

using testing::ElementsAre;

// The world must stay the first member: the other two are built from it and are destroyed before
// it.
struct InputTest : testing::Test
{
    Testing::TestWorld world;
    Testing::TestInput player{world};
    Input& input = world.Get<Input>();
};

TEST_F(InputTest, AKeyGoesDownOnceAndStaysHeld)
{
    player.Hold(Key::Space);
    // The event is only queued so far; the next frame applies it.
    EXPECT_FALSE(input.IsHeld(Key::Space));
    world.RunFrames();
    EXPECT_TRUE(input.WentDown(Key::Space));

    // A repeat from the keyboard keeps the key held but must not count as another press.
    input.Post(KeyEvent{Key::Space, KeyAction::Repeat});
    world.RunFrames();
    EXPECT_FALSE(input.WentDown(Key::Space));
    EXPECT_TRUE(input.IsHeld(Key::Space));

    player.Release(Key::Space);
    world.RunFrames();
    EXPECT_TRUE(input.WentUp(Key::Space));
    EXPECT_FALSE(input.IsHeld(Key::Space));
}

TEST_F(InputTest, APressShorterThanAFrameLastsOneFrame)
{
    player.Press(Key::Escape);
    // No frame is run between the press and these checks. The key counts as held although it has
    // already been let go, so that code looking once a frame cannot miss it.
    EXPECT_TRUE(input.BackWentDown());
    EXPECT_TRUE(input.IsHeld(Key::Escape));
    world.RunFrames();
    EXPECT_FALSE(input.BackWentDown());
    EXPECT_FALSE(input.IsHeld(Key::Escape));
}

TEST_F(InputTest, FollowsEachFingerUntilItLifts)
{
    player.PointerDown({1, 1}, 7);
    player.PointerDown({2, 2}, 8);
    player.PointerMove({3, 3}, 8);
    player.PointerUp({1, 1}, 7);
    // Finger 7 has lifted, so a late move must not bring it back. All five events fall into one
    // frame, and only finger 8 is left, at its last position.
    player.PointerMove({4, 4}, 7);
    world.RunFrames();

    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_EQ(input.Pointers()[0].Id, 8);
    EXPECT_EQ(input.Pointers()[0].Position, (Vector2{3, 3}));
    EXPECT_TRUE(input.Pointers()[0].IsPressed);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything)
{
    std::vector<bool> changes;
    input.FocusChanged.Add([&](bool hasFocus) { changes.push_back(hasFocus); });
    player.Hold(Key::Right);
    player.PointerDown({1, 1}, 0);
    world.RunFrames();

    player.SetFocus(false);
    // Losing the focus twice is reported once. Regaining it before the next frame does not restore
    // the key or the pointer, though neither was released.
    player.SetFocus(false);
    player.SetFocus(true);
    world.RunFrames();
    EXPECT_TRUE(input.WentUp(Key::Right));
    EXPECT_FALSE(input.IsHeld(Key::Right));
    EXPECT_TRUE(input.Pointers().empty());
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST(InputDevice, IsTheOneUsedLastThoughAPhonesBackKeyIsNoKeyboard)
{
    Testing::TestWorld world({.Adjust = [](WorldOptions& options) { options.Platform = PlatformKind::Android; }});
    Testing::TestInput player(world);
    const Input& input = world.Get<Input>();

    // On Android, Escape stands for the back key, so it leaves the device at Touch, which is also
    // what this world starts with. An ordinary key such as A does switch it.
    player.Press(Key::Escape);
    EXPECT_EQ(input.LastDevice(), InputDevice::Touch);
    player.Press(Key::A);
    EXPECT_EQ(input.LastDevice(), InputDevice::Keys);
    player.Click(Vector2{1, 1});
    EXPECT_EQ(input.LastDevice(), InputDevice::Mouse);
    player.Tap(Vector2{1, 1});
    EXPECT_EQ(input.LastDevice(), InputDevice::Touch);
}

} // namespace
} // namespace Vessa
