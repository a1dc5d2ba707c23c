/*
 * Checks how presses, taps and moves find their widget and turn into clicks, holds and enter or
 * exit calls. Tests act through the player at screen positions and read the click list or the
 * records kept by small components. Canvas order, groups, scale and rotation are varied around one
 * button, and the last tests cover destruction during a click and buttons wired up from a
 * template.
 */
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/widget_system.hpp"
#include "tests/engine/widgets/widget_fixture.hpp"

namespace Vessa
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct Pad : Component, PointerHandler
{
    std::vector<bool> Holds;
    int Inside = 0;

    // Keeps the order of the changes, so a doubled or missing call shows up as well as a wrong
    // final state.
    void OnHeldChanged(bool held) override { Holds.push_back(held); }
    void OnPointerEnter(const Pointer&) override { ++Inside; }
    void OnPointerExit(const Pointer&) override { --Inside; }
};

struct Counter : Component
{
    int Count = 0;

    void Raise() { ++Count; }
    // The name given here is what the template's OnClick entry uses to find the method.
    static void Describe(Type<Counter>& type) { type.Base<Component>().Method("Raise", &Counter::Raise); }
};

struct PointerTest : Testing::WidgetFixture
{
    // Counter has to be registered because the template names it in JSON. Pad is only added from
    // code.
    PointerTest() : WidgetFixture({.Types = [](TypeRegistry& types) { types.Add<Counter>(); }}) {}

    Button& button = AddButton(canvas, "A", {100, 100, 200, 100});
    // One unit inside the button's lower left corner.
    const Vector2 onButton{101, 101};
};

TEST_F(PointerTest, AClickNeedsDownAndUpOnTheSameButton)
{
    const Vector2 outside{500, 500};
    // Three broken clicks: released elsewhere, pressed elsewhere, and interrupted by the loss of
    // the window's focus.
    player.PointerDown(onButton);
    player.PointerUp(outside);
    player.PointerDown(outside);
    player.PointerUp(onButton);
    player.PointerDown(onButton);
    player.SetFocus(false);
    player.PointerUp(onButton);
    world.RunFrames();
    EXPECT_THAT(clicks, IsEmpty());

    // Held at its very edge, although a pressed button looks smaller.
    player.PointerDown(onButton, 0);
    world.RunFor(0.5);
    player.PointerUp(onButton, 0);
    world.RunFrames();
    EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(PointerTest, WhatLiesInFrontDecidesWhetherAClickArrives)
{
    const auto arrives = [&]
    {
        clicks.clear();
        player.Tap(onButton);
        return clicks.size() == 1;
    };
    // The icon covers the tapped point but is a child of the button, so the tap still counts for
    // the button. The text after it covers the whole screen and lets pointers through.
    Add<Image>(button.GetObject(), "Icon", {0, 0, 50, 50});
    Add<RichText>(canvas, "Toast", WholeScreen);
    EXPECT_TRUE(arrives());

    const auto other = world.Spawn<Canvas>();
    const auto group = Add<Image>(other->GetObject(), "Shade", WholeScreen).AddComponent<CanvasGroup>();
    // The shade on the second canvas takes the tap. Each change below opens the way by another
    // means, and is undone first so that only one is tested at a time.
    EXPECT_FALSE(arrives());
    group->SetAlpha(0);
    EXPECT_TRUE(arrives());
    group->SetAlpha(1);
    group->BlocksPointer = false;
    EXPECT_TRUE(arrives());
    group->BlocksPointer = true;
    other->SortingOrder = -1;
    EXPECT_TRUE(arrives());

    button.Interactable = false;
    EXPECT_FALSE(arrives());
    button.Interactable = true;
    canvas.AddComponent<CanvasGroup>()->Interactable = false;
    EXPECT_FALSE(arrives());
}

TEST_F(PointerTest, FollowsTheScaleOfTheCanvasAndTheTurnOfTheWidget)
{
    world.SetScreenSize(2560, 1440);
    button.GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    // At scale 2 the button's centre is (400, 300) and its size 400 by 200, which the turn makes
    // 200 by 400. So x 580 hits only the unturned shape, and y 480 below hits only the turned one.
    player.Click(Vector2{580, 300});
    EXPECT_THAT(clicks, IsEmpty());
    player.Click(Vector2{400, 480});
    EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(PointerTest, AFingerSlidesFromPadToPadWhileAnotherTaps)
{
    const auto left = Add<Image>(canvas, "Left", {400, 0, 100, 100}).AddComponent<Pad>();
    const auto right = Add<Image>(canvas, "Right", {500, 0, 100, 100}).AddComponent<Pad>();
    player.PointerDown({450, 50}, 1);
    player.Tap(onButton);
    player.PointerMove({550, 50}, 1);
    // Right is already held by finger 1, so a second pointer coming and going adds no entry to
    // Holds.
    player.Tap(Vector2{560, 60});
    EXPECT_THAT(clicks, ElementsAre("A"));
    EXPECT_THAT(left->Holds, ElementsAre(true, false));
    EXPECT_THAT(right->Holds, ElementsAre(true));

    // Switching the pad off under a resting finger must still deliver the release and the exit.
    right->GetObject().SetActive(false);
    world.RunFrames();
    EXPECT_THAT(right->Holds, ElementsAre(true, false));
    EXPECT_EQ(left->Inside, 0);
    EXPECT_EQ(right->Inside, 0);
}

TEST_F(PointerTest, AClickMayDestroyItsOwnCanvasWithMoreEventsToCome)
{
    int presses = 0;
    world.Get<WidgetSystem>().ControlPressed.Add([&](Selectable&) { ++presses; });
    // Runs after the fixture's own handler, which has noted the click by then. From here on the
    // canvas and button references must not be used.
    button.Clicked.Add([this] { canvas.DestroyImmediate(); });
    player.PointerDown(onButton, 1);
    player.PointerDown(onButton, 2);
    player.PointerUp(onButton, 1);
    player.PointerMove(onButton, 2);
    player.PointerUp(onButton, 2);
    player.Press(Key::Enter);
    world.RunFrames();
    EXPECT_THAT(clicks, ElementsAre("A"));
    // The second finger on a button already held does not count as another press.
    EXPECT_EQ(presses, 1);
}

TEST_F(PointerTest, ATemplateWiresAButtonToItsOwnCopy)
{
    world.AddFile("resources/Popup.json", R"({"Components": {"RectTransform": {}, "Counter": {}}, "Children": [
        {"Name": "Close", "Components": {"Image": {}, "Button": {"OnClick": [
            {"Target": "..", "Method": "Missing"}, {"Target": "..", "Method": "Raise", "SetActive": false}]}}}]})");
    const auto popup = world.Scenes().Instantiate(*world.Scenes().LoadTemplate("Popup"), &canvas);
    // Both targets are "..", the popup above the button. The unknown method is logged as an error
    // and does not stop the entry after it.
    player.Click(*popup->Find("Close"));

    EXPECT_EQ(popup->GetComponent<Counter>()->Count, 1);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(testing::HasSubstr("Missing")));
}

} // namespace
} // namespace Vessa
