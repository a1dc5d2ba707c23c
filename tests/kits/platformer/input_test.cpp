/*
 * Drives the hero through keys, fingers, buttons and window focus, and checks what reaches his
 * movement. Input arrives with frames while movement advances in fixed steps, so the first tests
 * vary the frame length and expect the same result. The later ones share a canvas with touch
 * controls, a pause screen and a blocking panel, and check which of them takes an input and
 * whether the game goes on meanwhile.
 */
#include "kits/platformer/gui/gui_manager.hpp"
#include "kits/platformer/input/input_manager.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/platformer_events.hpp"
#include "tests/kits/platformer/tiny_level.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kits
{
namespace
{

// The hero starts at (3.5, 1). The block on his right spans x = 8 to 10 and is two units high.
const TinyRoom Yard{{"#            #", //
                     "#            #", //
                     "#            #", //
                     "#       ##   #", //
                     "#  0    ##   #", //
                     "##############"}};

// The buttons act through their OnClick lists: two call Pause and Unpause on the managers, and the
// one on the panel switches off its own object. The panel starts inactive so that it blocks input
// only in the test that opens it.
const TinyLevelOptions Widgets{.Objects = R"({"Name": "Canvas", "Components": {"RectTransform": {}, "Canvas": {},
    "InputManager": {"TouchControls": "Touch"}, "GUIManager": {"PauseScreen": "Paused"}}, "Children": [
    {"Name": "Touch", "Components": {"RectTransform": {}}, "Children": [
        {"Name": "Left", "Components": {"RectTransform": {"AnchoredPosition": [-500, -250]}, "TouchControl": {"Action": "Left"}}},
        {"Name": "Right", "Components": {"RectTransform": {"AnchoredPosition": [-390, -250]}, "TouchControl": {"Action": "Right"}}},
        {"Name": "Jump", "Components": {"RectTransform": {"AnchoredPosition": [500, -250]}, "TouchControl": {"Action": "Jump"}}}]},
    {"Name": "PauseButton", "Components": {"RectTransform": {"AnchoredPosition": [550, 280]}, "Image": {},
        "Button": {"Focusable": false, "OnClick": [{"Target": "/Managers", "Method": "Pause"}]}}},
    {"Name": "Paused", "Components": {"RectTransform": {}, "Image": {},
        "Button": {"OnClick": [{"Target": "/Managers", "Method": "Unpause"}]}}},
    {"Name": "Panel", "Active": false, "Components": {"RectTransform": {}, "InputBlocker": {}, "Image": {},
        "Button": {"OnClick": [{"Target": ".", "SetActive": false}]}}}]},)"};

std::vector<MovementState> PlayAt(int framesPerSecond)
{
    TinyLevel level({Yard});
    std::vector<MovementState> states;
    // One state is kept per movement step rather than per frame, which makes runs at different
    // frame rates comparable entry by entry.
    level.Hero().Stepped.Add([&] { states.push_back(level.Hero().State()); });

    // Every sixth of a second is the start of a frame at each of the rates.
    const std::vector<std::vector<Key>> script{{Key::D}, {Key::D}, {Key::D}, {Key::D, Key::Space}, {Key::D, Key::Space},
                                               {Key::D}, {},       {Key::A}, {Key::A, Key::Space}, {Key::A},
                                               {},       {}};
    std::vector<Key> held;
    for (const std::vector<Key>& keys : script)
    {
        for (const Key key : {Key::A, Key::D, Key::Space})
        {
            // Only changes are sent on. A key listed in two neighbouring entries stays down across
            // them, so Space in the fourth and fifth is a single press.
            const bool wanted = std::ranges::count(keys, key) > 0;
            if (wanted != (std::ranges::count(held, key) > 0))
                wanted ? level.Hands.Hold(key) : level.Hands.Release(key);
        }
        held = keys;
        // An entry lasts a sixth of a second: 5 frames at 30 per second, 10 at 60 and 24 at 144.
        for (int frame = 0; frame < framesPerSecond / 6; ++frame)
            level.Step(1.0 / framesPerSecond);
    }
    return states;
}

TEST(PlatformerInput, TheSameKeysGiveTheSameStepsAtEveryFrameRate)
{
    const std::vector<MovementState> at60 = PlayAt(60);
    // Twelve entries make two seconds, which is 120 steps at 60 steps per second.
    ASSERT_EQ(at60.size(), 120u);
    EXPECT_EQ(std::ranges::count_if(at60, [](const MovementState& state) { return state.Events.Jumped; }), 2);
    // The states are compared exactly, without tolerance, so even a rounding difference that
    // depends on the frame length would fail here.
    EXPECT_TRUE(PlayAt(30) == at60);
    EXPECT_TRUE(PlayAt(144) == at60);
}

