/*
 * Checks how commands are registered by an owner, looked up by id and run at once, in a later
 * frame, after a delay or from other threads. The fixture keeps one world with its command manager
 * and an owner for the commands; the thread tests build their own worlds and reach the commands
 * through the table in the shared services. Results come back as promises, which OutcomeOf turns
 * into text, or as triggers to be consumed. Queued commands need a frame to run, so the tests call
 * RunFrames before they look.
 */
#include "engine/types/serialization.hpp"
#include "kernel/commands/command_manager.hpp"
#include "kernel/facade/shared_services.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace Quor
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// The JSON of what the promise has resolved with, the message it was rejected with, or "pending".
template <class T>
std::string OutcomeOf(const IPromise<T>& promise)
{
    // Shared with both callbacks, since a pending promise may call them long after this function
    // has returned. The result is a snapshot: ask again after the promise has settled.
    const auto outcome = std::make_shared<std::string>("pending");
    promise.Then([outcome](const T& value) { *outcome = Serialize(value); },
                 [outcome](const std::exception_ptr& error) { *outcome = MessageOf(error); });
    return *outcome;
}

class Commands : public testing::Test
{
protected:
    Testing::KernelWorld world;
    Ref<CommandManager> manager = world.Engine().CommandManager;
    Ref<CoreBaseBehaviour> owner = world.Spawn<CoreBaseBehaviour>("Owner");
};

TEST_F(Commands, TheListingGroupsEveryCommandByCategory)
{
    world.RunFrames();
    EXPECT_THAT(world.Logged(LogType::Log),
                Contains("[<color=#00FFFFFF>command-manager</color>]: Registered 2 commands"));
    // A null category and an empty one make separate groups, though both carry the same
    // description.
    EXPECT_EQ(manager->ExecuteCommandImmediately("core.commands.list").Result.ToJson(), ParseJson(R"([
        {"Category": "uncategorized", "Description": "Uncategorized commands", "Commands": [
            {"Id": "api.system.logs", "Description": null, "Category": null},
            {"Id": "", "Description": null, "Category": null},
            {"Id": "analyzer.fetch", "Description": null, "Category": null},
            {"Id": "analyzer.logs.fetch", "Description": null, "Category": null}]},
        {"Category": "", "Description": "Uncategorized commands", "Commands": [
            {"Id": "analyzer.projectInfo", "Description": "", "Category": ""},
            {"Id": "analyzer.dump", "Description": "", "Category": ""}]},
        {"Category": "core", "Description": "Core commands", "Commands": [
            {"Id": "core.commands.list", "Description": "Retrieves the list of all registered commands",
             "Category": "core"}]}])"));
}

TEST_F(Commands, AManagerInTheSceneTakesCommandsBeforeItsOwnCreation)
{
    world.LoadWithKernel(R"([{"Name": "Placed", "Components": {"CommandManager": {}}}])");
    // The load brings a new kernel, so the manager that the fixture fetched is no longer the one
    // to ask.
    manager = world.Engine().CommandManager;
    EXPECT_EQ(manager->Name(), "Placed");
    EXPECT_TRUE(manager->IsCommandRegistered("analyzer.fetch"));
    EXPECT_TRUE(manager->IsCommandRegistered("api.system.logs"));
    EXPECT_EQ(world.Get<SharedServices>().Commands.Get(), manager->Table());
}

TEST_F(Commands, LookupAndArguments)
{
    owner->RegisterCommand("add",
                           [](const Value& left, const Value& right) { return left.As<int>() + right.As<int>(); });
    owner->RegisterCommand("add", [] { return "second registration"; });

    // The first registration of an id wins. Spare arguments are ignored, and missing ones give
    // null, not an exception. A registered id must match in case, but "API.System.Logs" runs even
    // so, although it does not count as registered below.
    const std::tuple<std::string, CommandParameters, std::string> cases[] = {
        {"add", {1, 2}, "3"},
        {"add", {1, 2, "spare"}, "3"},
        {"add", {1}, "null"},
        {"ADD", {1, 2}, "Command ADD not found"},
        {"API.System.Logs", {}, R"(["First log","Second log"])"},
        {"", {}, "null"},
    };
    for (const auto& [id, parameters, expected] : cases)
        EXPECT_EQ(OutcomeOf(manager->ExecuteCommand(id, parameters)), expected) << id;

    EXPECT_FALSE(manager->IsCommandRegistered("API.System.Logs"));
    EXPECT_FALSE(manager->ExecuteCommandImmediately("ADD").TriggerId);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(EndsWith("command-manager</color>]: Command ADD not found")));
}

