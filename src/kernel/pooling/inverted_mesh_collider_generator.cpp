/*
 * Reverses the triangle list of the object's mesh on request, after removing the object's
 * colliders if so configured. The changed mesh is remembered in `colliderMesh`, by which the
 * teardown recognises it.
 */
#include "kernel/pooling/inverted_mesh_collider_generator.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/collider.hpp"

#include <algorithm>

namespace Quor::Utils
{

void InvertedMeshColliderGenerator::CreateInvertedMeshCollider()
{
    if (RemoveExistingColliders)
        RemoveColliders();
    InvertMesh();
}

void InvertedMeshColliderGenerator::RemoveColliders()
{
    for (const Ref<Collider>& collider : GetObject().GetComponents<Collider>())
        collider->DestroyImmediate();
}

void InvertedMeshColliderGenerator::InvertMesh()
{
    const Ref<MeshFilter> filter = GetComponentCached<MeshFilter>();
    if (!filter || !filter->SharedMesh)
        throw NullReferenceException("'" + Name() + "' has no mesh to invert");
    colliderMesh = filter->OwnMesh();
    // The order of the corners decides which side of a triangle is its front, so the corners 0, 1,
    // 2 read as 2, 1, 0 face the other way.
    std::ranges::reverse(colliderMesh->Triangles);
}

void InvertedMeshColliderGenerator::OnTeardown()
{
    CoreBaseBehaviour::OnTeardown();
    // A mesh that was put into the filter after the inversion is left in place.
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>(); filter && filter->SharedMesh == colliderMesh)
        filter->SharedMesh = nullptr;
    colliderMesh = nullptr;

    if (const auto& colliders = Colliders(); !colliders.empty() && colliders.front())
        colliders.front()->Destroy();
}

void InvertedMeshColliderGenerator::Describe(Type<InvertedMeshColliderGenerator>& type)
{
    type.Base<CoreBaseBehaviour>().Field("RemoveExistingColliders",
                                         &InvertedMeshColliderGenerator::RemoveExistingColliders);
}

} // namespace Quor::Utils
