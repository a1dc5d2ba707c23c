/*
 * Checks the searches, ancestry tests, bounds and pose copies that work on a tree of scene
 * objects. The tests share one small tree, built afresh for each of them, in which two nodes at
 * different depths have the same name, so that the order of a search shows in its result. Poses
 * are compared with a small tolerance because they pass through rotations and parent scales.
 */
#include "engine/graphics/collider.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/types/serialization.hpp"
#include "foundation/scene/transform_utils.hpp"
#include "foundation/scene/vector_utils.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Quor::Utils::TransformUtils
{
namespace
{

using testing::ElementsAre;

MATCHER_P3(IsNear, x, y, z, "")
{
    *result_listener << Serialize(arg);
    return VectorUtils::NearlyEquals(Vector3(x, y, z), arg, 1e-3f);
}

struct Cube : Renderer
{
    Bounds LocalBounds() const override { return {{}, {2, 2, 2}}; }
    void Draw(DrawList&, const View&, const Affine&) const override {}
};

struct Hierarchy : testing::Test
{
    // Stays first: members are initialised in the order of their declaration, and each reference
    // below is taken from the world or from a node above it.
    Testing::TestWorld world;
    SceneObject& root = world.Scenes().CreateObject("Root");
    SceneObject& a = root.CreateChild("A");
    SceneObject& b = root.CreateChild("B");
    SceneObject& deep = a.CreateChild("X").CreateChild("Target");
    SceneObject& shallow = b.CreateChild("Target");
};

TEST_F(Hierarchy, DeepSearchesTryTheChildrenAndThenEachBranchWhole)
{
    // Gives A a child with the name of root's own child B. Direct children are tried before any
    // branch, so root's B wins; for "Target", which no direct child is called, the whole of A's
    // branch comes before B's, so the deeper node wins.
    a.CreateChild("B");
    EXPECT_EQ(FindDeepChild(root, "B"), &b);
    EXPECT_EQ(FindDeepChild(root, "Target"), &deep);
    EXPECT_EQ(FindDeepChild(root, "Root"), nullptr);
    EXPECT_EQ(FindDeepChild(root, ""), nullptr);

    // With A switched off, passing true skips its branch and the hint lands on B's Target. The
    // hint is a part of the name and minds case: "arge" fits "Target", "target" does not.
    a.SetActive(false);
    EXPECT_EQ(FindDeepChildWithHint(root, "arge"), &deep);
    EXPECT_EQ(FindDeepChildWithHint(root, "arge", true), &shallow);
    EXPECT_EQ(FindDeepChildWithHint(root, "target"), nullptr);
    EXPECT_EQ(FindDeepChildWithHint(root, ""), nullptr);
}

TEST_F(Hierarchy, Ancestry)
{
    // The first argument is the node asked about and the second the possible ancestor. Contains
    // counts a node as within itself, IsDescendantOf does not.
    EXPECT_TRUE(Contains(a, &a));
    EXPECT_FALSE(IsDescendantOf(a, &a));
    EXPECT_TRUE(IsDescendantOf(deep, &root));
    EXPECT_FALSE(Contains(root, &deep));
    EXPECT_FALSE(IsDescendantOf(root, nullptr));
}

TEST_F(Hierarchy, GetComponentsDeepAppendsTheFirstOfEachObject)
{
    const auto onShallow = shallow.AddComponent<Collider>();
    const auto onDeep = deep.AddComponent<Collider>();
    deep.AddComponent<Collider>();
    root.AddComponent<Collider>()->IsTrigger = true;

    // Starts with an entry to show that finds are appended, neither replacing the list nor checked
    // for duplicates: onShallow ends up in it twice. The second collider on deep and root's
    // trigger must not appear.
    std::vector<Ref<Collider>> found{onShallow};
    GetComponentsDeep(&root, found, [](Collider& collider) { return !collider.IsTrigger; });
    GetComponentsDeep(nullptr, found);
    EXPECT_THAT(found, ElementsAre(onShallow, onDeep, onShallow));
}

TEST_F(Hierarchy, ClearDestroysAtOnceOrAtTheEndOfTheFrame)
{
    EXPECT_EQ(Clear(a, true).ChildCount(), 0);
    EXPECT_EQ(Clear(root).ChildCount(), 2);
    world.RunFrames();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Hierarchy, BoundsTakeDirectChildrenAndTheOriginWhenTheNodeHasNoShape)
{
    a.GetTransform().SetPosition({10, 0, 0});
    deep.GetTransform().SetPosition({50, 0, 0});
    a.AddComponent<Cube>();
    deep.AddComponent<Cube>();
    a.AddComponent<Collider>();

    // Root has no shape, so its bounds start at its origin and grow to A's cube, which spans 9 to
    // 11 in x: hence 0 to 11. The cube at 50 is a grandchild both of root and of A and does not
    // count. A new collider is one unit wide, so it ends at 10.5.
    EXPECT_THAT(BoundWithChildren(root).Min(), IsNear(0, -1, -1));
    EXPECT_THAT(BoundWithChildren(root).Max(), IsNear(11, 1, 1));
    EXPECT_THAT(BoundWithChildren(a).Min(), IsNear(9, -1, -1));
    EXPECT_THAT(BoundWithChildrenOnColliders(root).Max(), IsNear(10.5f, 0.5f, 0.5f));
}

TEST_F(Hierarchy, AttachResetAndCopy)
{
    Transform& parent = a.GetTransform();
    Transform& moved = b.GetTransform();
    parent.SetPosition({3, 4, 0});
    parent.SetRotation(Quaternion::Euler({0, 0, 90}));
    parent.SetLocalScale({2, 2, 2});

    AttachTo(b, a);
    EXPECT_THAT(moved.Position(), IsNear(3, 4, 0));
    EXPECT_THAT(moved.Rotation().EulerAngles(), IsNear(0, 0, 90));
    // B keeps its size in the world: under a parent scaled by 2, its local scale becomes 1 / 2.
    EXPECT_THAT(moved.LocalScale(), IsNear(0.5f, 0.5f, 0.5f));

    Reset(moved);
    EXPECT_THAT(moved.Position(), IsNear(0, 0, 0));
    Copy(moved, parent);
    EXPECT_THAT(moved.Position(), IsNear(3, 4, 0));
    EXPECT_THAT(moved.LocalScale(), IsNear(0.5f, 0.5f, 0.5f));
    // With true the scale is copied as it stands, 2 into the local scale, without allowing for the
    // parent's own 2.
    Copy(moved, parent, true);
    EXPECT_THAT(moved.LocalScale(), IsNear(2, 2, 2));
}

TEST_F(Hierarchy, PosesGoThroughTheirRecords)
{
    const std::string json = R"({"Position":{"x":1.0,"y":2.5,"z":-3.0},"Rotation":{"x":0.0,"y":0.0,"z":1.0,"w":0.0},)"
                             R"("Scale":{"x":2.0,"y":2.0,"z":1.0}})";
    // Shifts the parent so that world and local positions differ. The record holds world
    // positions: x is 1 in it, so the local x is 1 - 10 = -9.
    root.GetTransform().SetPosition({10, 0, 0});
    Transform& node = a.GetTransform();
    FromContract(node, Deserialize<Persistence::TransformContract>(json));
    EXPECT_THAT(node.LocalPosition(), IsNear(-9, 2.5f, -3));
    EXPECT_EQ(Serialize(ToContract(node)), json);
    EXPECT_EQ(ToContract(node).Position.ToString(), "[1, 2.5, -3]");

    // Short arrays are filled with zeros and the fourth number of a long one is dropped. The
    // rotation is in degrees and returns by way of a quaternion, so it alone is compared with a
    // tolerance.
    FromArrayContract(node, Deserialize<Persistence::ArrayTransformContract>(
                                R"({"Position": [5], "Rotation": [0, 90], "Scale": [1, 2, 3, 4]})"));
    const auto record = ToArrayContract(node);
    EXPECT_THAT(record.Position, ElementsAre(5, 0, 0));
    EXPECT_THAT(record.Rotation, IsNear(0, 90, 0));
    EXPECT_THAT(record.Scale, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace Quor::Utils::TransformUtils
