/*
 * Computes the bounds of meshes and gives a filter a mesh of its own on demand.
 */
#include "engine/graphics/mesh.hpp"

#include "engine/types/type.hpp"

namespace Vessa
{

Bounds Mesh::LocalBounds() const
{
    // Starting from a vertex keeps the origin out of the box: vertices at x 5 and 7 span 5 to 7,
    // not 0 to 7.
    Bounds bounds{Vertices.empty() ? Vector3() : Vertices.front(), {}};
    for (const Vector3& vertex : Vertices)
        bounds.Encapsulate(vertex);
    return bounds;
}

void Mesh::Describe(Type<Mesh>& type)
{
    type.Base<Asset>().Field("Vertices", &Mesh::Vertices).Field("Triangles", &Mesh::Triangles);
}

const std::shared_ptr<Mesh>& MeshFilter::OwnMesh()
{
    // Assigning another mesh to SharedMesh breaks this match, so the next call copies again.
    if (!SharedMesh || SharedMesh != copy.lock())
    {
        SharedMesh = SharedMesh ? std::make_shared<Mesh>(*SharedMesh) : std::make_shared<Mesh>();
        copy = SharedMesh;
    }
    return SharedMesh;
}

void MeshFilter::Describe(Type<MeshFilter>& type)
{
    type.Base<Component>().Field("Mesh", &MeshFilter::SharedMesh);
}

Bounds MeshRenderer::LocalBounds() const
{
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter && filter->SharedMesh ? filter->SharedMesh->LocalBounds() : Bounds{};
}

} // namespace Vessa
