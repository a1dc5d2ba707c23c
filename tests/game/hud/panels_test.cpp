/*
 * Plays a small level through simulated keys, taps, clicks and focus changes, and checks both what
 * the HUD shows and what gets through to the hero behind it. Widgets are looked up by their path
 * below the "HUD" object, so the paths here have to match the names in that tree. Input sent
 * through game.Hands is followed by some running time before its effect is checked, which Press
 * and Tap see to themselves. A time scale of 0 means that a panel holds play still, and 1 that
 * play goes on.
 */
#include "engine/widgets/button.hpp"
#include "engine/widgets/text.hpp"
#include "game/hud/found_container_panel.hpp"
#include "game/player/player_controller.hpp"
#include "kits/platformer/input/touch_control.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "tests/game/tiny_game.hpp"

#include <gtest/gtest.h>

namespace Verdalis
{
namespace
{

// googletest builds a new fixture for each test, so the bag, the unlocked containers and the pause
// do not carry over from one test to the next.
class PanelsTest : public testing::Test
{
protected:
    // Finds inactive widgets too, which is what lets Shows answer false for a hidden panel. The
    // path must exist, since the result is dereferenced at once.
    SceneObject& Part(std::string_view path) { return *game.Named("HUD").Find(path); }
    bool Shows(std::string_view path) { return Part(path).ActiveInHierarchy(); }
    bool IsPaused() { return game.The<GameManager>().IsPaused(); }

    // Each waits for a panel to come in, or for a jump to leave the ground.
    void Press(Key key)
    {
        game.Hands.Press(key);
        game.RunFor(0.1);
    }
    void Tap(const SceneObject& widget)
    {
        game.Hands.Tap(widget);
        game.RunFor(0.1);
    }

    SceneObject& Slot(std::size_t index) { return Part("InventoryPanel/Card/Grid").Child(index); }
    std::string SelectedItem() { return Part("InventoryPanel/Card/Details/Name").GetComponent<RichText>()->GetText(); }

    void StandAtTheDucksNestWithAFullBag()
    {
        // The order matters: items fill the grid as they are given, so PET is in slot 0, EggCat in
        // 1, FisherHat in 2, EggBull in 5 and EggDuck in 6. The slot numbers in the tests below
        // rest on it.
        for (const char* item : {"PET", "EggCat", "FisherHat", "EggGoat", "EggBoar", "EggBull", "EggDuck"})
            game.Give(item);
        game.WalkTo(6);
    }

