/*
 * Checks how plain services and scene components attach to the kernel: injection, logging, the
 * message bus, scheduled tasks, commands and pooled instances. Several tests start with a world
 * that has not booted, because objects made before the kernel exists follow a different path and
 * have to be set up by hand later. The small types below describe their injected field to the type
 * registry, so a filled or empty Logs pointer shows whether injection took place.
 */
#include "kernel/commands/command_manager.hpp"
#include "kernel/logging/logger.hpp"
#include "kernel/pooling/pooled_object.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsSupersetOf, testing::Not,
    testing::StartsWith;
using Testing::KernelWorld;

struct Courier : CoreBase
{
    using CoreBase::CoreBase;
    // The tag is put before each logged line, so logging 12 gives "courier: 12".
    std::string LogTag() const override { return "courier"; }

    std::shared_ptr<Logger> Logs;

    static void Describe(Type<Courier>& type)
    {
        type.Base<CoreBase>().Field("Logs", &Courier::Logs, InjectAttribute{});
    }
};

// The using declaration makes ScheduleBehaviourTask callable from the tests.
struct Worker : CoreBaseBehaviour
{
    using CoreBaseBehaviour::ScheduleBehaviourTask;

    std::shared_ptr<Logger> Logs;

    static void Describe(Type<Worker>& type)
    {
        type.Base<CoreBaseBehaviour>().Field("Logs", &Worker::Logs, InjectAttribute{});
    }
};

// Overrides OnCreate without calling the base, which leaves the component without its engine
// setup.
struct Forgetful : CoreBaseBehaviour
{
    void OnCreate() override {}
};

TEST(CoreBase, MadeBeforeTheKernelItIsSilentAndEmptyUntilInjectedByHand)
{
    KernelWorld world({.Boots = false});
    // Booting the kernel afterwards does not reach back to an object that already exists: its log
    // line is lost, its publication reaches nobody and Logs stays null until Inject is called.
    const auto early = Make<Courier>();
    world.Boot();

    early->Log("unheard");
    EXPECT_EQ(early->Publish("anything"), 0);
    EXPECT_FALSE(early->Logs);
    // Passing false skips injection even though the kernel is running by now.
    EXPECT_FALSE(Make<Courier>(false)->Logs);
    early->Inject();
    EXPECT_EQ(early->Logs, world.Kernel()->Logger());

    Make<Courier>()->Log(12);
    EXPECT_THAT(world.Logged(LogType::Log), AllOf(Contains("courier: 12"), Not(Contains(HasSubstr("unheard")))));
}

TEST(CoreBase, ServicesAndComponentsTalkOverTheBusUntilTheyUnsubscribeOrEnd)
{
    KernelWorld world;
    auto courier = Make<Courier>();
    const auto worker = world.Spawn<Worker>();
    std::string heard;
    courier->Subscribe<int>("parcel", [&heard](int weight) { heard += std::to_string(weight); });
    worker->Subscribe<int, std::string>("parcel", [&heard](int, const std::string& name) { heard += name; });

    // Publish returns the number of handlers reached. The courier's handler declares only the
    // weight and still receives a message that carries a name too, so the two together write
    // "3pears".
    EXPECT_EQ(worker->Publish("parcel", 3, "pears"), 2);
    EXPECT_EQ(heard, "3pears");
    worker->Unsubscribe("parcel");
    EXPECT_EQ(courier->Publish("parcel", 4), 1);
    // Destroying the courier ends its subscription, which leaves nobody listening.
    courier.reset();
    EXPECT_EQ(worker->Publish("parcel", 5), 0);
}

TEST(CoreBaseBehaviour, CreatedBeforeTheKernelItSaysSoOnceAndCanBeSetUpLater)
{
    KernelWorld world({.Boots = false});
    const auto worker = world.Spawn<Worker>("Early");
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("BaseEngine in Awake is not yet initialized for 'Early'. Make sure all Awake methods "
                            "inherited from CoreBaseBehaviour have override and base.Awake(). Also CoreStartup derived "
                            "classes need to have override Awake and base.Awake()"));
    // Scheduling has to hand back a result and throws without an engine, while registering a
    // command only logs an error that names the command.
    EXPECT_THROW(worker->ScheduleBehaviourTask([] {}, 1), InvalidOperationException);
    worker->RegisterCommand("too.soon", [] {});
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("too.soon")));

    world.Boot();
    world.RunFrames();
    // Neither the boot nor a frame repairs a component created too early; the explicit
    // InternalInitialize does.
    EXPECT_FALSE(worker->Logs);
    worker->InternalInitialize();
    EXPECT_TRUE(worker->Logs);
}