TEST_F(Commands, AnExceptionRejectsThePromiseOrIsLogged)
{
    owner->RegisterCommand("here", [] { throw InvalidOperationException("broken"); });
    // The last argument queues the command for a coming frame, whereas "here" runs within the
    // call.
    owner->RegisterCommand(
        "queued", [] { throw InvalidOperationException("broken"); }, {}, {}, true);

    EXPECT_EQ(OutcomeOf(manager->ExecuteCommandWithContext({}, "here")), "broken");
    const auto queued = manager->ExecuteCommandWithContext({}, "queued");
    EXPECT_EQ(OutcomeOf(queued), "pending");
    world.RunFrames();
    EXPECT_EQ(OutcomeOf(queued), "broken");

    // The immediate call does not wait for a frame even for a queued command. It has no promise to
    // reject, so the exception goes to the log; a trigger is still given, and the result is empty.
    const ImmediateExecution execution = manager->ExecuteCommandImmediately("queued");
    EXPECT_TRUE(execution.TriggerId);
    EXPECT_TRUE(execution.Result.IsEmpty());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Commands, APromisedCommandFiresItsTriggerWhenItResolves)
{
    // The lambda's copy shares its state with this promise, so resolving it here settles the runs
    // that returned it.
    const Promise<Value> arrival;
    owner->RegisterObjectCommand(
        "walk", [arrival](const Value&) { return arrival; }, {}, {}, true);
    const std::string first = *manager->ExecuteCommandImmediately("walk", {"hero"}).TriggerId;
    const std::string second = *manager->ExecuteCommandImmediately("walk", {"hero"}).TriggerId;
    const auto awaited = manager->ExecuteCommand("walk", {"hero"});
    // The awaited call is queued and returns the promise only once a frame has run.
    world.RunFrames();
    EXPECT_FALSE(manager->TryConsumeCommandTrigger(first));
    EXPECT_EQ(OutcomeOf(awaited), "pending");

    arrival.Resolve("there");
    EXPECT_EQ(OutcomeOf(awaited), R"("there")");
    // One trigger for each of the three calls, ExecuteCommand's included. A trigger can be
    // consumed once, and not before the promise has resolved.
    EXPECT_EQ(manager->CommandTriggers().size(), 3u);
    EXPECT_TRUE(manager->TryConsumeCommandTrigger(first));
    EXPECT_FALSE(manager->TryConsumeCommandTrigger(first));
    EXPECT_TRUE(manager->TryConsumeCommandTrigger(second));
}

TEST_F(Commands, ADelayedCommandWaitsForGameTime)
{
    int runs = 0;
    owner->RegisterCommand("count", [&] { ++runs; });
    manager->ExecuteCommandDelayed("count", 0.5f);
    world.RunFor(0.4);
    EXPECT_EQ(runs, 0);
    world.RunFor(0.2);
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(world.Logged(LogType::Log), Contains("Executing command count with 0.5 delay."));
}

TEST_F(Commands, ACommandEndsWithItsOwnerAndFreesItsId)
{
    owner->RegisterCommand(
        "mine", [] { FAIL() << "ran without its owner"; }, {}, {}, true);
    // Still waiting for its frame when the owner is destroyed, so it is rejected instead of run.
    const auto queued = manager->ExecuteCommand("mine");
    owner->DestroyImmediate();
    world.RunFrames();
    EXPECT_THAT(OutcomeOf(queued), HasSubstr("has been destroyed"));
    EXPECT_FALSE(manager->IsCommandRegistered("mine"));

    world.Spawn<CoreBaseBehaviour>()->RegisterCommand("mine", [] { return 2; });
    // The context is handed back beside the result, as Item2.
    EXPECT_EQ(OutcomeOf(manager->ExecuteCommandWithContext("request", "mine")), R"({"Item1":2,"Item2":"request"})");
}

TEST_F(Commands, AQueuedCommandIsRejectedWhenItsSceneEnds)
{
    const auto queued = manager->ExecuteCommandWithContext({}, "analyzer.projectInfo");
    world.LoadWithKernel();
    EXPECT_THAT(OutcomeOf(queued), HasSubstr("scene ended"));
}

