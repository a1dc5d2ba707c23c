/*
 * Merges the world boxes of one kind of component into a single box. Both public functions run the
 * same template, which takes the node's own shape first and then widens the box by that of each
 * direct child.
 */
#include "engine/core/console.hpp"
#include "engine/graphics/collider.hpp"
#include "engine/graphics/renderer.hpp"
#include "foundation/scene/transform_utils.hpp"

namespace Quor::Utils::TransformUtils
{
namespace
{

template <class Shape>
Bounds BoundShapes(const SceneObject& node)
{
    Bounds box;
    // Should a shape throw, the guard ends the walk and the box built so far is returned.
    Log::Guard(
        [&]
        {
            if (const Ref<Shape> own = node.GetComponent<Shape>())
                box = own->WorldBounds();
            for (const SceneObject* child = node.FirstChild(); child; child = child->NextSibling())
            {
                if (const Ref<Shape> shape = child->GetComponent<Shape>())
                    box.Encapsulate(shape->WorldBounds());
            }
        });
    return box;
}

} // namespace

Bounds BoundWithChildren(const SceneObject& node)
{
    return BoundShapes<Renderer>(node);
}

Bounds BoundWithChildrenOnColliders(const SceneObject& node)
{
    return BoundShapes<Collider>(node);
}

} // namespace Quor::Utils::TransformUtils
