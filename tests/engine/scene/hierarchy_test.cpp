/*
 * Builds small object trees, mostly from JSON, and checks how poses combine, in which order
 * searches visit objects and where a moving object is drawn. Probes serve as components to search
 * for and as a place to act inside a fixed step. Positions are compared with a small tolerance
 * because rotations round.
 */
#include "tests/engine/scene/probe.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

using Testing::Probe;
using Testing::ProbeWorld;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_LT((actual - expected).Length(), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

// Joins the names into one string, so that a single comparison covers content, order and count.
template <class Found>
std::string NamesOf(const Found& found)
{
    std::string names;
    for (const auto& each : found)
        names += each->Name();
    return names;
}

TEST(Hierarchy, PosesComposeAndReparentingCanKeepThem)
{
    ProbeWorld world;
    world.LoadObjects(R"([{"Name": "Arm", "Position": [10, 0], "Rotation": 90, "Scale": [2, 2, 2],
                           "Children": [{"Name": "Hand", "Position": [1, 0]}]}])");
    SceneObject& arm = *world.Scenes().Find("Arm");
    SceneObject& hand = *world.Scenes().Find("Arm/Hand");
    Transform& pose = hand.GetTransform();
    // The hand's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and added to the
    // arm's (10, 0).
    ExpectNear(pose.Position(), {10, 2});
    ExpectNear(pose.InverseTransformPoint(pose.TransformPoint({1, 2, 3})), {1, 2, 3});
    EXPECT_THROW(arm.SetParent(&hand), InvalidOperationException);

    // Reparenting keeps the world pose unless told otherwise, so without a parent the local values
    // equal the world ones.
    hand.SetParent(nullptr);
    ExpectNear(pose.LocalPosition(), {10, 2});
    ExpectNear(pose.LocalRotation().EulerAngles(), {0, 0, 90});
    ExpectNear(pose.LocalScale(), {2, 2, 2});
    hand.SetParent(&arm, false);
    // With false the local (10, 2) stays: doubled to (20, 4), turned to (-4, 20) and moved by (10,
    // 0), it gives (6, 20).
    ExpectNear(pose.Position(), {6, 20});
}

TEST(Hierarchy, SearchesGoDepthFirstInSiblingOrder)
{
    ProbeWorld world;
    world.LoadObjects(R"([{"Name": "R", "Components": {"Probe": {}}, "Children": [
        {"Name": "A", "Active": false, "Children": [{"Name": "a", "Components": {"EarlyProbe": {}}}]},
        {"Name": "B", "Tag": "Goal", "Components": {"Probe": {}}},
        {"Name": "C", "Components": {"Probe": {}}}]}])");
    SceneObject& root = *world.Scenes().Find("R");
    // The search includes the root itself and skips the inactive branch. The next one includes
    // that branch and finds its EarlyProbe, which derives from Probe.
    EXPECT_EQ(NamesOf(root.GetComponentsInChildren<Probe>()), "RBC");
    EXPECT_EQ(NamesOf(world.Scenes().FindComponents<Probe>(Include::Inactive)), "RaBC");
    EXPECT_EQ(world.Scenes().Find("a"), nullptr);
    EXPECT_EQ(root.Find("A")->GetComponentInParent<Probe>()->Name(), "R");
    EXPECT_EQ(world.Scenes().FindWithTag("Goal"), root.Find("B"));

    // The order goes from A, B, C to B, A, C and then to C, B, A.
    root.Find("A")->SetSiblingIndex(1);
    root.Find("C")->SetAsFirstSibling();
    EXPECT_EQ(NamesOf(root.Children()), "CBA");
    root.Find("B")->SetAsLastSibling();
    root.Find("C")->SetHiding(HideFlags::HideAndDontSave);
    // The hidden C is left out even when inactive objects are asked for.
    EXPECT_EQ(NamesOf(world.Scenes().AllObjects(Include::Inactive)), "RAaB");
}

TEST(Hierarchy, AMoveInAFixedStepIsDrawnGlidingAndASetterJumps)
{
    ProbeWorld world;
    Transform& mover = world.Spawn<Probe>("A")->GetTransform();
    const Transform& rider = mover.GetObject().CreateChild("Rider").GetTransform();
    world.Seen.Reactions["A.Fixed"] = [&](Component&) { mover.MoveInStep({2, 0}), mover.MoveInStep({4, 0}); };
    world.Step(Clock::FixedStep * 1.25);
    ExpectNear(rider.Position(), {4, 0});
    // A quarter of a step remains after the fixed one, so the object is drawn a quarter of the way
    // from 0 to 4. Both moves form one glide from where the step began; a glide from 2 would give
    // 2.5.
    ExpectNear(rider.DrawnPosition(), {1, 0});

    mover.SetPosition({9, 0});
    ExpectNear(rider.DrawnPosition(), {9, 0});
}

} // namespace
} // namespace Vessa
