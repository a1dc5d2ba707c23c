// Triangles in space, and the components that carry them. They are data for tools: a flat world draws none of it.
#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/storage/asset.hpp"

namespace Vessa
{

class Mesh : public Asset
{
public:
    std::vector<Vector3> Vertices;
    /// Three indexes into the vertices for each triangle.
    std::vector<int> Triangles;

    Bounds LocalBounds() const;

    static void Describe(Type<Mesh>& type);
};

class MeshFilter : public Component
{
public:
    /// Other filters may be using the same one.
    std::shared_ptr<Mesh> SharedMesh;

    /// A mesh that is this filter's alone, to change at will: the first call puts a copy in place of the shared one.
    const std::shared_ptr<Mesh>& OwnMesh();

    static void Describe(Type<MeshFilter>& type);

private:
    std::weak_ptr<Mesh> copy;
};

/// Has the bounds of the mesh in its object's filter.
class MeshRenderer : public Renderer
{
public:
    Bounds LocalBounds() const override;
    void Draw(DrawList&, const View&, const Affine&) const override {}
};

} // namespace Vessa