TEST(PlatformerInput, ATapBetweenTwoStepsStillJumps)
{
    TinyLevel level({Yard});
    level.Hands.Hold(Key::Space);
    level.Hands.Release(Key::Space);
    // The key is already up again when these 30 ms begin, and a step is due only about every 17
    // ms. The press therefore has to be kept until a step uses it.
    for (int frame = 0; frame < 30; ++frame)
        level.Step(0.001);
    EXPECT_GT(level.Feet().y, 1);
}

TEST(PlatformerInput, OfLeftAndRightTheLaterCounts)
{
    TinyLevel level({Yard});
    level.Hands.Hold(Key::Right);
    level.RunFor(0.3);
    // Right stays down all the while: Left overrules it as the later key, and letting go of Left
    // gives the direction back to Right.
    level.HoldFor(Key::Left, 0.3);
    EXPECT_LT(level.Hero().State().Velocity.x, 0);
    level.RunFor(0.3);
    EXPECT_GT(level.Hero().State().Velocity.x, 0);
}

TEST(PlatformerInput, TouchControlsShowFromTheFirstTouchTakeSeveralFingersAndHideAtTheFirstKey)
{
    TinyLevel level({Yard}, Widgets);
    const SceneObject& controls = level.Named("Touch");
    const auto at = [&](std::string_view name) { return Testing::TestInput::CenterOf(level.Named(name)); };
    EXPECT_FALSE(controls.ActiveSelf());
    level.Hands.Tap({640, 500});
    EXPECT_TRUE(controls.ActiveSelf());

    level.Hands.PointerDown(at("Right"), 0);
    level.Hands.PointerDown(at("Jump"), 1);
    level.RunFor(0.3);
    EXPECT_GT(level.Hero().State().Velocity.x, 0);
    EXPECT_GT(level.Feet().y, 3);

    // The first finger slides over without lifting and stops 70 to the left of the button's
    // centre; the direction has to follow it.
    level.Hands.PointerMove(at("Left") - Vector2{70, 0}, 0);
    level.RunFor(0.3);
    EXPECT_LT(level.Hero().State().Velocity.x, 0);

    // The pair pauses and resumes. Escape does not count as a switch to the keyboard, so the touch
    // controls stay until D is pressed.
    level.Hands.Press(Key::Escape);
    level.Hands.Press(Key::Escape);
    level.RunFrames();
    EXPECT_TRUE(controls.ActiveSelf());
    level.Hands.Press(Key::D);
    EXPECT_FALSE(controls.ActiveSelf());
}

TEST(PlatformerInput, APanelSuspendsItAndTheKeyThatClosesThePanelDoesNotJump)
{
    TinyLevel level({Yard}, Widgets);
    const Vector2 start = level.Feet();
    level.Named("Panel").SetActive(true);
    level.HoldFor(Key::Right, 0.3);
    level.Hands.Press(Key::Escape);
    EXPECT_FALSE(level.The<GameManager>().IsPaused());

    // Space presses the panel's button, which closes the panel. The key is still down when the
    // hero can move again, and this same press must not turn into a jump.
    level.HoldFor(Key::Space, 0.3);
    EXPECT_FALSE(level.Named("Panel").ActiveSelf());
    EXPECT_EQ(level.Feet(), start);

    level.RunFrames();
    level.Hands.Press(Key::Space);
    EXPECT_GT(level.Feet().y, start.y);
}

TEST(Pause, WorksByKeyButtonFocusAndEvent)
{
    using Action = std::function<void(TinyLevel&)>;
    const Action escape = [](TinyLevel& level) { level.Hands.Press(Key::Escape); };
    // Each pair holds a way to pause and a way to resume. Losing the focus pauses, and the third
    // pair resumes by raising the event instead of giving the focus back.
    const std::pair<Action, Action> ways[] = {{escape, escape},
                                              {[](TinyLevel& level) { level.Hands.Click(level.Named("PauseButton")); },
                                               [](TinyLevel& level) { level.Hands.Click(level.Named("Paused")); }},
                                              {[](TinyLevel& level) { level.Hands.SetFocus(false); },
                                               [](TinyLevel& level)
                                               { level.Get<PlatformerEvents>().Unpause.Raise(); }}};

    for (const auto& [pause, resume] : ways)
    {
        TinyLevel level({Yard}, Widgets);
        // Pausing in mid-jump makes the freeze visible: a hero standing on the floor would keep
        // his position even if the game ran on.
        level.Hands.Press(Key::Space);
        pause(level);
        level.RunFrames();
        const Vector2 frozen = level.Feet();
        level.RunFor(1);
        EXPECT_GT(frozen.y, 1);
        EXPECT_EQ(level.Feet(), frozen);
        EXPECT_TRUE(level.Named("Paused").ActiveSelf());

        resume(level);
        level.RunFor(1);
        EXPECT_EQ(level.Feet().y, 1);
        EXPECT_FALSE(level.Named("Paused").ActiveSelf());
    }
}

} // namespace
} // namespace Kits
