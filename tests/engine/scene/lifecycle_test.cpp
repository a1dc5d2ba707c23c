/*
 * Runs probes through loading, frames, scene changes and quitting, and compares the hooks they
 * write down with the expected order. A probe notes each hook before running a reaction planted
 * for it, and a reaction runs once, so a test can destroy, load or throw inside a chosen hook.
 * Taking the journal also empties it, which is why some tests take it merely to drop earlier
 * entries. A step of zero length runs a frame without a fixed tick.
 */
#include "tests/engine/scene/probe.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

using ::testing::Contains;
using Testing::EarlyProbe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Testing::Probe;
using Testing::ProbeWorld;

TEST(Lifecycle, HooksComeInOrderFromLoadingToQuitting)
{
    ProbeWorld world;
    world.LoadObjects(
        R"([{"Name": "A", "Components": {"Probe": {}}}, {"Name": "B", "Components": {"EarlyProbe": {}}}])");
    // B comes first despite being second in the list, because EarlyProbe has execution order -10.
    // Each object is created and activated before the next one, whereas the later phases go
    // through both objects in turn.
    EXPECT_THAT(world.Seen.Take(), ElementsAre("B.Create", "B.Activate", "A.Create", "A.Activate"));
    world.RunFrames();
    EXPECT_THAT(world.Seen.Take(),
                ElementsAre("B.Begin", "A.Begin", "B.Fixed", "A.Fixed", "B.Tick", "A.Tick", "B.Late", "A.Late"));
    world.Quit();
    world.RunFrames();
    // Both hear of the quitting before either is deactivated.
    EXPECT_THAT(world.Seen.Take(),
                ElementsAre("B.Quit", "A.Quit", "B.Deactivate", "B.Teardown", "A.Deactivate", "A.Teardown"));
}

TEST(Lifecycle, ALateComerTicksInItsExecutionOrder)
{
    ProbeWorld world;
    world.Spawn<Probe>("A");
    world.RunFrames();
    world.Spawn<EarlyProbe>("B");
    world.Seen.Take();
    world.Step(0);
    // B arrived after A had already run a frame, yet it ticks before A and begins in the same
    // frame.
    EXPECT_THAT(world.Seen.Take(), ElementsAre("B.Begin", "B.Tick", "A.Tick", "B.Late", "A.Late"));
}

TEST(Lifecycle, InactiveWaitsForCreationAndDisabledWaitsForItsFirstFrame)
{
    ProbeWorld world;
    world.LoadObjects(R"([{"Name": "Off", "Active": false, "Children": [{"Name": "A", "Components": {"Probe": {}}}]},
                          {"Name": "B", "Components": {"Probe": {"Enabled": false}}},
                          {"Name": "Never", "Active": false, "Components": {"Probe": {}}}])");
    world.RunFrames();
    // A disabled component on an active object is created but not activated; under an inactive
    // object there is no hook at all.
    EXPECT_THAT(world.Seen.Take(), ElementsAre("B.Create"));

    const auto roots = world.Scenes().Active().Roots();
    roots[0]->SetActive(true);
    roots[1]->GetComponent<Probe>()->SetEnabled(true);
    // This object was never active, so its destruction leaves no entry, not even a teardown.
    roots[2]->DestroyImmediate();
    EXPECT_THAT(world.Seen.Take(), ElementsAre("A.Create", "A.Activate", "B.Activate"));

    world.RunFrames();
    roots[1]->SetParent(roots[0].Get());
    roots[0]->SetActive(false);
    roots[0]->SetActive(true);
    world.Seen.Take();
    world.Step(0);
    // Switching the object off and on again does not bring a second Begin, and B now follows A as
    // part of the same tree.
    EXPECT_THAT(world.Seen.Take(), ElementsAre("A.Tick", "B.Tick", "A.Late", "B.Late"));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryRef)
{
    Ref<Probe> outlivesTheWorld;
    {
        ProbeWorld world;
        const Ref<Probe> probe = world.Spawn<Probe>("A");
        const Ref<SceneObject> child = probe->GetObject().CreateChild("Child");
        // Destroying twice in one tick must still lead to a single teardown, and the Late hook of
        // that frame still runs.
        world.Seen.Reactions["A.Tick"] = [](Component& self)
        { self.GetObject().Destroy(), self.GetObject().Destroy(); };
        // The child is still alive while its parent is torn down; its ref is empty once the frame
        // has ended.
        world.Seen.Reactions["A.Teardown"] = [child](Component&) { EXPECT_TRUE(child); };
        world.Step(0);

        EXPECT_THAT(world.Seen.Take(),
                    ElementsAre("A.Create", "A.Activate", "A.Begin", "A.Tick", "A.Late", "A.Deactivate", "A.Teardown"));
        EXPECT_FALSE(child);
        EXPECT_THROW(probe->Ring(), NullReferenceException);
        // This ref is declared outside the block, to show that the end of the world empties refs
        // held elsewhere.
        outlivesTheWorld = world.Spawn<Probe>();
    }
    EXPECT_FALSE(outlivesTheWorld);
}

