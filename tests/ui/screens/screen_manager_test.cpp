/*
 * Drives a screen manager through direct calls, the back key, actions, timeouts and commands, and
 * checks what ends up on show. The fixture holds three recording screens. Start comes after a
 * test's own wiring, since it wires the rest, presents Home and empties the journal. From then on
 * a test shows or opens something, steps frames where work is deferred, and compares the journal,
 * the history and the logged messages.
 */
#include "kernel/commands/command_manager.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "tests/foundation/promises/promise_probe.hpp"
#include "tests/support/test_input.hpp"
#include "tests/ui/screens/screen_world.hpp"

#include <thread>

namespace Quor
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::Recording;
using Testing::ScreenWorld;
using Query = OrderedMap<std::string, std::string>;

// The object is named after its class, and lookups by string, journal entries and log texts use
// that name, so renaming one of these types changes the expected strings.
struct Home : Recording<CoreBaseScreen>
{
};
struct Shop : Recording<CoreBaseScreen>
{
};
struct Till : Recording<CoreBaseScreen>
{
};
struct Help : Recording<CoreBasePanel>
{
};
struct Frame : Recording<CoreMasterScreen>
{
};

struct Purse : BaseViewModel
{
    Observable<int> Coins;

    static void Describe(Type<Purse>& type) { type.Base<BaseViewModel>().Field("Coins", &Purse::Coins); }
};

class Screens : public ::testing::Test
{
protected:
    /// The screens that the test has not wired get plain wirings.
    void Start()
    {
        manager.Wire<Home>();
        manager.Wire<Shop>();
        manager.Wire<Till>();
        manager.StartWith<Home>();
        // The start screen is presented once frames run. What it notes on the way is dropped, so
        // that a test's journal begins with its own steps.
        world.RunFrames(2);
        world.TakeJournal();
    }

    void PressBack() { Testing::TestInput(world).Press(Key::Escape); }

    // Declared first because the manager reference and the three screens are taken from it during
    // construction.
    ScreenWorld world;
    ScreenManager& manager = *world.Manager;
    Ref<Home> home = world.Add<Home>();
    Ref<Shop> shop = world.Add<Shop>();
    Ref<Till> till = world.Add<Till>();
};

TEST_F(Screens, AreHiddenUntilPresentedAndThenReplaceEachOther)
{
    manager.Wire<Home>();
    manager.StartWith<Home>();
    EXPECT_FALSE(home->GetObject().ActiveSelf());
    Start();
    EXPECT_TRUE(home->GetObject().ActiveSelf());

    // Showing the screen that is already active, or a name that no screen has, must leave no trace
    // in the journal.
    manager.Show<Home>();
    manager.Show("Nowhere");
    EXPECT_THAT(world.TakeJournal(), IsEmpty());

    manager.Show<Shop>(ShowScreenOptions().WithTags({"sale"}));
    EXPECT_THAT(world.TakeJournal(),
                ElementsAre("Home hide", "Home gone", "Shop model", "Shop show", "Shop displayed"));
    EXPECT_FALSE(home->GetObject().ActiveSelf());
    EXPECT_TRUE(shop->ScreenOptions.HasTag("sale"));
}

TEST_F(Screens, TheBackKeyRetracesTheHistoryPastSkippedScreens)
{
    manager.Wire<Shop>()->SkipHistory();
    Start();
    std::vector<std::string> activeAtPress;
    manager.OnBackActionPressed = [&] { activeAtPress.push_back(manager.ActiveScreen->Name()); };

    // Within one frame, so that Shop is hidden before its first.
    manager.Show<Shop>();
    manager.Show<Till>();
    EXPECT_EQ(shop->GetObject().Parent(), &world.Root);
    // The callback runs before the manager moves. The first press sees Till and goes to Home, past
    // the skipped Shop; the second sees Home, finds the history empty and stays there.
    PressBack();
    PressBack();
    EXPECT_THAT(activeAtPress, ElementsAre("Till", "Home"));
    EXPECT_EQ(manager.ActiveScreen, home);
    EXPECT_THAT(manager.HistoryStack, IsEmpty());
}

TEST_F(Screens, MistakesAreLoggedAndChangeNothing)
{
    // A second object of the same class but another name. Registration goes by class, so the twin
    // is refused and the first Shop stays.
    world.Add<Shop>()->GetObject().SetName("Twin");
    Start();
    EXPECT_THAT(world.TakeErrors(),
                ::testing::Each("[screen-manager] Could not register screen Twin with screen type Shop. Possible "
                                "duplicate."));
    EXPECT_EQ(manager.GetScreen<Shop>(), shop);

    manager.Show<Shop>();
    // Home is still in the history when its object goes, so the step back meets a dead reference:
    // it is logged and Shop stays active.
    home->GetObject().DestroyImmediate();
    manager.PresentPrevious();
    manager.OpenPanel<Help>();
    manager.HidePanel(nullptr);
    manager.StartWith<Frame>();
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("[screen-manager] Cannot present null screen",
                            "[screen-manager] Cannot display panel of type Help",
                            "[screen-manager] Cannot present null panel",
                            "[screen-manager] Cannot start with screen Frame because it is not registered"));
    EXPECT_EQ(manager.ActiveScreen, shop);
}