    TinyGame game{{Place("Nests/Duck", 6) + Place("Nests/Cat", 14)}};
};

TEST_F(PanelsTest, OnlyAContainerFoundInPlayIsAnnounced)
{
    game.RunFor(1);
    EXPECT_FALSE(game.Scenes().FindComponent<FoundContainerPanel>());

    // Hidden first, so that the last check shows the panel itself bringing the cursor back. No
    // frame runs after the unlock, so the panel has to be up by the time that call returns.
    game.Get<Input>().SetCursorVisible(false);
    game.The<PlayerController>().UnlockWasteCollection(WasteType::LDPE);
    EXPECT_EQ(game.Scenes().FindComponents<FoundContainerPanel>().size(), 1u);
    EXPECT_TRUE(Shows("Found/LDPE"));
    EXPECT_TRUE(game.Get<Input>().CursorVisible());
}

TEST_F(PanelsTest, TheContainersPanelOutlastsPressesMeantForTheHero)
{
    for (const Key key : {Key::Space, Key::Enter, Key::E, Key::Escape})
    {
        game.The<PlayerController>().UnlockWasteCollection(WasteType::PP);
        game.RunFor(0.2);
        // The key goes down 0.2 s after the panel came in, as if the player were still steering
        // the hero. Neither this press, held for 1.5 s, nor its repeat, nor its release may close
        // the panel; that takes a new press.
        game.Hands.Hold(key);
        game.RunFor(1.5);
        game.Get<Input>().Post(KeyEvent{key, KeyAction::Repeat});
        game.Hands.Release(key);
        game.RunFrames();
        EXPECT_TRUE(Shows("Found/PP"));
        EXPECT_EQ(game.GetClock().TimeScale(), 0);

        Press(key);
        EXPECT_FALSE(Shows("Found/PP"));
        EXPECT_EQ(game.GetClock().TimeScale(), 1);
        // Space is also the jump key, so feet still on the ground show that the closing press was
        // not handed on to the hero.
        EXPECT_NEAR(game.Feet().y, 0, 0.01f);
    }
}

TEST_F(PanelsTest, APauseOverTheContainersPanelLeavesItThere)
{
    game.The<PlayerController>().UnlockWasteCollection(WasteType::PS);
    // Losing the focus puts a pause on top of the panel. The two keys that follow may end that
    // pause, but must not close the panel beneath it.
    game.Hands.SetFocus(false);
    game.RunFor(1.5);
    game.Hands.SetFocus(true);
    Press(Key::E);
    Press(Key::Escape);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(Shows("Found/PS"));

    Tap(Part("Found/PS/Card/Close"));
    EXPECT_EQ(game.GetClock().TimeScale(), 1);
}

TEST_F(PanelsTest, TheBagClosesWithoutTheKeyReachingTheGame)
{
    // At the nest E would open the bag and elsewhere Escape would pause, so a closing key that
    // leaked through would show up in the checks below.
    game.WalkTo(6);
    for (const Key key : {Key::I, Key::E, Key::Escape})
    {
        Press(Key::I);
        EXPECT_TRUE(Shows("InventoryPanel/Card/Empty"));
        // With an empty bag there is nothing to use, so Enter must leave the panel open for the
        // next key to close.
        Press(Key::Enter);
        Press(key);
        EXPECT_FALSE(Shows("InventoryPanel"));
        EXPECT_EQ(game.GetClock().TimeScale(), 1);
    }
}

TEST_F(PanelsTest, AtANestTheBagOpensOnItsEggAndArrowsChooseAnother)
{
    StandAtTheDucksNestWithAFullBag();
    const float x = game.Feet().x;
    Press(Key::E);
    EXPECT_EQ(SelectedItem(), "Duck egg");
    // From slot 6 Up leads to slot 0, and Right from there to slot 1.
    Press(Key::Up);
    EXPECT_EQ(SelectedItem(), "PET bottles");
    EXPECT_FALSE(Shows("InventoryPanel/Card/Details/Use"));
    Press(Key::Right);
    EXPECT_EQ(SelectedItem(), "Cat egg");
    EXPECT_TRUE(Shows("InventoryPanel/Card/Details/Hint"));
    Press(Key::Enter);
    EXPECT_EQ(game.TakeTopics(), std::vector<std::string>{"wrong-animal"});
    // The arrows moved only the selection: the hero has not walked.
    EXPECT_NEAR(game.Feet().x, x, 0.05f);

    Press(Key::I);
    EXPECT_FALSE(Shows("InventoryPanel/Card/Details/Hint"));
    // Uses the duck egg although the cat egg was chosen last, so opening the bag again has put the
    // selection back on the egg that fits the nest.
    Press(Key::Enter);
    EXPECT_EQ(game.Holds("EggDuck"), 0);
    EXPECT_EQ(game.Holds("EggCat"), 1);
}

TEST_F(PanelsTest, AFirstTapSelectsAndASecondUses)
{
    StandAtTheDucksNestWithAFullBag();
    Tap(Part("BagButton"));
    Tap(Slot(2));
    // Slot 17 is empty, and tapping it keeps the earlier selection.
    Tap(Slot(17));
    EXPECT_EQ(SelectedItem(), "Fisher's hat");
    Tap(Part("InventoryPanel/Card/Close"));
    EXPECT_FALSE(Shows("InventoryPanel"));

    Tap(Part("TouchControls/Collect"));
    // Moves the selection off the duck egg. Without this the next tap on slot 6 could count as the
    // second one and use the egg too early.
    Tap(Slot(1));
    Tap(Slot(6));
    EXPECT_EQ(game.Holds("EggDuck"), 1);
    Tap(Slot(6));
    EXPECT_EQ(game.Holds("EggDuck"), 0);
}

TEST_F(PanelsTest, TheMouseCrossesSlotsOnItsWayToTheUseButton)
{
    StandAtTheDucksNestWithAFullBag();
    game.Hands.Click(Part("BagButton"));
    game.RunFor(0.3);
    // Passing over slot 5 must not select the bull egg there, or the Use button would no longer
    // act on the duck egg.
    game.Hands.PointerMove(Testing::TestInput::CenterOf(Slot(5)));
    game.RunFrames();
    game.Hands.Click(Part("InventoryPanel/Card/Details/Use"));
    EXPECT_EQ(game.Holds("EggDuck"), 0);
}

TEST_F(PanelsTest, ThePausePanelResumesOrLeadsToTheMenu)
{
    Tap(Part("PauseButton"));
    // The bag must not open over the pause.
    Press(Key::I);
    EXPECT_TRUE(Shows("PausePanel"));
    EXPECT_FALSE(Shows("InventoryPanel"));
    Press(Key::Space);
    EXPECT_FALSE(IsPaused());
    EXPECT_NEAR(game.Feet().y, 0, 0.01f);

    Press(Key::Escape);
    // Down moves from resuming to the menu entry. Leaving this way must also set the time scale
    // back to 1, or the menu would stand still.
    Press(Key::Down);
    Press(Key::Enter);
    EXPECT_EQ(game.Scenes().Active().Name(), "MainMenuScene");
    EXPECT_EQ(game.GetClock().TimeScale(), 1);
}

TEST_F(PanelsTest, OnlyControlsThatCanBeUsedAreShown)
{
    EXPECT_TRUE(Shows("BagButton/Key"));
    // A touch anywhere switches the HUD over: the key labels go and the touch controls come in.
    game.Hands.Tap(Vector2{640, 360});
    EXPECT_FALSE(Shows("BagButton/Key"));
    EXPECT_TRUE(Shows("TouchControls/Jump"));
    EXPECT_FALSE(Shows("TouchControls/Shoot"));

    game.The<PlayerController>().UnlockGun();
    game.RunFrames();
    EXPECT_TRUE(Shows("TouchControls/Shoot"));
}

TEST_F(PanelsTest, InATallWindowTheBagAndThePauseWorkByTouch)
{
    game.SetScreenSize(1080, 2340);
    StandAtTheDucksNestWithAFullBag();
    Tap(Part("BagButton"));
    Tap(Slot(2));
    EXPECT_EQ(SelectedItem(), "Fisher's hat");
    Tap(Slot(6));
    Tap(Part("InventoryPanel/Card/Details/Use"));
    EXPECT_EQ(game.Holds("EggDuck"), 0);
    Tap(Part("InventoryPanel/Card/Close"));
    EXPECT_FALSE(Shows("InventoryPanel"));

    Tap(Part("PauseButton"));
    EXPECT_TRUE(IsPaused());
    Tap(Part("PausePanel/Card/Resume"));
    EXPECT_FALSE(IsPaused());
    Tap(Part("PauseButton"));
    Tap(Part("PausePanel/Card/Menu"));
    EXPECT_EQ(game.Scenes().Active().Name(), "MainMenuScene");
}

TEST_F(PanelsTest, AllThatCanBeTappedIsOnTheScreenAndANinthOfItsHeight)
{
    // The circle of the round button's sprite, across its box.
    constexpr float RoundFaceShare = 80.0f / 88;
    Press(Key::I);
    // A window taller than wide is held as a phone is: a ninth of its width.
    for (const Vector2 screen :
         {Vector2{1280, 720}, Vector2{2340, 1080}, Vector2{2048, 1536}, Vector2{1080, 2340}, Vector2{1080, 1920}})
    {
        // For example, 1280 by 720 asks for 80, and 1080 by 2340 for 120.
        const float ninth = std::min(screen.x, screen.y) / 9;
        game.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        game.RunFor(0.5);
        // Inactive widgets are included, so the buttons of closed panels are measured as well.
        for (const auto& area : game.Named("HUD").GetComponentsInChildren<RectTransform>(Include::Inactive))
        {
            if (!area->GetComponent<Button>() && !area->GetComponent<TouchControl>())
                continue;
            const auto corners = area->WorldCorners();
            const Vector3 size = corners[2] - corners[0];
            EXPECT_GE(std::min(size.x, size.y), ninth) << area->GetObject().Path();
            // What a finger aims at is the round face that is drawn, not the box around it.
            if (const SceneObject* face = area->GetObject().Find("Face"))
            {
                const auto drawn = RectTransform::Of(*face)->WorldCorners();
                // Only 80 of the 88 units of the box are drawn as the circle. Where a ninth is 80,
                // the box must therefore be at least 88 high.
                EXPECT_GE((drawn[2] - drawn[0]).y * RoundFaceShare, ninth) << face->Path();
            }
            // The smallest of the four distances to the screen's edges; below zero the widget
            // sticks out. The 0.01 allows for rounding.
            EXPECT_GE(std::min({corners[0].x, corners[0].y, screen.x - corners[2].x, screen.y - corners[2].y}), -0.01f)
                << area->GetObject().Path();
        }
    }
}

} // namespace
} // namespace Verdalis
