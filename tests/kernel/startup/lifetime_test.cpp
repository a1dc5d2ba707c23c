// Every scene rebuilds the kernel. These tests hold it to leaving nothing behind, and to being safe for other threads.
#include "foundation/random/random_generator.hpp"
#include "kernel/commands/command_manager.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/facade/shared_services.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/logging/logger.hpp"
#include "kernel/logging/versioning_service.hpp"
#include "kernel/messaging/pub_sub_monitor.hpp"
#include "kernel/messaging/publisher.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>
#include <malloc.h>

#include <future>

namespace Quor
{
namespace
{

using testing::Each, testing::HasSubstr;
using Testing::KernelWorld;

/// A service that holds on to as much of the kernel as it can.
struct Clinger : CoreBase
{
    std::shared_ptr<Quor::BaseEngine> Kernel;
    std::shared_ptr<Quor::Publisher> Bus;
    std::shared_ptr<IRandomGenerator> Dice;
    Ref<VessaService> Facade;

    static void Describe(Type<Clinger>& type)
    {
        type.Base<CoreBase>()
            .Field("Kernel", &Clinger::Kernel, InjectAttribute{})
            .Field("Bus", &Clinger::Bus, InjectAttribute{})
            .Field("Dice", &Clinger::Dice, InjectAttribute{})
            .Field("Facade", &Clinger::Facade, InjectAttribute{});
    }
};

/// How often each kind of deferred work has run in this world.
struct Calls
{
    int Messages = 0;
    int Tasks = 0;
    int Delays = 0;
    // Atomic because the visitor threads of the last test run "tenant.call" themselves. The other
    // counters are plain, so their work has to stay on the main thread.
    std::atomic<int> Commands = 0;
};

/// Leaves work of every kind with the kernel, all of which touches its own members.
struct Tenant : CoreBaseBehaviour
{
    std::shared_ptr<Clinger> Service;
    Calls* Count = nullptr;

    void OnCreate() override
    {
        CoreBaseBehaviour::OnCreate();
        Count = &GetWorld().Get<Calls>();
        // The callbacks capture a bare this. One that ran after the tenant's end would read Count
        // from freed memory, so the kernel has to drop them with their owner.
        Subscribe("knock", [this] { ++Count->Messages; });
        ScheduleBehaviourTask([this] { ++Count->Tasks; }, 0);
        Invoke([this] { ++Count->Delays; }, 1);
        RegisterCommand("tenant.call", [this] { return ++Count->Commands; });
        // With the last argument true the command is not run inside ExecuteCommand but waits its
        // turn, which leaves time to destroy its owner in between.
        RegisterCommand(
            "tenant.visit", [this] { return ++Count->Commands; }, {}, {}, true);
    }

    static void Describe(Type<Tenant>& type)
    {
        type.Base<CoreBaseBehaviour>().Field("Service", &Tenant::Service, InjectAttribute{});
    }
};

constexpr std::string_view TenantScene = R"([{"Name": "Tenant", "Components": {"Tenant": {}}}])";

void AddTenant(TypeRegistry& types)
{
    types.Add<Tenant>();
}

// Weak pointers to const void can watch parts of different types in one map without keeping them
// alive. The keys serve only to name a survivor in a failure message.
std::map<std::string, std::weak_ptr<const void>> WatchKernel(KernelWorld& world)
{
    const auto kernel = world.Kernel();
    return {{"configuration", kernel->Configuration()},
            {"analyzer", kernel->Analyzer()},
            {"container", kernel->Container()},
            {"injector", kernel->Resolver()},
            {"reflection cache", kernel->ReflectionCache()},
            {"binding resolver", kernel->BindingResolver()},
            {"bus", kernel->Publisher()},
            {"scheduler", kernel->Scheduler()},
            {"logger", kernel->Logger()},
            {"pools", kernel->PoolingManager()},
            {"topic monitor", world.Resolve<PubSubMonitor>()},
            {"versioning", world.Engine().VersioningService},
            {"command table", world.Engine().CommandManager->Table()},
            {"queue", kernel->Vessa()->Queue()},
            {"service", world.The<Tenant>().Service}};
}

TEST(KernelLifetime, NothingOfAKernelOutlivesTheNextStartUpOrTheWorld)
{
    std::map<std::string, std::weak_ptr<const void>> last;
    {
        KernelWorld world({.Types = AddTenant, .Boots = false});
        for (int scene = 0; scene < 3; ++scene)
        {
            world.LoadWithKernel(TenantScene);
            world.RunFor(0.3);
            // Empty in scene 0, so nothing is checked there; scene 1 checks what was watched in
            // scene 0, and scene 2 what was watched in scene 1. The check has to come before
            // WatchKernel replaces the pointers.
            for (const auto& [name, part] : last)
                EXPECT_TRUE(part.expired()) << name << " in scene " << scene;
            last = WatchKernel(world);
        }
        last["kernel"] = world.Kernel();
    }
    for (const auto& [name, part] : last)
        EXPECT_TRUE(part.expired()) << name << " after the world";
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Sanitizers bring their own allocator, so the C library's figures would not show what the program
// holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::int64_t HeapBytes()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

TEST(KernelLifetime, TwoHundredRebuildsLeaveMemoryFlat)
{
    // A plain world, since a test world keeps every line of its log.
    const Testing::TempFolder content;
    content.Write("scenes/Level.json", R"({"Objects": [{"Components": {"CoreStartup": {}, "CoreEngine": {}}},
                                                       {"Components": {"Tenant": {}}}]})");
    TypeRegistry types;
    RegisterKernelTypes(types);
    AddTenant(types);
    World world({.ContentFolders = {content.Path()}, .PrintsLog = false}, std::move(types));