TEST_F(Screens, ALoadedSceneBringsItsScreensAndKeepsTheFlow)
{
    Start();
    manager.Show<Shop>();
    const Ref<Help> help = world.Add<Help>();
    EXPECT_FALSE(manager.GetPanel<Help>());

    // The manager sits on Root, so keeping Root over the load keeps its history too. The load is
    // also what makes it pick up Help, which was added too late for the first collection.
    world.Scenes().KeepAcrossScenes(world.Root);
    world.LoadWithKernel();
    EXPECT_EQ(manager.GetPanel<Help>(), help);
    manager.PresentPrevious();
    EXPECT_EQ(manager.ActiveScreen, home);
}

TEST_F(Screens, APanelOpensOnceOverTheScreenAndIgnoresTheBackKey)
{
    const Ref<Help> help = world.Add<Help>(false);
    // A sibling behind the panel, without which the check for a missing next sibling could not
    // show that opening moves the panel to the end.
    world.Root.CreateChild("Last");
    Start();

    manager.OpenPanel<Help>();
    manager.OpenPanel("Help");
    PressBack();
    EXPECT_THAT(world.TakeJournal(), ElementsAre("Help show", "Help displayed"));
    EXPECT_TRUE(help->GetObject().ActiveSelf()) << "its creation hook ran during the presentation";
    EXPECT_EQ(help->GetObject().NextSibling(), nullptr);
    EXPECT_EQ(manager.ActiveScreen, home);

    help->EnsureWired();
    // Closing works although the test never mapped this action or wired Help through the manager.
    help->DispatchAction(CoreBasePanel::ACTION_CLOSE);
    EXPECT_THAT(world.TakeJournal(), ElementsAre("Help hide", "Help gone"));
    EXPECT_FALSE(manager.IsPanelOpen<Help>());
}

TEST_F(Screens, AWiredPanelKeepsTheModelThatItIsFirstOpenedWith)
{
    const Ref<Help> help = world.Add<Help>();
    manager.Wire<Help>();
    Start();
    const auto purse = Make<Purse>();
    manager.OpenPanel<Help>(purse);
    world.RunFrames();
    EXPECT_EQ(help->ViewModel, purse);
}

TEST_F(Screens, AMasterFramesItsScreensAndLeavesWithTheLast)
{
    const Ref<Frame> frame = world.Add<Frame>(false);
    manager.Wire<Shop>()->WithMaster<Frame>().WithViewModel<Purse>();
    manager.Wire<Till>()->WithMaster<Frame>();
    Start();

    manager.Show<Shop>();
    world.RunFrames();
    // A framed screen is moved into the master's ContentContainer and shares its model with the
    // master. It returns to the canvas when it is replaced.
    EXPECT_EQ(shop->GetObject().Path(), "Canvas/Frame/ContentContainer/Shop");
    EXPECT_TRUE(shop->GetObject().ActiveInHierarchy());
    EXPECT_EQ(frame->ViewModel, shop->ViewModel);

    world.TakeJournal();
    // Till has the same master as Shop, so Frame stays up between them. Home has none, and that is
    // what takes Frame away.
    manager.Show<Till>();
    EXPECT_THAT(world.TakeJournal(), ::testing::Not(Contains("Frame hide")));
    EXPECT_EQ(shop->GetObject().Path(), "Canvas/Shop");

    manager.Show<Home>();
    EXPECT_FALSE(frame->GetObject().ActiveSelf());
    EXPECT_FALSE(manager.ActiveMasterScreen);
}

TEST_F(Screens, ChangesOfTheModelAreProcessedOnceAFrameAndPublished)
{
    manager.Wire<Home>()->WithViewModel<Purse>();
    Start();
    // The repository's Purse is the model that Home was wired with. Two changes before the next
    // frame lead to one processing, and the frames without changes add none.
    manager.ViewModels->Get<Purse>()->Coins.Set(2);
    manager.ViewModels->Get<Purse>()->Coins.Set(3);
    world.RunFrames(3);
    EXPECT_THAT(world.TakeJournal(), ElementsAre("Home model"));
    EXPECT_THAT(world.Engine().Analyzer->GetValue("ui_flow_models").ToString(), HasSubstr("\"Coins\": 3"));
}

TEST_F(Screens, TheFlowchartShowsMastersOpenPanelsAndActions)
{
    world.Add<Frame>();
    world.Add<Help>();
    manager.Wire<Home>()->ShowScreenOnAction<Shop>("buy").OpenPanelOnAction<Help>("ask").ShowScreenOnTimeout<Till>(0.5);
    Start();
    home->DispatchAction("ask");
    // Panels and masters come first, then the start screen with its links, timeouts ahead of
    // actions although the timeout was wired last. Help is marked as open because of the action
    // just dispatched.
    EXPECT_THAT(world.Engine().Analyzer->GetValue("ui_flow_graph").ToString(),
                ::testing::StartsWith(
                    "graph TD;subgraph Panels;Help{{Help}}:::uiPanelOpen;click Help remote.openPanel \"Show Help "
                    "screen\";end;subgraph Master Screens;Frame[[Frame]];end;Home:::uiFlowActive;click Home "
                    "remote.showScreen \"Show Home screen\";Home-. fa:fa-clock-o<br/>0.5s .->Till;"
                    "Home-- fa:fa-hand-pointer-o<br/>buy --->Shop;Shop;click Shop"));
}

