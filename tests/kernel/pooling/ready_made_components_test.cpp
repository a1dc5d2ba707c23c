/*
 * Checks two ready-made components in a running world: a pooled particle effect that switches
 * itself off when its time is up, and a generator that inverts a mesh for collisions and cleans up
 * when it is destroyed. The effect tests step the clock and then look at the active state.
 */
#include "engine/graphics/collider.hpp"
#include "kernel/pooling/inverted_mesh_collider_generator.hpp"
#include "kernel/pooling/particle_effect.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre;

class ParticleEffects : public testing::Test
{
protected:
    ParticleEffects()
    {
        world.AddFile("resources/Burst.json", R"({
            "Components": {"ParticleEffect": {}, "ParticleSystem": {"Duration": 2, "StartLifetime": 0.5}},
            "Children": [{"Components": {"ParticleSystem": {"Duration": 1, "StartLifetime": [1, 3]}}},
                         {"Active": false, "Components": {"ParticleSystem": {"Duration": 9}}}]})");
        effect = world.Engine().InstantiatePooled<ParticleEffect>("Burst");
    }

    Testing::KernelWorld world;
    Ref<ParticleEffect> effect;
};

TEST_F(ParticleEffects, SwitchOffWhenTheLastParticleHasHadItsTimeAndComeBackRewound)
{
    effect->SetDeactivateAutomatically(true);
    // The time-out fits the longest duration plus the longest lifetime, even from different
    // systems: 2 + 3 = 5 seconds, between 4.9 and 5.1. The inactive child's 9 does not count.
    world.RunFor(4.9);
    EXPECT_TRUE(effect->IsActive());
    world.RunFor(0.2);
    EXPECT_FALSE(effect->GetObject().ActiveSelf());

    ASSERT_EQ(world.Engine().InstantiatePooled<ParticleEffect>("Burst"), effect);
    const auto system = effect->ParticleSystems().front();
    // Reuse rewinds the system but does not start it; that takes a call to PlayParticleSystems.
    EXPECT_EQ(system->Time(), 0);
    EXPECT_FALSE(system->IsEmitting());
    effect->PlayParticleSystems();
    EXPECT_TRUE(system->IsEmitting());
}

TEST_F(ParticleEffects, AnAutomaticDeactivationServesOneActivation)
{
    effect->SetDeactivateAutomatically(true);
    effect->SetIsActive(false);
    effect->SetIsActive(true);
    effect->SetTimeOut(0);
    // Six seconds are past the effect's 5, but the manual deactivation has used up the request and
    // a time-out of 0 sets none.
    world.RunFor(6);
    EXPECT_TRUE(effect->IsActive());

    effect->SetTimeOut(0.5f);
    world.RunFor(0.6);
    EXPECT_FALSE(effect->IsActive());
}

TEST(InvertedMeshColliderGenerator, InvertsItsOwnCopyAndCleansUp)
{
    Testing::KernelWorld world;
    const auto shared = std::make_shared<Mesh>();
    shared->Triangles = {0, 1, 2, 2, 3, 0};
    const auto filter = world.Spawn<MeshFilter>();
    filter->SharedMesh = shared;
    SceneObject& object = filter->GetObject();
    const auto own = object.AddComponent<Collider>();
    const auto below = object.CreateChild("Child").AddComponent<Collider>();
    const auto generator = object.AddComponent<Utils::InvertedMeshColliderGenerator>();

    generator->CreateInvertedMeshCollider();
    // The whole index list is reversed, which flips the winding of both triangles, in a copy that
    // leaves the shared mesh as it was.
    EXPECT_THAT(filter->SharedMesh->Triangles, ElementsAre(0, 3, 2, 2, 1, 0));
    EXPECT_THAT(shared->Triangles, ElementsAre(0, 1, 2, 2, 3, 0));
    EXPECT_FALSE(own);
    EXPECT_TRUE(below);

    generator->DestroyImmediate();
    world.RunFrames();
    EXPECT_FALSE(filter->SharedMesh);
    // The child's collider survives the creation but goes in the cleanup.
    EXPECT_FALSE(below);
}

} // namespace
} // namespace Quor