TEST(Lifecycle, AnyHookMayDestroyItselfItsParentOrItsNeighbour)
{
    // Nine hooks times four victims make 36 cases, each in a fresh world. The victims are the
    // probe's own object, its parent, its neighbour and the probe component alone.
    for (const char* hook : {"Create", "Activate", "Begin", "Fixed", "Tick", "Late", "Deactivate", "Teardown", "Quit"})
    {
        for (int victim = 0; victim < 4; ++victim)
        {
            ProbeWorld world;
            world.Seen.Reactions[std::string("A.") + hook] = [victim](Component& self)
            {
                SceneObject& parent = *self.GetObject().Parent();
                SceneObject* objects[] = {&self.GetObject(), &parent, parent.Find("B")};
                victim < 3 ? objects[victim]->DestroyImmediate() : self.DestroyImmediate();
                // The component must stay usable until its running hook returns, even after its
                // destruction.
                EXPECT_EQ(self.Name(), "A");
            };
            world.LoadObjects(R"([{"Children": [{"Name": "A", "Components": {"Probe": {}}},
                                                {"Name": "B", "Components": {"Probe": {}}}]}])");
            world.RunFrames(2);
            world.Quit();

            const auto seen = world.Seen.Take();
            for (const std::string name : {"A.", "B."})
            {
                const auto count = [&](const char* what) { return std::count(seen.begin(), seen.end(), name + what); };
                // Hooks must come in pairs whatever was destroyed and when. Zero and zero also
                // count as a pair, for a neighbour that goes before its own creation.
                EXPECT_EQ(count("Create"), count("Teardown")) << hook << victim;
                EXPECT_EQ(count("Activate"), count("Deactivate")) << hook << victim;
            }
        }
    }
}

TEST(Lifecycle, WhatATeardownHookMakesIsTornDownToo)
{
    ProbeWorld world;
    world.Spawn<Probe>("A");
    world.Seen.Reactions["A.Teardown"] = [&world](Component& self)
    {
        self.GetObject().CreateChild("Child").AddComponent<Probe>();
        world.Spawn<Probe>("Root");
    };
    // Loading an empty list replaces the scene and so tears A down. The objects made by that
    // teardown must not survive into the new scene.
    world.LoadObjects("[]");
    EXPECT_THAT(world.Seen.Take(), ::testing::IsSupersetOf({"Child.Teardown", "Root.Teardown"}));
    EXPECT_THAT(world.Scenes().AllObjects(Include::Inactive), IsEmpty());
}

TEST(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn)
{
    ProbeWorld world;
    world.Spawn<Probe>("A");
    world.Spawn<Probe>("B");
    // A step inside a step is refused with an exception, which makes a handy failure within a
    // hook.
    world.Seen.Reactions["A.Tick"] = [&world](Component&) { world.Step(0); };
    world.RunFrames();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(::testing::StartsWith("InvalidOperationException")));
    EXPECT_THAT(world.Seen.Take(), Contains("B.Tick"));
}

TEST(Lifecycle, ALoadWaitsForTheEndOfTheFrameAndSparesWhatIsKept)
{
    ProbeWorld world;
    world.AddFile("scenes/Next.json", R"({"Objects": [{"Name": "New", "Components": {"Probe": {}}}]})");
    world.Spawn<Probe>("Old");
    world.Scenes().KeepAcrossScenes(world.Spawn<Probe>("Kept")->GetObject());
    world.RunFrames();
    world.Seen.Take();

    world.Scenes().ActiveSceneChanged.Add([&](Scene& scene) { world.Seen.Entries.push_back(scene.Name()); });
    world.Seen.Reactions["Old.Tick"] = [&](Component&) { world.Scenes().Load("Next"); };
    world.Step(0);
    // The frame in which the load was requested still finishes its Late hooks. The old scene then
    // goes before the new one is created, and the event follows after the new objects are active.
    // Kept has no Deactivate or Teardown.
    EXPECT_THAT(world.Seen.Take(), ElementsAre("Old.Tick", "Kept.Tick", "Old.Late", "Kept.Late", "Old.Deactivate",
                                               "Old.Teardown", "New.Create", "New.Activate", "Next"));
    const auto probes = world.Scenes().FindComponents<Probe>();
    ASSERT_EQ(probes.size(), 2U);
    // The kept object is found after those of the new scene.
    EXPECT_EQ(probes[1]->Name(), "Kept");
}

TEST(Lifecycle, AnAsynchronousLoadReportsProgressAndABadOneChangesNothing)
{
    ProbeWorld world;
    world.AddFile("scenes/Good.json", R"({"Objects": []})");
    // The first object is valid and the second has an unknown field, so a loader that created
    // objects while reading would leave a probe behind.
    world.AddFile("scenes/Bad.json", R"({"Objects": [{"Components": {"Probe": {}}}, {"Colour": 1}]})");
    const Ref<Probe> old = world.Spawn<Probe>("Old");
    // A missing scene throws at the call itself, whereas bad content shows up later in the
    // returned operation.
    EXPECT_THROW(world.Scenes().LoadAsync("Missing"), ContentException);

    const auto bad = world.Scenes().LoadAsync("Bad");
    ASSERT_TRUE(world.RunUntil([&] { return bad->IsDone; }));
    EXPECT_TRUE(bad->Failure);
    EXPECT_EQ(world.TakeErrors().size(), 1U);
    EXPECT_THAT(world.Seen.Take(), Not(Contains("Object.Create")));

    const auto good = world.Scenes().LoadAsync("Good");
    world.RunFrames();
    // After the first frame the load is under way, and the old scene is still in place.
    EXPECT_TRUE(old && good->Progress > 0 && good->Progress < 1);
    ASSERT_TRUE(world.RunUntil([&] { return good->IsDone; }));
    EXPECT_FALSE(old || good->Failure);
    EXPECT_EQ(world.Scenes().Active().Name(), "Good");
}

} // namespace
} // namespace Vessa
