/*
 * Checks the object pools: the manager keeps a pool for a prefab or original together with a
 * member type, and makes it on the first request. A member goes idle when it is deactivated, and a
 * later request takes it back before a new one is made. Members left active are not handed out
 * again, so repeated requests give fresh ones. Frames are run before the checks on destroyed
 * members, to let pending destruction finish.
 */
#include "kernel/pooling/list_pool.hpp"
#include "kernel/pooling/pooled_object.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor::Pooling
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Writes down its callbacks in order, so "ir" means made once and recycled once.
struct Bullet : PooledObject
{
    std::string History;

    void OnInstantiated() override { History += 'i'; }
    void OnRecycled() override { History += 'r'; }
};

class Pools : public testing::Test
{
protected:
    Pools()
    {
        world.AddFile("resources/shot-1.json", R"({"Name": "Shot", "Position": [1, 2]})");
        parent.GetTransform().SetPosition({10, 0, 0});
    }

    // The order matters: pools and parent are initialised from world, so world has to be declared
    // first.
    Testing::KernelWorld world;
    PoolingManager& pools = *world.Kernel()->PoolingManager();
    SceneObject& parent = world.Scenes().CreateObject("Parent");
};

TEST_F(Pools, HandOutIdleMembersBeforeMakingNewOnes)
{
    const auto first = pools.InstantiatePooled<Bullet>("shot-1");
    const auto second = pools.InstantiatePooled<Bullet>("shot-1");
    ASSERT_NE(first, second);
    first->SetIsActive(false);
    EXPECT_FALSE(first->GetObject().ActiveSelf());

    EXPECT_NE(pools.InstantiatePooled("shot-1"), first) << "each type has a pool of its own";
    EXPECT_EQ(pools.InstantiatePooled<Bullet>("shot-1"), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_EQ(first->History, "ir");
    EXPECT_THAT(world.Logged(LogType::Log), Contains("[<color=#FFEB04FF>pooling-manager</color>]: Adding new pool with "
                                                     "name [shot-1-Quor.Pooling.PooledObject]"));
}

TEST_F(Pools, PlaceMembersAsAsked)
{
    const auto placeOf = [](const Ref<PooledObject>& member) { return member->GetTransform().Position().XY(); };
    EXPECT_EQ(placeOf(pools.InstantiatePooled("shot-1")), Vector2(1, 2));
    // A parent without a position puts the member on itself, at x 10, and the prefab's own 1, 2 is
    // dropped.
    EXPECT_EQ(placeOf(pools.InstantiatePooled("shot-1", &parent)), Vector2(10, 0));
    EXPECT_EQ(placeOf(pools.InstantiatePooled("shot-1", &parent, true)), Vector2(0, 0));
    // The position is meant for the world, not relative to the parent; otherwise x would be 10 + 3
    // = 13.
    EXPECT_EQ(placeOf(pools.InstantiatePooled("shot-1", {3, 4, 0}, {}, &parent)), Vector2(3, 4));

    SceneObject& original = world.Scenes().CreateObject("Crate");
    original.GetTransform().SetPosition({1, 1, 0});
    EXPECT_EQ(placeOf(pools.InstantiatePooledCopy(original, &parent, true)), Vector2(1, 1));
    const auto copy = pools.InstantiatePooledCopy(original, &parent);
    // Without the flag a copy keeps the original's position as an offset from the parent: 10 + 1
    // and 0 + 1. With it, as above, 1, 1 stays the world position.
    EXPECT_EQ(placeOf(copy), Vector2(11, 1));

    copy->SetIsActive(false);
    EXPECT_EQ(pools.InstantiatePooledCopy(original, {5, 6, 0}, {}), copy);
    EXPECT_EQ(placeOf(copy), Vector2(5, 6));
    // Reuse without a parent also takes the member away from the one it had.
    EXPECT_EQ(copy->GetObject().Parent(), nullptr);
}

TEST_F(Pools, GiveNothingWhenNoFittingMemberCanBeMade)
{
    world.AddFile("resources/other.json", R"({"Components": {"PooledObject": {}}})");
    // Occupies the very name that the request for "taken" builds from prefab and type, with a pool
    // of another kind.
    pools.Add<ListPool<Bullet>>("taken-Quor.Pooling.PooledObject");
    EXPECT_FALSE(pools.InstantiatePooled("taken"));
    EXPECT_FALSE(pools.InstantiatePooled<Bullet>("other"));
    EXPECT_FALSE(pools.InstantiatePooled("missing"));
    EXPECT_FALSE(GameObjectPool("shot-1").NextInstance());
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("Pooled prefab not found:missing",
                            "Pooled prefab contains no script that inherits from IPoolable: shot-1"));
    // Gives rejected objects a frame to go, since no stray Shot may stay in the scene.
    world.RunFrames();
    EXPECT_EQ(world.Scenes().Find("Shot"), nullptr);
}

