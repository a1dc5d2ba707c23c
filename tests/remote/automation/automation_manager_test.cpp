/*
 * Runs automation sequences in a scripted world and checks how they are found, reported, cancelled
 * and ended. Most tests fill in a shared plan, start a sequence by its id and let game time pass,
 * then read the run itself or the answer of a console command. Sequences written as scripts are
 * checked through their output and errors. The last test starts runs from a second thread while
 * the main thread keeps replacing the scene.
 */
#include "engine/widgets/rect_transform.hpp"
#include "kernel/commands/command_manager.hpp"
#include "remote/automation/automation_manager.hpp"
#include "remote/automation/sequence_launcher.hpp"
#include "tests/remote/scripting/script_world.hpp"
#include "ui/screens/screen_manager.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace Quor
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum AutomationSequence::SequenceStatus;

// Defines no body of its own, so the inherited one runs; such a run passes after about one frame.
struct BodilessSequence : AutomationSequence
{
    static void Describe(Type<BodilessSequence>& type)
    {
        type.Base<AutomationSequence>().Attribute(IdAttribute{"test.bodiless"});
    }
};

/// Does what the test has put into the world's Plan.
struct PlannedSequence : AutomationSequence
{
    struct Plan
    {
        float Wait = 0;
        // The default does nothing, so a plan that sets just a wait ends normally.
        std::function<void(AutomationSequence&)> Then = [](AutomationSequence&) {};
    };

    // Takes a copy, so a plan changed later does not affect a run that is already configured.
    void Configure() override { plan = World::Current().Get<Plan>(); }

    Routine Execute() override
    {
        // Without a wait the body never suspends, and the ending happens in the same step as the
        // start.
        if (plan.Wait > 0)
            co_await Time.WaitForSeconds(plan.Wait);
        plan.Then(*this);
    }

    static void Describe(Type<PlannedSequence>& type)
    {
        type.Base<AutomationSequence>().Attribute(IdAttribute{"test.planned"});
    }

private:
    Plan plan;
};

struct MenuScreen : CoreBaseScreen
{
};

struct Automation : ::testing::Test
{
    // One frame has to pass before the new run is read from the end of the list, and a body
    // without a wait may already have ended by then. The id must be a known one.
    AutomationSequence& Start(const std::string& id)
    {
        EXPECT_TRUE(Manager.ExecuteSequence(id));
        Game.RunFrames();
        return *Manager.ExecutedSequences.at(Manager.ExecutedSequences.size() - 1);
    }

    Json Ask(const std::string& command)
    {
        return Game.Engine().CommandManager->ExecuteCommandImmediately(command).Result.ToJson();
    }

    Testing::ScriptWorld Game{[](TypeRegistry& types) { types.Add<BodilessSequence, PlannedSequence, MenuScreen>(); }};
    AutomationManager& Manager = *Game.Engine().AutomationManager.As<AutomationManager>();
    PlannedSequence::Plan& Plan = Game.Get<PlannedSequence::Plan>();
};
using AutomationThreads = Automation;

TEST_F(Automation, SequencesAreKnownByTheirIds)
{
    EXPECT_THAT(Game.Logged(LogType::Log),
                Contains("[<color=#00FF00FF>automation-manager</color>]: Registered 2 automation sequences"));
    EXPECT_EQ(WriteJson(Ask("core.sequences.definitions")), R"([{"Id":"test.bodiless"},{"Id":"test.planned"}])");
    EXPECT_TRUE(Manager.IsSequenceRegistered("test.planned"));
    // The check for a registered id respects case, while starting a sequence does not; the run
    // keeps the name as it was asked for.
    EXPECT_FALSE(Manager.IsSequenceRegistered("TEST.planned"));

    Manager.ExecuteSequence("absent");
    Game.RunFrames();
    // An unknown id leaves no trace among the runs.
    EXPECT_EQ(WriteJson(Ask("core.sequences.runs")), "[]");
    EXPECT_TRUE(Ask("core.sequences.active").is_null());
    EXPECT_EQ(Start("TEST.planned").Name, "TEST.planned");
}

