/*
 * Drives keyboard focus through a menu of four buttons and checks which control holds the focus,
 * which clicks arrive and which keys are left for the game. The fixture builds the menu on the
 * shared canvas. Tests send keys through the player, then read the widget system or the click
 * list, where the buttons note their names in order.
 */
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/widget_system.hpp"
#include "tests/engine/widgets/widget_fixture.hpp"

namespace Vessa
{
namespace
{

using testing::ElementsAre;

struct FocusTest : Testing::WidgetFixture
{
    SceneObject& menu = Add(canvas, "Menu", WholeScreen);
    Button& gear = AddButton(menu, "Gear", {1180, 620, 80, 80});
    Button& play = AddButton(menu, "Play", {490, 400, 300, 80});
    Button& load = AddButton(menu, "Load", {490, 300, 300, 80});
    Button& credits = AddButton(menu, "Credits", {540, 200, 200, 80});
    WidgetSystem& widgets = world.Get<WidgetSystem>();

    // Gear is added before Play, so a start on Play comes from this flag and not from the order of
    // creation.
    FocusTest() { play.FocusFirst = true; }

    std::string Focused() const { return widgets.FocusedControl() ? widgets.FocusedControl()->Name() : "nothing"; }
};

TEST_F(FocusTest, ArrowsGoToTheNearestControlThatWay)
{
    int moves = 0;
    widgets.ControlFocused.Add([&](Selectable&) { ++moves; });
    load.Interactable = false;
    const std::pair<Key, std::string> steps[] = {{Key::Left, "Play"}, {Key::Down, "Credits"}, {Key::Down, "Credits"},
                                                 {Key::Up, "Play"},   {Key::Up, "Gear"},      {Key::Down, "Play"},
                                                 {Key::Right, "Gear"}};
    for (const auto& [key, expected] : steps)
    {
        player.Press(key);
        EXPECT_EQ(Focused(), expected);
    }
    // Seven presses make five moves. The opening Left ends on Play without counting, and the
    // second Down finds nothing below Credits.
    EXPECT_EQ(moves, 5);
}

TEST_F(FocusTest, AKeyPressesOnceAndIsKeptFromTheGame)
{
    Input& input = world.Get<Input>();
    player.Hold(Key::Space);
    // The repeat must not click Play a second time, and Space must stay hidden from the game
    // although it is still held.
    input.Post(KeyEvent{Key::Space, KeyAction::Repeat});
    player.Press(Key::Down);
    EXPECT_FALSE(input.WentDown(Key::Space));
    player.Press(Key::Enter);
    EXPECT_THAT(clicks, ElementsAre("Play", "Load"));
}

TEST_F(FocusTest, AHudLeavesTheKeysToTheGameEvenAfterAClick)
{
    menu.SetActive(false);
    Button& pause = AddButton(canvas, "Pause", {0, 0, 80, 80});
    // With the menu off and this button not focusable, Space has no control to press, so the game
    // sees it.
    pause.Focusable = false;
    player.Click(pause.GetObject());
    player.Press(Key::Space);
    EXPECT_THAT(clicks, ElementsAre("Pause"));
    EXPECT_TRUE(world.Get<Input>().WentDown(Key::Space));
}

TEST_F(FocusTest, APanelTakesTheFocusAndGivesItBack)
{
    SceneObject& panel = Add<Image>(canvas, "Panel", WholeScreen);
    AddButton(panel, "Back", {20, 620, 80, 80}).OnClick = {{.Target = panel, .SetActive = false}};
    panel.SetActive(false);
    load.OnClick = {{.Target = panel, .SetActive = true}};

    player.Press(Key::Down);
    player.Press(Key::Enter);
    // The panel covers the menu, so Down must land on Back and not on Credits, the next button
    // below Load.
    player.Press(Key::Down);
    EXPECT_EQ(Focused(), "Back");
    player.Press(Key::Enter);
    EXPECT_EQ(Focused(), "Load");
}

TEST_F(FocusTest, KeysReachNothingThatIsSwitchedOffOrOffTheScreen)
{
    const auto group = menu.AddComponent<CanvasGroup>();
    group->Interactable = false;
    player.Press(Key::Enter);
    group->Interactable = true;
    // One screen height up: the buttons, at 200 to 700, now lie at 920 to 1420, above the 720 high
    // screen.
    menu.GetTransform().SetLocalPosition({0, 720});
    player.Press(Key::Enter);
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(FocusTest, KeysGoOnFromWhereTheMouseWasAndAReopenedMenuStartsAfresh)
{
    player.PointerMove(player.CenterOf(credits.GetObject()));
    world.RunFrames();
    EXPECT_FALSE(widgets.ShowsFocus());
    player.Press(Key::Up);
    world.RunFrames();
    EXPECT_TRUE(widgets.ShowsFocus());
    // Up from Credits, where the pointer rests, gives Load. Counted from Play it would have given
    // Gear.
    EXPECT_EQ(Focused(), "Load");

    menu.SetActive(false);
    menu.SetActive(true);
    world.RunFrames();
    EXPECT_EQ(Focused(), "Play");
}

} // namespace
} // namespace Vessa