TEST_F(Screens, ActionsRunEveryMappingInOrder)
{
    manager.Wire<Home>()->ShowScreenOnAction<Shop>("go").ShowScreenOnAction<Till>("go");
    Start();
    // Action names are case-sensitive, so this matches no mapping.
    home->DispatchAction("Go");
    EXPECT_EQ(manager.ActiveScreen, home);
    // Both mappings run in the order of wiring: Shop is shown and then replaced by Till, which
    // leaves Home and Shop in the history.
    home->DispatchAction("go");
    EXPECT_EQ(manager.ActiveScreen, till);
    EXPECT_THAT(manager.HistoryStack, ElementsAre(home, shop));
}

TEST_F(Screens, ADelayedActionBlocksOthersUntilItRunsOrIsDropped)
{
    manager.Wire<Home>()->WithActionDelay(0.5f).ShowScreenOnAction<Shop>("buy");
    Start();
    home->DispatchAction("buy");
    home->DispatchAction("buy");
    world.RunFor(0.4);
    EXPECT_EQ(manager.ActiveScreen, home);

    // Leaving Home drops the waiting action and lifts the block. The dispatch after the return
    // starts a new delay, so Home is still active after 0.4 of its 0.5 seconds, though 0.8 have
    // passed since the first.
    manager.Show<Till>();
    manager.PresentPrevious();
    home->DispatchAction("buy");
    world.RunFor(0.4);
    EXPECT_EQ(manager.ActiveScreen, home);
    world.RunFor(0.2);
    EXPECT_EQ(manager.ActiveScreen, shop);
    EXPECT_THAT(world.Logged(LogType::Warning),
                ElementsAre("Cannot dispatch Home's action \"buy\" because the action is blocked until it executes "
                            "after 0.5 seconds."));
}

TEST_F(Screens, ATimeoutRunsOnRealTimeAndOutlastsItsScreen)
{
    manager.Wire<Home>()->ShowScreenOnTimeout<Till>(1);
    // Stops scaled time, so the timeout can elapse on real time alone. It also goes on counting
    // after Shop has replaced the screen that it belongs to.
    world.GetClock().SetTimeScale(0);
    Start();
    manager.Show<Shop>();
    world.RunFor(0.9);
    EXPECT_EQ(manager.ActiveScreen, shop);
    world.RunFor(0.2);
    EXPECT_EQ(manager.ActiveScreen, till);
}

TEST_F(Screens, AScreenThatWasNeverActiveIsWiredAtItsFirstFrame)
{
    struct Attic : CoreBaseScreen
    {
    };
    const Ref<Attic> attic = world.Add<Attic>(false);
    manager.Wire<Attic>();
    Start();
    manager.Show<Attic>();
    world.RunFrames();
    EXPECT_TRUE(attic->IsWired && attic->GetObject().ActiveSelf());
}

using ScreensThreads = Screens;

TEST_F(ScreensThreads, CommandsFromAnotherThreadTakeEffectOnTheMainOne)
{
    world.Add<Help>();
    Start();
    const auto commands = world.Engine().CommandManager->Table();
    const auto ask = [&](const std::string& id, const CommandParameters& parameters)
    {
        IPromise<Value> answer;
        // Joining fixes the order of the commands and makes the answer readable here. Their
        // effects still wait for a frame of the main thread.
        std::thread([&] { answer = commands->ExecuteCommand(id, parameters); }).join();
        return answer;
    };

    ask("ui.flow.screen.show", {Query{{"name", "Till"}}});
    ask("ui.flow.screen.show", {Query{{"id", "Shop"}}});
    ask("ui.flow.panel.open", {Query{{"id", "Nothing"}}});
    ask("ui.flow.panel.open", {Query{{"id", "Help"}}});
    EXPECT_THAT(world.TakeJournal(), IsEmpty());
    world.RunFrames();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("\"id\"")));
    EXPECT_EQ(manager.ActiveScreen, shop);
    EXPECT_TRUE(manager.IsPanelOpen<Help>());

    // For an open panel this command closes it, whereas OpenPanel leaves an open panel as it is.
    ask("ui.flow.panel.open", {Query{{"id", "Help"}}});
    const auto models = ask("ui_flow_models", {});
    // Set after the request but before the frame that answers it. The answer holds 7 because the
    // models are read in that frame.
    manager.ViewModels->Get<Purse>()->Coins.Set(7);
    world.RunFrames();
    EXPECT_FALSE(manager.IsPanelOpen<Help>());
    EXPECT_EQ(Testing::StateOf(models), R"(resolved {"Purse":{"Coins":7}})");
}

} // namespace
} // namespace Quor