TEST_F(Automation, ARunIsReportedWhileItLastsAndAfterwards)
{
    Plan.Wait = 0.5f;
    const AutomationSequence& run = Start("test.planned");
    Json expected = ParseJson(R"({"Logs": ["Waiting for 0.5 seconds."], "Key": "", "Name": "test.planned", "Status": 1,
        "StatusText": "Running", "TimeStarted": 0, "RunningTime": 0, "InternalId": null})");
    // Key and start time differ from run to run, so they are filled in from the live objects. The
    // time goes through float and Value so that it becomes the same JSON number as in the answer.
    expected["Key"] = run.Key;
    expected["TimeStarted"] = Value(static_cast<float>(Game.GetClock().Time())).ToJson();
    EXPECT_EQ(Ask("core.sequences.active"), expected);

    Game.RunFor(1);
    EXPECT_EQ(run.Status, Passed);
    // The running time stops with the body at 0.5, although a whole second has gone by.
    EXPECT_NEAR(run.RunningTime, 0.5, 0.001);
    EXPECT_EQ(Manager.ActiveSequence, nullptr);
    EXPECT_EQ(Ask("core.sequences.runs").at(0).at("Logs").back(), "Sequence completed successfully");
}

TEST_F(Automation, ASecondStartCancelsTheFirstRun)
{
    // The line would be logged after 2 seconds; its absence after 3 shows that the cancelled body
    // was never resumed.
    Plan = {.Wait = 2, .Then = [](AutomationSequence& self) { self.Log("went on"); }};
    const AutomationSequence& first = Start("test.planned");
    const AutomationSequence& second = Start("test.bodiless");
    EXPECT_EQ(Manager.ActiveSequence.get(), &second);
    EXPECT_NE(first.Key, second.Key);

    Game.RunFor(3);
    EXPECT_EQ(first.Status, Canceled);
    EXPECT_THAT(first.Logs, ElementsAre("Waiting for 2 seconds.", "Sequence cancelled"));
    EXPECT_EQ(second.Status, Passed);
    EXPECT_NEAR(second.RunningTime, Testing::TestWorld::FrameTime, 0.001);
}

TEST_F(Automation, HoweverAndWheneverABodyEndsItIsNoLongerActive)
{
    // Fail both marks the run and throws. Left alone, the exception is reported as an error;
    // caught inside the body, it leaves the run failed but nothing to report. Terminating counts
    // as cancelled and reports nothing either.
    const struct
    {
        void (*Ending)(AutomationSequence&);
        AutomationSequence::SequenceStatus Status;
        std::string LastLine;
        std::vector<std::string> Errors;
    } cases[] = {
        {[](AutomationSequence&) {}, Passed, "Sequence completed successfully", {}},
        {[](AutomationSequence& self) { self.Fail("no door"); },
         Failed,
         "Sequence failed: no door",
         {"Exception: Sequence failed"}},
        {[](AutomationSequence&) { throw Exception("broken"); },
         Failed,
         "Sequence failed: broken",
         {"Exception: broken"}},
        {[](AutomationSequence& self) { EXPECT_ANY_THROW(self.Fail("caught")); },
         Failed,
         "Sequence failed: caught",
         {}},
        {[](AutomationSequence& self) { self.TerminateSequence(); }, Canceled, "Sequence cancelled", {}},
    };
    for (const auto& expected : cases)
    {
        // Without a wait the body ends during the frame in Start, and with one it ends later, in
        // RunFor. The wait adds a log line of its own, hence two lines instead of one.
        for (const float wait : {0.0f, 0.1f})
        {
            SCOPED_TRACE(expected.LastLine + " after " + std::to_string(wait));
            Plan = {wait, expected.Ending};
            const AutomationSequence& run = Start("test.planned");
            Game.RunFor(0.2);
            EXPECT_EQ(run.Status, expected.Status);
            EXPECT_EQ(run.Logs.size(), wait > 0 ? 2u : 1u);
            EXPECT_EQ(run.Logs.back(), expected.LastLine);
            EXPECT_NEAR(run.RunningTime, wait, 0.001);
            EXPECT_EQ(Manager.ActiveSequence, nullptr);
            EXPECT_EQ(Game.TakeErrors(), expected.Errors);
        }
    }
}

