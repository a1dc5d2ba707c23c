/*
 * Checks how fades and slides move screens and panels in and out, and when the one that leaves is
 * switched off. The screens record what happens to them in the world's journal, which TakeJournal
 * returns and empties. A test shows or closes something, runs the world for part of a transition
 * and for a little more than the rest, and compares positions, active flags and journal entries.
 * Most transitions here last one second, so 1.1 seconds is past their end.
 */
#include "engine/widgets/canvas_group.hpp"
#include "tests/ui/screens/screen_world.hpp"
#include "ui/transitions/fade_transition.hpp"
#include "ui/transitions/slide_transition.hpp"

namespace Quor
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Testing::Recording;
using enum TransitionDirection;

struct Fading : Recording<CoreBaseScreen>
{
    static void Describe(Type<Fading>& type)
    {
        type.Base<CoreBaseScreen>().Attribute(
            InTransitionAttribute{.Transition = TypeOf<FadeTransition>, .Duration = 1, .Easing = Ease::Linear},
            OutTransitionAttribute{TypeOf<FadeTransition>, 1});
    }
};

struct Plain : Recording<CoreBaseScreen>
{
};
struct Second : Recording<CoreBaseScreen>
{
};
struct Note : Recording<CoreBasePanel>
{
};
struct Hint : Recording<CoreBasePanel>
{
};

std::shared_ptr<SlideTransition> Slide(TransitionDirection direction, TransitionType type)
{
    return std::make_shared<SlideTransition>(direction, 1.0f, type);
}

class Transitions : public ::testing::Test
{
protected:
    // The members below are initialised before this body runs, so the screens have been added when
    // the manager starts. Emptying the journal keeps the entries of the start out of the tests.
    Transitions()
    {
        manager.StartWith<Plain>();
        world.RunFrames(2);
        world.TakeJournal();
    }

    // Must come first: the manager and the screens are taken from it.
    Testing::ScreenWorld world;
    ScreenManager& manager = *world.Manager;
    Ref<Fading> fading = world.Add<Fading>();
    Ref<Plain> plain = world.Add<Plain>();
    Ref<Second> second = world.Add<Second>();
    Ref<Note> note = world.Add<Note>();
    Ref<Hint> hint = world.Add<Hint>();
};

TEST_F(Transitions, ASlideStartsOneDisplayAwayInTheUnitsOfTheCanvas)
{
    world.SetScreenSize(1080, 1920);
    SlideTransition slide;
    // A canvas scale of 2 halves the distances: 1080 / 2 = 540 across and 1920 / 2 = 960 up or
    // down. Default acts as Left but is its own reverse, and Below and Above do not move the
    // screen at all.
    slide.CanvasScale = {2, 2};
    const std::tuple<TransitionDirection, TransitionDirection, Vector2> cases[] = {
        {Default, Default, {-540, 0}}, {Left, Right, {-540, 0}}, {Right, Left, {540, 0}}, {Up, Down, {0, 960}},
        {Down, Up, {0, -960}},         {Below, Above, {}},       {Above, Below, {}}};
    for (const auto& [direction, reverse, anchor] : cases)
    {
        EXPECT_EQ(Transition::ReverseDirection(direction), reverse);
        EXPECT_EQ(slide.AnchorFromDirection(direction), anchor);
    }
}