TEST(CoreBaseBehaviour, AHookThatForgetsItsBaseIsReportedAtTheFirstFrame)
{
    KernelWorld world;
    world.Spawn<Forgetful>("Sloppy");
    world.RunFrames();
    // The omission in OnCreate surfaces at the first frame, which is why the message speaks of
    // Start rather than Awake.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(StartsWith("BaseEngine in Start is not yet initialized for 'Sloppy'")));
}

TEST(CoreBaseBehaviour, TracesItsHooksOnRequest)
{
    KernelWorld world;
    world.Spawn<Worker>();
    world.RunFrames();
    EXPECT_THAT(world.Logged(LogType::Log), Not(Contains(HasSubstr("::"))));

    world.Configure([](auto& configuration) { configuration.Analyzer.TraceFlow = true; });
    // The setting is changed first and the kernel's scene loaded again afterwards, and only then
    // is the worker spawned whose hooks are expected in the log.
    world.LoadWithKernel();
    world.Spawn<Worker>();
    world.RunFrames();
    EXPECT_THAT(world.Logged(LogType::Log), IsSupersetOf({"Worker::Awake", "Worker::Start"}));
}

TEST(CoreBaseBehaviour, ItsTasksRestWhileItIsInactive)
{
    KernelWorld world;
    const auto worker = world.Spawn<Worker>();
    const auto bystander = world.Spawn<Worker>();
    int own = 0;
    int unmarked = 0;
    // With a delay of 0 a task runs on every frame. The worker's own task pauses for the three
    // hidden frames and runs on the two after Display, giving 2. The bystander is never shown
    // again, yet its task was added directly to the scheduler and takes no notice of that, giving
    // 5.
    worker->ScheduleBehaviourTask([&own] { ++own; }, 0);
    bystander->Scheduler()->AddTask(
        bystander, [&unmarked] { ++unmarked; }, 0);

    CoreBaseBehaviour::Hide(worker);
    CoreBaseBehaviour::Hide(bystander);
    world.RunFrames(3);
    CoreBaseBehaviour::Display(worker);
    world.RunFrames(2);

    EXPECT_EQ(own, 2);
    EXPECT_EQ(unmarked, 5);
}

TEST(CoreBaseBehaviour, RegistersCommandsWithTheirFlags)
{
    KernelWorld world;
    const auto worker = world.Spawn<Worker>();
    worker->RegisterCommand(
        "add", [](Value a, Value b) { return a.As<int>() + b.As<int>(); }, "maths", "Adds", true);
    // Commands for objects are marked as class commands. Whether a command returns a promised
    // object follows from the return type of its function, so "ask" has that flag and "poke" does
    // not.
    worker->RegisterObjectCommand("poke", [](const Value&) {});
    worker->RegisterObjectCommand("ask", [](const Value&) { return Promise<Value>(); });

    const auto manager = world.Engine().CommandManager;
    const auto commands = manager->CommandsCache();
    const auto flagsOf = [&commands](const std::string& id)
    {
        const ICommand& command = *commands.At(id);
        // The order of the flags here is the order in which the expectations below list them.
        return std::array{command.RequiresMainThread, command.IsClass, command.ReturnsPromisedObject};
    };
    EXPECT_THAT(flagsOf("add"), ElementsAre(true, false, false));
    EXPECT_THAT(flagsOf("poke"), ElementsAre(false, true, false));
    EXPECT_THAT(flagsOf("ask"), ElementsAre(false, true, true));
    EXPECT_EQ(commands.At("add")->Category, "maths");
    EXPECT_EQ(commands.At("add")->Description, "Adds");
    EXPECT_EQ(commands.At("poke")->Category, std::nullopt);
    EXPECT_EQ(manager->ExecuteCommandImmediately("add", {2, 3}).Result.As<int>(), 5);
}

TEST(CoreBaseBehaviour, InstantiatesThroughTheKernelsPools)
{
    KernelWorld world;
    world.AddFile("resources/Coin.json", R"({"Name": "Coin"})");
    const auto worker = world.Spawn<Worker>();
    SceneObject* parent = &worker->GetObject();

    const auto coin = worker->InstantiatePooled("Coin", parent);
    // Deactivating the coin makes it available to the pool again, so the next request returns the
    // very same object, moved to the position asked for.
    coin->SetIsActive(false);
    EXPECT_EQ(worker->InstantiatePooled("Coin", Vector3{1, 2, 0}, Quaternion{}), coin);
    EXPECT_EQ(coin->GetTransform().Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(worker->InstantiatePooled(*coin, parent)->GetObject().Parent(), parent);
    EXPECT_EQ(worker->InstantiatePooledCopy(coin->GetObject(), parent)->GetObject().Parent(), parent);
}

} // namespace
} // namespace Quor