TEST_F(Pools, ClearingDestroysTheMembersOfOneTypeWithoutAWarning)
{
    const auto shot = pools.InstantiatePooled("shot-1");
    const auto copy = pools.InstantiatePooledCopy(parent);
    const auto bullet = pools.InstantiatePooled<Bullet>("shot-1");

    EXPECT_TRUE(pools.Clear<PooledObject>(true));
    // Both PooledObject pools are cleared, the one for Parent last; the Bullet pool stays although
    // it shares the prefab shot-1.
    EXPECT_THAT(world.Logged(LogType::Log).back(),
                EndsWith("Clearing pool for [Parent-Quor.Pooling.PooledObject] and removing it"));
    EXPECT_FALSE(pools.Clear<PooledObject>(true));
    world.RunFrames();
    EXPECT_FALSE(shot || copy);
    EXPECT_TRUE(pools.GetByPooledType<SceneObject>()->Contains(bullet->GetObject()));
    EXPECT_THAT(world.Logged(LogType::Warning), IsEmpty());
}

TEST_F(Pools, MisuseIsWarnedAboutAndADestroyedMemberIsNeverHandedOut)
{
    const auto member = pools.InstantiatePooled("shot-1");
    member->SetIsActive(false);
    member->SetIsActive(false);
    member->GetObject().DestroyImmediate();
    EXPECT_THAT(world.Logged(LogType::Warning),
                ElementsAre("Attempted to change the active state of Shot, but the object was already in that state "
                            "(current state: False)",
                            "You are destroying PooledObject [Shot]. This is unsafe and can lead to undefined "
                            "behaviour within its object pool."));
    EXPECT_TRUE(pools.InstantiatePooled("shot-1"));
    // The count is 1 because the destroyed member has left the pool and its replacement has
    // joined.
    EXPECT_EQ(pools.GetWhere<GameObjectPool>(nullptr)->Count(), 1);
}

TEST_F(Pools, AListPoolHoldsEachMemberOnceAndANameKeepsItsPool)
{
    const auto pool = pools.Add("bullets", std::make_shared<ListPool<Bullet>>([&] { return world.Spawn<Bullet>(); }));
    EXPECT_EQ(pools.Add<ListPool<Bullet>>("bullets"), pool);
    EXPECT_FALSE(pools.Add<GameObjectPool>("bullets"));
    EXPECT_EQ(pools.GetByPooledType<Bullet>(), pool);
    // Without a generator an empty list pool has nothing to hand out and throws.
    EXPECT_THROW(ListPool<Bullet>().NextInstance(), InvalidOperationException);

    const auto bullet = pool->NextInstance();
    // NextInstance has already registered the bullet, so a second registration is refused.
    EXPECT_FALSE(pool->Register(bullet));
    bullet->SetIsActive(false);
    EXPECT_EQ(pool->NextInstance(), bullet);
    EXPECT_EQ(bullet->History, "ir");

    pools.RemovePool("bullets", true);
    world.RunFrames();
    EXPECT_FALSE(bullet);
    EXPECT_FALSE(pools.Get<IPool>("bullets"));
}

} // namespace
} // namespace Quor::Pooling
