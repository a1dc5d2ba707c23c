/*
 * Checks when style rules reach the widgets of a screen, reading the style from the colour of a
 * button's image. StyledPage sets up a world with one sheet and a page with one button; its Show
 * has to come before any colour check, since rules are read on other threads and installed over
 * frames. The tests then show, hide, refresh, publish or click, and one also counts the frames
 * until a click is passed on.
 */
#include "engine/widgets/image.hpp"
#include "tests/support/http_server.hpp"
#include "tests/support/test_input.hpp"
#include "tests/ui/screens/screen_world.hpp"
#include "ui/screens/quor_button.hpp"
#include "ui/styles/style_context.hpp"
#include "ui/transitions/slide_transition.hpp"

#include <latch>

namespace Quor
{
namespace
{

using Testing::ScreenWorld;

struct Page : CoreBaseScreen
{
};
struct OtherPage : CoreBaseScreen
{
};
struct Border : CoreMasterScreen
{
};

/// A page with one button, whose colour tells which style it was given last.
class StyledPage
{
public:
    explicit StyledPage(std::string_view css, bool isPlaying = true)
        : World({}, [isPlaying](WorldOptions& options) { options.IsPlaying = isPlaying; })
    {
        // The index names the sheets to read. The black base rule comes before the test's own
        // rules, so black means that no state style is in force.
        World.AddFile("data/Stylesheets/stylesheets.idx", "page.css");
        World.AddFile("data/Stylesheets/page.css", "button { background-color: black }" + std::string(css));
        SceneObject& object = ScreenWorld::AddWidget(Screen->GetObject(), "Go");
        Face = object.AddComponent<Image>();
        // The handler captures this, so a StyledPage must stay where it was built.
        object.AddComponent<QuorButton>()->Clicked.Add([this] { ++Clicks; });
        World.Add<OtherPage>();
    }

    void Show()
    {
        // The manager needs its first frame before RunUntilStyled may be called, and the rules
        // must be in before the page is shown.
        World.RunFrames(2);
        World.RunUntilStyled();
        World.Manager->Show<Page>();
        World.RunFrames(2);
    }

    void Click() { Testing::TestInput(World).Click(Face->GetObject()); }