    const auto rebuild = [&world](int times)
    {
        for (int i = 0; i < times; ++i)
        {
            world.Scenes().LoadNow("Level");
            world.Step(0.12);
            CoreEngine::Instance()->Publish("knock");
        }
        return HeapBytes();
    };
    // The first 20 rebuilds fill caches and make one-time allocations, which must not count as
    // growth.
    const std::int64_t warm = rebuild(20);
    const std::int64_t after = rebuild(200);

    // One message for each of the 20 + 200 rebuilds. A higher count would mean that tenants of
    // earlier scenes still hear the bus; a lower one, that some scene had no working tenant and
    // the memory figure proves little.
    EXPECT_EQ(world.Get<Calls>().Messages, 220);
    // The allocator's own caches move by a few blocks. The smallest leak in each rebuild would come to more.
    constexpr std::int64_t SmallestBlock = 24;
    // The limit is 4800 bytes. Losing a single 24-byte block per rebuild would reach it and fail.
    EXPECT_LT(after - warm, 200 * SmallestBlock);
}

TEST(KernelLifetime, WorkWhoseOwnerIsGoneIsNeverCalled)
{
    KernelWorld world;
    const auto tenant = world.Spawn<Tenant>();
    const auto commands = world.Engine().CommandManager->Table();
    const Calls& calls = world.Get<Calls>();
    world.RunFrames();
    world.Engine().Publish("knock");
    commands->ExecuteCommand("tenant.call", {});
    // Shows that each path works while the owner lives; without this, the unchanged counts below
    // would prove nothing.
    ASSERT_THAT((std::array{calls.Messages, calls.Tasks, calls.Commands.load()}), Each(1));

    const auto queued = commands->ExecuteCommand("tenant.visit", {});
    tenant->GetObject().DestroyImmediate();
    world.Engine().Publish("knock");
    commands->ExecuteCommand("tenant.call", {});
    // Runs well past the delay of 1, so a surviving delayed call would show up in Delays.
    world.RunFor(2);

    EXPECT_THAT((std::array{calls.Messages, calls.Tasks, calls.Commands.load()}), Each(1));
    EXPECT_EQ(calls.Delays, 0);
    EXPECT_EQ(queued.CurState(), PromiseState::Rejected);
    EXPECT_THAT(world.TakeErrors(), Each(HasSubstr("not found")));
}

struct SlowAnswerer : CoreBaseBehaviour
{
    // Its characters lie in a separate heap block, so a read after the owner's end would touch
    // freed memory instead of finding the text intact by luck.
    std::string Answer = "a text too long to fit inside the string itself";
};

TEST(KernelLifetimeThreads, ACommandRunningOnAnotherThreadSurvivesASceneChange)
{
    KernelWorld world;
    std::promise<void> started;
    std::promise<void> sceneChanged;
    const auto owner = world.Spawn<SlowAnswerer>();
    // self is a copy of the pointer, since owner already reads as empty when the command resumes.
    // The promises are captured by reference and stay valid because the test waits for the answer
    // before it returns.
    owner->RegisterCommand("slow",
                           [&, self = owner.Get()]
                           {
                               started.set_value();
                               sceneChanged.get_future().wait();
                               return self->Answer;
                           });

    // launch::async forces a real thread; a deferred call would start only at answer.get(), and
    // the wait for started would never end. The thread holds the command table by its own pointer,
    // apart from the engine that the scene change replaces.
    auto answer = std::async(std::launch::async, [commands = world.Engine().CommandManager->Table()]
                             { return commands->ExecuteCommandImmediately("slow", {}).Result.ToString(); });
    started.get_future().wait();
    world.LoadWithKernel();
    world.RunFrames(2);
    // EXPECT and not ASSERT: an early return would wait in the future's destructor for a command
    // that is itself still waiting for sceneChanged.
    EXPECT_FALSE(owner);
    sceneChanged.set_value();

    EXPECT_EQ(answer.get(), "a text too long to fit inside the string itself");
}

struct Witness : CoreBase
{
    std::thread::id* EndedOn = nullptr;