TEST(CommandThreads, ACommandIsFoundHoweverSmallOrBusyItsPool)
{
    constexpr int callers = 5;
    for (const int poolSize : {0, 2})
    {
        Testing::KernelWorld world(
            {.Configure = [=](FrameworkConfiguration& c) { c.Commands.DefaultCacheSize = poolSize; }});
        // The command returns only when all five callers are inside it at once, more than either
        // pool size. If one of them did not find it, the others would wait forever.
        std::latch together(callers);
        world.Engine().RegisterCommand("meet", [&] { together.arrive_and_wait(); });

        const auto table = world.Get<SharedServices>().Commands.Get();
        std::vector<std::future<std::string>> calls;
        for (int caller = 0; caller < callers; ++caller)
            calls.push_back(std::async(std::launch::async, [&] { return OutcomeOf(table->ExecuteCommand("meet")); }));
        for (auto& call : calls)
            EXPECT_EQ(call.get(), "null");
    }
}

struct Oracle : CoreBaseBehaviour
{
    // Too long for a string's inner buffer, so the text lies on the heap and dies with the Oracle.
    std::string Answer = std::string(64, 'a');
    // Must be set before the Oracle is destroyed, as the destructor writes through it. The
    // variable it points to has to outlive the world.
    std::optional<std::thread::id>* DestructedOn = nullptr;

    ~Oracle() override { *DestructedOn = std::this_thread::get_id(); }
};

TEST(CommandThreads, ARunningCommandSurvivesASceneChange)
{
    std::optional<std::thread::id> destructedOn;
    Testing::KernelWorld world;
    std::latch started(1);
    std::latch sceneChanged(1);
    Oracle& oracle = *world.Spawn<Oracle>();
    oracle.DestructedOn = &destructedOn;
    oracle.RegisterCommand("ask",
                           [&]
                           {
                               started.count_down();
                               sceneChanged.wait();
                               return oracle.Answer;
                           });

    auto answer = std::async(std::launch::async, [table = world.Get<SharedServices>().Commands.Get()]
                             { return table->ExecuteCommandImmediately("ask").Result; });
    // The scene may change only once the command is running; before that, the call might not find
    // it at all.
    started.wait();
    world.LoadWithKernel();
    world.RunFrames();
    // The Oracle must live on while its command runs. This check does not end the test when it
    // fails, so the latch below is still released; otherwise the worker would wait forever, and
    // the future's destructor with it.
    EXPECT_FALSE(destructedOn);
    sceneChanged.count_down();
    EXPECT_EQ(answer.get().ToString(), std::string(64, 'a'));

    world.RunFrames();
    // Destroyed in a frame of the main thread, not on the worker that finished the command.
    EXPECT_EQ(destructedOn, std::this_thread::get_id());
}

TEST(CommandThreads, EveryRequestIsAnsweredWhileKernelsComeAndGo)
{
    Testing::KernelWorld world;
    const auto shared = world.GetShared<SharedServices>();
    std::atomic<int> asked = 0;
    std::atomic<int> answered = 0;
    const auto ask = [&](const std::stop_token& stop, const char* id)
    {
        while (!stop.stop_requested())
        {
            const auto table = shared->Commands.Get();
            // There may be no table between two kernels. The limit on open requests keeps the
            // threads from piling up work faster than the frames answer it.
            if (!table || !table->IsCommandRegistered(id) || asked - answered > 20)
                continue;
            // Counted before the call, since the answer may come within it and must not overtake
            // the question.
            ++asked;
            table->ExecuteCommand(id).Then([](const Value& result) { result.ToJson(); }).Finally([&] { ++answered; });
        }
    };
    {
        const std::jthread reader(ask, "analyzer.fetch");
        const std::jthread queuer(ask, "analyzer.projectInfo");
        // At least 20 scenes, and as many more as it takes to reach 100 answers.
        for (int scene = 0; scene < 20 || answered < 100; ++scene)
        {
            world.LoadWithKernel();
            world.Engine().Subscribe("tick", [] {});
            world.Engine().Publish("tick");
            world.RunFrames(8);
        }
    }
    // The end of the block has stopped and joined both threads, so nothing more is asked. These
    // frames settle what is still queued, and then the counts must agree.
    world.RunFrames();
    EXPECT_EQ(answered, asked);
    // A command can vanish between the check for it and the call, so this error is allowed, and so
    // is an empty log.
    EXPECT_THAT(world.TakeErrors(), testing::Each(EndsWith("not found")));
}

} // namespace
} // namespace Quor
