// Searches in the hierarchy below an object, and changes to an object's pose.
#pragma once

#include "engine/scene/transform.hpp"
#include "foundation/scene/transform_contract.hpp"

#include <functional>

namespace Quor::Utils::TransformUtils
{

/// A direct child by name, or by a path with "/"; null for an empty name.
SceneObject* SafeFind(const SceneObject& node, std::string_view name);

/// The first direct child whose name contains the hint.
SceneObject* FindWithHint(const SceneObject& node, std::string_view hint, bool onlyActiveObjects = false);

/// These two try the direct children, and then all below each child in turn. The node itself never matches, and neither
/// does an empty text.
SceneObject* FindDeepChild(const SceneObject& node, std::string_view name);
SceneObject* FindDeepChildWithHint(const SceneObject& node, std::string_view hint, bool onlyActiveObjects = false);

/// Whether `parent` is the target or lies above it.
bool Contains(const SceneObject& target, const SceneObject* parent);
/// Whether `parent` lies above the child.
bool IsDescendantOf(const SceneObject& child, const SceneObject* parent);

/// Appends the first T of the node and of each object below it, depth first, where the predicate accepts it.
template <class T>
void GetComponentsDeep(const SceneObject* node, std::vector<Ref<T>>& outList,
                       const std::type_identity_t<std::function<bool(T&)>>& predicate = nullptr)
{
    if (!node)
        return;
    if (const Ref<T> own = node->GetComponent<T>(); own && (!predicate || predicate(*own)))
        outList.push_back(own);
    for (const Ref<SceneObject>& child : node->Children())
        GetComponentsDeep(child.Get(), outList, predicate);
}

/// Destroys every child, at the end of the frame or at once.
SceneObject& Clear(SceneObject& node, bool immediate = false);

/// The box around the renderers, or the colliders, of the node and its direct children. When the node has none of its
/// own, the box also encloses the world's origin.
Bounds BoundWithChildren(const SceneObject& node);
Bounds BoundWithChildrenOnColliders(const SceneObject& node);

/// Puts the child under the parent, at its place and with its rotation. The child keeps its size in the world.
void AttachTo(SceneObject& child, SceneObject& parent);

/// The position and rotation in the world, and perhaps the local scale.
void Copy(Transform& destination, const Transform& source, bool copyScale = false);

/// To the origin and unturned, in the world or in its parent. The scale stays.
void Reset(Transform& node, bool resetLocal = false);

Persistence::TransformContract ToContract(const Transform& node);
void FromContract(Transform& node, const Persistence::TransformContract& contract);

/// Numbers that a record lacks read as 0.
Persistence::ArrayTransformContract ToArrayContract(const Transform& node);
void FromArrayContract(Transform& node, const Persistence::ArrayTransformContract& contract);

} // namespace Quor::Utils::TransformUtils