    ScreenWorld World;
    Ref<Page> Screen = World.Add<Page>();
    Ref<Image> Face;
    int Clicks = 0;
};

TEST(ScreenStyling, FollowsShowingHidingAndRefreshing)
{
    StyledPage page("button :show { background-color: blue } button :hide { background-color: red }");
    for (int round = 0; round < 2; ++round)
    {
        page.Show();
        EXPECT_EQ(page.Face->Color, Color::Blue());
        // Refreshing takes off the :show style while the page stays on show. The second round
        // proves that the styles come back after hiding.
        page.World.Manager->Refresh();
        EXPECT_EQ(page.Face->Color, Color::Black());
        page.World.Manager->Show<OtherPage>();
        EXPECT_EQ(page.Face->Color, Color::Red());
    }
}

TEST(ScreenStyling, AScreenStyledBeforeTheRulesArriveTakesUpTheStateItIsInWhenTheyDo)
{
    struct Case
    {
        const char* State;
        std::function<void(ScreenWorld&)> Meanwhile;
        Color Styled;
        bool IsOnShow = true;
    };
    const Case cases[] = {
        {"on show", [](ScreenWorld&) {}, Color::Blue()},
        {"refreshed", [](ScreenWorld& world) { world.Manager->Refresh(); }, Color::Black()},
        {"playing its way out",
         [](ScreenWorld& world)
         {
             // The slide lasts 5 seconds, so after two frames the page is no longer the active
             // screen but its object still is active.
             world.Manager->Show<OtherPage>({.OutTransition = std::make_shared<SlideTransition>(
                                                 TransitionDirection::Left, 5.0f, TransitionType::Out)});
             world.RunFrames(2);
         },
         Color::Red(), false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.State);
        // Holds back the sheet, though not the index, until the test has put the screen into the
        // state under test. Declared before the server so that it outlives the handler that waits
        // on it.
        std::latch sheetMayAnswer(1);
        const Testing::HttpServer server(
            [&](const Testing::HttpRequest& request)
            {
                if (request.Target.ends_with(".idx"))
                    return Testing::HttpServer::Reply(200, "page.css");
                if (!request.Target.ends_with("page.css"))
                    return Testing::HttpServer::Reply(404);
                sheetMayAnswer.wait();
                return Testing::HttpServer::Reply(200, "button { background-color: black } "
                                                       "button :show { background-color: blue } "
                                                       "button :hide { background-color: red }");
            });
        ScreenWorld world({}, [&](WorldOptions& options) { options.ContentFolders = {server.Url("/game")}; });
        world.TakeErrors();
        const Ref<Page> screen = world.Add<Page>();
        world.Add<OtherPage>();
        SceneObject& button = ScreenWorld::AddWidget(screen->GetObject(), "Go");
        const Ref<Image> face = button.AddComponent<Image>();
        button.AddComponent<QuorButton>();

        world.RunFrames(2);
        world.Manager->Show<Page>();
        world.RunFrames(10);
        test.Meanwhile(world);
        // Copied before the sheet is released, so it shows the image's own white and no rule.
        const Color unstyled = face->Color;
        sheetMayAnswer.count_down();
        EXPECT_EQ(unstyled, Color::White());

        world.RunUntilStyled();
        EXPECT_TRUE(screen->GetObject().ActiveSelf());
        EXPECT_EQ(face->Color, test.Styled);
        if (test.IsOnShow)
        {
            world.Manager->Refresh();
            EXPECT_EQ(face->Color, Color::Black());
        }
    }
}

TEST(ScreenStyling, ATopicHoldsItsStyleForTheDelayAndIsSubscribedOnce)
{
    StyledPage page("button :topic(saved) { background-color: red; trigger-delay: 1s }");
    page.Show();
    // Going away and coming back gives the page a second chance to subscribe; the count of 1 below
    // shows that it did not.
    page.World.Manager->Show<OtherPage>();
    page.Show();

    EXPECT_EQ(page.Screen->Publish("saved"), 1);
    page.World.RunFor(0.9);
    EXPECT_EQ(page.Face->Color, Color::Red());
    page.World.RunFor(0.2);
    EXPECT_EQ(page.Face->Color, Color::Black());
}

TEST(ScreenStyling, AMasterLeavesTheFramedScreenAlone)
{
    StyledPage page("button :hide { background-color: red }");
    const Ref<Border> border = page.World.Add<Border>(false);
    SceneObject& own = ScreenWorld::AddWidget(border->GetObject(), "Own");
    const Ref<Image> ownFace = own.AddComponent<Image>();
    own.AddComponent<Button>();
    page.World.Manager->Wire<Page>()->WithMaster<Border>();
    page.Show();

    // The framed page is a descendant of the master, yet its button must not take the master's
    // :hide style. The master's own widget does.
    border->ApplyStyles(":hide");
    EXPECT_EQ(ownFace->Color, Color::Red());
    EXPECT_EQ(page.Face->Color, Color::Black());
}

TEST(ScreenStyling, AToolPreviewsTheSheetsAsTheyAreNow)
{
    StyledPage page("", false);
    page.Show();
    page.World.AddFile("data/Stylesheets/page.css", "button { background-color: blue }");
    // Outside play, applying a style reads the sheets again, which picks up the edit above. The
    // reading happens on pool threads, so the test waits for those first and then gives the result
    // frames to be installed.
    page.Screen->ApplyStyles("");
    page.Screen->ApplyStyles(":show");
    page.World.Threads().WaitUntilIdle();
    page.World.RunFrames(2);
    EXPECT_EQ(page.Face->Color, Color::Blue());
}

TEST(QuorButton, TimesTheClickAndTheReturnOfItsStyleByTheClickStyle)
{
    struct Case
    {
        std::string Declarations;
        int ClickFrame;
        int RestoreFrame;
    };
    // Expected frames at 60 a second. First case: 0.1 s of delay plus 0.2 s of animation make 18
    // for both. In the second, the trigger-delay of 0.1 s brings the click to frame 6, while red
    // lasts for the 0.3 s animation. Without an animation the trigger-delay does not hold the
    // click back.
    const Case cases[] = {{"animation: pulsate 0.2s linear 0.1s 1", 18, 18},
                          {"animation: pulsate 0.3s linear 0s 1; trigger-delay: 0.1s", 6, 18},
                          {"trigger-delay: 0.1s", 0, 1}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.Declarations);
        StyledPage page("button :click { background-color: red; " + each.Declarations + " }");
        page.Show();
        page.Click();
        int framesWithoutClick = 0;
        int framesInRed = 0;
        for (int frame = 0; frame < 30; ++frame, page.World.RunFrames())
        {
            // Counted before the frame is stepped, so a click passed on at once counts 0. The
            // tolerance of 1 below allows for rounding to frames.
            framesWithoutClick += page.Clicks == 0;
            framesInRed += page.Face->Color == Color::Red();
        }
        EXPECT_NEAR(framesWithoutClick, each.ClickFrame, 1);
        EXPECT_NEAR(framesInRed, each.RestoreFrame, 1);
        EXPECT_EQ(page.Clicks, 1);
    }
}

TEST(QuorButton, WithoutAClickStyleItDispatchesItsActionAtOnce)
{
    StyledPage page("");
    page.World.Manager->Wire<Page>()->ShowScreenOnAction<OtherPage>("next");
    // Finds the "Go" button regardless of case. The next line names a button that does not exist,
    // which must not disturb this one.
    page.Screen->ScreenActions.OnClick("go", "next");
    page.Screen->ScreenActions.OnClick("Missing", "next");
    page.Show();
    page.Click();
    EXPECT_TRUE(page.World.Manager->ActiveScreen.As<OtherPage>());
}

TEST(UIHook, GivesTheSelectorExactlyOneMark)
{
    UIHook hook(nullptr);
    // Surplus marks are stripped from both ends before one is put in front, and an id that already
    // has its mark gets no second.
    EXPECT_EQ(hook.WithClass("..wide.").Style, ".wide");
    EXPECT_EQ(hook.WithId("#Play").Style, "#Play");
}

} // namespace
} // namespace Quor