TEST_F(Transitions, DeclaredFadesRunWhileTheGameIsPaused)
{
    // With a time scale of 0 the fades must run on unscaled time to get anywhere.
    world.GetClock().SetTimeScale(0);
    manager.Show<Fading>();
    world.RunFor(0.5);
    // Half of a linear fade of one second; the tolerance allows for whole frames.
    EXPECT_NEAR(fading->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.03f);
    EXPECT_THAT(world.TakeJournal(), Not(Contains("Fading displayed")));
    world.RunFor(0.6);
    EXPECT_THAT(world.TakeJournal(), ElementsAre("Fading displayed"));

    manager.PresentPrevious();
    world.RunFor(0.9);
    EXPECT_TRUE(fading->GetObject().ActiveSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(fading->GetObject().ActiveSelf());
    // A hidden screen is parked one full screen size away from its place.
    EXPECT_EQ(fading->RectTransform()->AnchoredPosition(), world.ScreenSize());
}

TEST_F(Transitions, OptionsComeBeforeDefaultsAndGoingBackReversesBoth)
{
    manager.Configuration->DefaultScreenInTransition = Slide(Right, TransitionType::In);
    manager.Configuration->DefaultScreenOutTransition = Slide(Left, TransitionType::Out);
    // The option for this one call beats the default from the right, so the screen starts 720
    // units up, the height of the display. The outgoing screen still uses its default.
    manager.Show<Second>(ShowScreenOptions().WithInTransition(Slide(Up, TransitionType::In)));
    EXPECT_EQ(second->RectTransform()->AnchoredPosition(), Vector2(0, 720));
    world.RunFor(1.1);
    EXPECT_EQ(plain->RectTransform()->AnchoredPosition(), Vector2(-1280, 0));

    manager.PresentPrevious();
    // Going back uses the defaults reversed: Right becomes Left for the screen coming in, and Left
    // becomes Right for the one going out. The Up of the earlier call plays no part.
    EXPECT_EQ(plain->RectTransform()->AnchoredPosition(), Vector2(-1280, 0));
    world.RunFor(1.1);
    EXPECT_EQ(plain->RectTransform()->AnchoredPosition(), Vector2());
    EXPECT_EQ(second->RectTransform()->AnchoredPosition(), Vector2(1280, 0));
}

TEST_F(Transitions, TheOutgoingScreenWaitsForADelayedOneUnlessAThirdComes)
{
    const auto late = Slide(Up, TransitionType::In);
    late->Delay = 0.5f;
    manager.Show<Second>({.InTransition = late});
    // The incoming slide begins after 0.5 seconds, so the old screen is still there at 0.4 and
    // gone at 0.6, long before the slide itself ends.
    world.RunFor(0.4);
    EXPECT_TRUE(plain->GetObject().ActiveSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(plain->GetObject().ActiveSelf());

    manager.Show<Plain>({.InTransition = late});
    // A third screen arrives during the delay, so Second is hidden at once. Its hiding is then
    // taken out of the journal, and running past the delay must not hide it again.
    manager.Show<Fading>();
    EXPECT_FALSE(second->GetObject().ActiveSelf());
    world.TakeJournal();
    world.RunFor(0.6);
    EXPECT_THAT(world.TakeJournal(), Not(Contains("Second hide")));
}

TEST_F(Transitions, ASharedTransitionCompletesEachScreenThatItWasStartedFor)
{
    // Both panels leave through this one object, with runs that overlap: Note from 0 to 1 second
    // and Hint from 0.5 to 1.5. The second start must not swallow the completion of the first.
    manager.Configuration->DefaultPanelOutTransition = Slide(Up, TransitionType::Out);
    manager.OpenPanel<Note>();
    manager.OpenPanel<Hint>();
    manager.ClosePanel<Note>();
    world.RunFor(0.5);
    manager.ClosePanel<Hint>();
    world.TakeJournal();
    world.RunFor(1.1);
    EXPECT_THAT(world.TakeJournal(), ElementsAre("Note gone", "Hint gone"));
}

TEST_F(Transitions, AScreenThatComesBackWhileLeavingStays)
{
    manager.Show<Second>({.OutTransition = Slide(Left, TransitionType::Out)});
    world.RunFor(0.5);
    manager.PresentPrevious();
    // Runs past the moment when the interrupted exit would have ended, which must not switch the
    // screen off.
    world.RunFor(1);
    EXPECT_TRUE(plain->GetObject().ActiveSelf());
    EXPECT_EQ(plain->RectTransform()->AnchoredPosition(), Vector2());
}

} // namespace
} // namespace Quor