    ~Witness() override { *EndedOn = std::this_thread::get_id(); }
};

TEST(KernelLifetimeThreads, ServicesEndOnTheMainThreadWhoeverHeldTheirInjectorLast)
{
    // Declared before the world so that it is still there for a Witness that ends with the world.
    // A fresh id equals that of no running thread, so the test fails if the Witness is still alive
    // at the check.
    std::thread::id endedOn;
    KernelWorld world;
    world.Resolve<Witness>()->EndedOn = &endedOn;
    auto injector = world.Kernel()->Resolver();
    world.LoadWithKernel();

    // Joined at once, so nothing done on that thread can race with the read of endedOn. The frames
    // that follow give the main thread its chance to end the services.
    std::thread([&injector] { injector.reset(); }).join();
    world.RunFrames();

    EXPECT_EQ(endedOn, std::this_thread::get_id());
}

struct Errand : CoreBase
{
    std::shared_ptr<Logger> Logs;

    static void Describe(Type<Errand>& type) { type.Base<CoreBase>().Field("Logs", &Errand::Logs, InjectAttribute{}); }
};

TEST(KernelLifetimeThreads, OtherThreadsUseTheKernelWhileItIsRebuilt)
{
    KernelWorld world({.Types = AddTenant});
    const auto shared = world.GetShared<SharedServices>();
    std::atomic<int> rounds = 0;
    const auto visit = [&](const std::stop_token& stop)
    {
        while (!stop.stop_requested())
        {
            const auto kernel = BaseEngine::Instance();
            EXPECT_FALSE(kernel->Configuration()->WebServer.Listening);
            kernel->Analyzer()->SetValue("visitor", rounds.load());
            const auto errand = Make<Errand>();
            EXPECT_TRUE(errand->Logs);
            errand->Log("on an errand");
            if (const auto commands = shared->Commands.Get())
            {
                commands->ExecuteCommandImmediately("tenant.call", {});
                commands->ExecuteCommandImmediately("analyzer.fetch", {});
            }
            // Publishing is handed to the main thread, where Messages, a plain int, is counted.
            CoreEngine::RunOnMainThread([] { CoreEngine::Instance()->Publish("knock"); });
            ++rounds;
            rounds.notify_one();
        }
    };

    {
        // At the end of this block the jthreads request a stop and join, so the counters are read
        // below with no visitor left running.
        const std::jthread first(visit);
        const std::jthread second(visit);
        for (int scene = 0; scene < 200; ++scene)
        {
            world.LoadWithKernel(TenantScene);
            // Reads the current count and sleeps until it differs, so at least one visit finishes
            // in each of the 200 scenes. Only the main thread waits, which is why notify_one is
            // enough.
            rounds.wait(rounds);
            world.RunFrames();
        }
    }

    EXPECT_GT(world.Get<Calls>().Messages, 0);
    EXPECT_GT(world.Get<Calls>().Commands, 0);
    // A call that finds its command just as the scene ends is refused; nothing else may go wrong.
    EXPECT_THAT(world.TakeErrors(), Each(HasSubstr("has been destroyed")));
}

} // namespace
} // namespace Quor
