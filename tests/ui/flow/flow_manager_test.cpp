/*
 * Follows an app flow from its wiring to its first scene: states are wired to scenes, the manager
 * starts with an entry point, and the state becomes active once its scene has loaded. Loading
 * takes frames, so the tests run the world between a call and its result. Failures are expected as
 * logged errors, not exceptions, and are read back from the world's log.
 */
#include "tests/foundation/promises/promise_probe.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "ui/flow/app_flow_core_startup.hpp"
#include "ui/flow/core_flow_state.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The id is the key under which a state is registered, while wiring and the active state go by its
// type.
struct Intro : CoreFlowState
{
    std::string Id() const override { return "intro"; }
};

struct Finale : CoreFlowState
{
    std::string Id() const override { return "finale"; }
};

// Wires two entry points and gives Intro a second scene on purpose. The test expects the first of
// each to win.
struct WiringStartup : AppFlowCoreStartup
{
    void ConfigureFlow(FlowManager& flow) override
    {
        flow.Wire<Intro>().WithScene("Intro").WithTransition<Finale>("skip").AsEntryPoint();
        flow.Wire<Finale>().WithScene("Finale").AsEntryPoint();
        flow.Wire<Intro>().WithScene("Ignored");
    }
};

TEST(AppFlow, StartsOnceWithTheSceneOfTheFirstEntryPoint)
{
    Testing::KernelWorld world({.Boots = false});
    world.AddFile("scenes/Intro.json", R"({"Objects": []})");
    world.Spawn<WiringStartup>();
    FlowManager& flow = FlowManager::Instance();

    flow.Start();
    // Start only begins the load. The state must not be active before its scene is there.
    EXPECT_EQ(flow.ActiveState, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return flow.ActiveState == &TypeOf<Intro>(); }));
    EXPECT_EQ(world.Scenes().Active().Name(), "Intro");
    EXPECT_THAT(world.Logged(LogType::Log), Contains("Starting with scene 'Intro'"));

    flow.Start();
    // A second start must not load the scene again while the flow is already running.
    EXPECT_FALSE(world.Scenes().IsLoading());
}

TEST(AppFlow, AStartThatFailsSaysSoAndLeavesNoStateActive)
{
    Testing::KernelWorld world;
    FlowManager& flow = FlowManager::Instance();
    FlowWiring& wiring = flow.Wire<Intro>().WithScene("Intro");
    flow.Start();
    EXPECT_THAT(world.TakeErrors(), ElementsAre("No entry point defined. Use .AsEntryPoint on only one state"));

    wiring.AsEntryPoint();
    flow.Start();
    // This error is there before any frame has run, because no scene file exists yet. The broken
    // file below is noticed only during loading, hence the frames.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Intro")));

    world.AddFile("scenes/Intro.json", "{ broken");
    flow.Start();
    world.RunFrames(10);
    EXPECT_THAT(world.TakeErrors(), Contains(HasSubstr("Intro.json")));
    // A failed load must not leave Intro marked as active.
    EXPECT_EQ(flow.ActiveState, nullptr);
}

TEST(AppFlow, SceneLoadsReportProgressAndShareOneProxy)
{
    Testing::KernelWorld world;
    world.AddFile("scenes/Intro.json", R"({"Objects": []})");
    FlowSceneManager scenes;
    for (int load = 0; load < 2; ++load)
    {
        // Reset in each round, so the second load has to report progress itself.
        float progress = 0;
        const IPromise<> loaded = scenes.LoadScene("Intro").Progress([&](float value) { progress = value; });
        ASSERT_TRUE(world.RunUntil([&] { return Testing::StateOf(loaded) == "resolved"; }));
        EXPECT_GT(progress, 0);
    }
    // Two loads must leave one proxy behind, so the second reuses the object made by the first.
    EXPECT_THAT(world.Scenes().FindComponents<CoreBaseBehaviour>(),
                ElementsAre(world.Scenes().Find("FlowSceneProxy")->GetComponent<CoreBaseBehaviour>()));
}

TEST(AppFlow, StatesRegisterOnceAndOnlyWiredOnesMayAskForATransition)
{
    Testing::KernelWorld world;
    FlowManager& flow = FlowManager::Instance();
    const Ref<Intro> first = world.Spawn<Intro>();
    flow.Register(first);
    flow.Register(world.Spawn<Intro>());
    flow.Register(nullptr);
    // The second Intro has the same id, so it is refused and the first stays in place.
    EXPECT_EQ(flow.States.At("intro").Get(), first.Get());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("State intro already registered."),
                                                "[<color=#FFEB04FF>flow-manager</color>]: Cannot register null state"));

    // Only Intro is wired. Its transition is therefore accepted and logged, while the same call on
    // Finale ends in an error.
    flow.Wire<Intro>();
    first->Transition("skip");
    world.Spawn<Finale>()->Transition("skip");
    EXPECT_THAT(world.Logged(LogType::Log), Contains("Will transition from state Intro on action skip"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre("Could not find state Finale"));
}

} // namespace
} // namespace Quor
