// Turns the mesh of its object inside out.
#pragma once

#include "engine/graphics/mesh.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Quor::Utils
{

class InvertedMeshColliderGenerator : public CoreBaseBehaviour
{
public:
    bool RemoveExistingColliders = true;

    /// Changes the filter's own copy, never a mesh that others share. Throws NullReferenceException without a mesh.
    void CreateInvertedMeshCollider();

    /// Takes the inverted mesh with it, and the first collider on its object or below.
    void OnTeardown() override;

    static void Describe(Type<InvertedMeshColliderGenerator>& type);

private:
    void RemoveColliders();
    void InvertMesh();

    std::shared_ptr<Mesh> colliderMesh;
};

} // namespace Quor::Utils