TEST_F(Automation, AScriptSequenceSeesTheActiveScreenAndEndsAtItsOwnYield)
{
    // Asking with nil or with no argument is true while no screen is active. The loop has no yield
    // of its own, yet frames must go on, so the script has to be suspended while it waits. The
    // last log gives False because 'menu' does not match 'Menu' and a screen is active by then.
    Manager.ExecuteScriptSequence(R"(
        function sequence(number)
            engine.log(number)
            engine.log(ui.IsScreenActive(nil))
            while not ui.isScreenActive('Menu') do end
            engine.log(ui.IsScreenActive('menu') or ui.IsScreenActive())
            coroutine.yield()
            engine.log('too far')
        end)");
    // This script fails for lack of the expected function and must not disturb the one already
    // waiting.
    Manager.ExecuteScriptSequence("function other() end");
    Game.RunFor(0.5);
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("8", "True"));
    EXPECT_THAT(Game.TakeErrors(), ElementsAre(HasSubstr("no function 'sequence'")));

    Game.Spawn<RectTransform>("Menu")->GetObject().AddComponent<MenuScreen>();
    // The screen was added after the scene had started, so it is registered before it is shown.
    Game.The<ScreenManager>().RegisterScreens();
    Game.The<ScreenManager>().Show<MenuScreen>();
    Game.RunFor(0.5);
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("8", "True", "False"));
    // Script sequences do not appear in the list of executed runs.
    EXPECT_THAT(Manager.ExecutedSequences, IsEmpty());
}

TEST_F(AutomationThreads, AnotherThreadStartsAndReadsRunsThroughChangesOfScene)
{
    constexpr int WantedReports = 200;
    Plan.Wait = 1;
    std::atomic<int> reports = 0;
    // Both are shared objects that outlast a scene; the client asks them anew for the current
    // launcher and commands in each round, and gets null when there is none.
    const auto launchers = Game.GetShared<SequenceLauncher::Slot>();
    const auto services = Game.GetShared<SharedServices>();
    std::atomic<bool> isAnswered = true;
    std::jthread client(
        [&](const std::stop_token& stop)
        {
            while (!stop.stop_requested())
            {
                const auto launcher = launchers->Get();
                const auto commands = services->Commands.Get();
                // The exchange has to come last: it claims the flag, and if a later check then
                // failed, no request would follow to set it again and the client would wait for
                // ever.
                if (!launcher || !commands || !commands->IsCommandRegistered("core.sequences.runs") ||
                    !isAnswered.exchange(false))
                {
                    std::this_thread::yield();
                    continue;
                }
                Log::Guard([&] { launcher->ExecuteSequence("test.planned"); });
                // An answer with at least one run counts as a report. The flag is set again after
                // success and failure alike, so one request at a time is open.
                commands->ExecuteCommand("core.sequences.runs")
                    .Then([&](const Value& runs) { reports += runs.ToJson().empty() ? 0 : 1; })
                    .Catch([](const std::exception_ptr&) {})
                    .Then([&] { isAnswered = true; });
            }
        });
    // The scene is replaced at the start and again after every 10 or more further reports, so 200
    // reports span up to 20 changes.
    for (int nextChange = 0; reports < WantedReports; Game.RunFrames())
    {
        if (reports < nextChange)
            continue;
        nextChange = reports + 10;
        Game.LoadWithKernel();
    }
    // Assigning an empty jthread requests a stop and joins the old thread, so the client is gone
    // before the game quits.
    client = {};
    Game.Quit();

    // A request may fall between two scenes.
    EXPECT_THAT(Game.TakeErrors(),
                ::testing::Each(::testing::AnyOf(HasSubstr("No scene is there"), HasSubstr("not found"))));
    EXPECT_EQ(launchers->Get(), nullptr);
}

} // namespace
} // namespace Quor
