#include "foundation/scene/transform_utils.hpp"

#include "foundation/scene/quaternion_utils.hpp"
#include "foundation/scene/vector_utils.hpp"

namespace Quor::Utils::TransformUtils
{
namespace
{

template <class FindChild>
SceneObject* FindDeep(const SceneObject& node, const FindChild& findChild)
{
    SceneObject* found = findChild(node);
    for (const SceneObject* child = node.FirstChild(); child && !found; child = child->NextSibling())
        found = FindDeep(*child, findChild);
    return found;
}

void SetPose(Transform& node, Vector3 position, Quaternion rotation, Vector3 scale)
{
    node.SetPosition(position);
    node.SetRotation(rotation);
    node.SetLocalScale(scale);
}

} // namespace

SceneObject* SafeFind(const SceneObject& node, std::string_view name)
{
    return name.empty() ? nullptr : node.Find(name);
}

SceneObject* FindWithHint(const SceneObject& node, std::string_view hint, bool onlyActiveObjects)
{
    for (SceneObject* child = node.FirstChild(); child; child = child->NextSibling())
    {
        if (child->Name().find(hint) != std::string::npos && (!onlyActiveObjects || child->ActiveInHierarchy()))
            return child;
    }
    return nullptr;
}

SceneObject* FindDeepChild(const SceneObject& node, std::string_view name)
{
    return FindDeep(node, [&](const SceneObject& parent) { return SafeFind(parent, name); });
}

SceneObject* FindDeepChildWithHint(const SceneObject& node, std::string_view hint, bool onlyActiveObjects)
{
    if (hint.empty())
        return nullptr;
    return FindDeep(node, [&](const SceneObject& parent) { return FindWithHint(parent, hint, onlyActiveObjects); });
}

bool Contains(const SceneObject& target, const SceneObject* parent)
{
    return parent && target.IsWithin(*parent);
}

bool IsDescendantOf(const SceneObject& child, const SceneObject* parent)
{
    return &child != parent && Contains(child, parent);
}

SceneObject& Clear(SceneObject& node, bool immediate)
{
    for (const Ref<SceneObject>& child : node.Children())
    {
        if (child && immediate)
            child->DestroyImmediate();
        else if (child)
            child->Destroy();
    }
    return node;
}

void AttachTo(SceneObject& child, SceneObject& parent)
{
    child.SetParent(&parent);
    Reset(child.GetTransform(), true);
}

void Copy(Transform& destination, const Transform& source, bool copyScale)
{
    SetPose(destination, source.Position(), source.Rotation(), (copyScale ? source : destination).LocalScale());
}

void Reset(Transform& node, bool resetLocal)
{
    if (resetLocal)
    {
        node.SetLocalPosition({});
        node.SetLocalRotation({});
    }
    else
    {
        node.SetPosition({});
        node.SetRotation({});
    }
}

Persistence::TransformContract ToContract(const Transform& node)
{
    return {node.Position(), node.Rotation(), node.LocalScale()};
}

void FromContract(Transform& node, const Persistence::TransformContract& contract)
{
    SetPose(node, contract.Position, contract.Rotation, contract.Scale);
}

Persistence::ArrayTransformContract ToArrayContract(const Transform& node)
{
    return {VectorUtils::ToArray(node.Position()), QuaternionUtils::ToArray(node.Rotation()),
            VectorUtils::ToArray(node.LocalScale())};
}

void FromArrayContract(Transform& node, const Persistence::ArrayTransformContract& contract)
{
    SetPose(node, VectorUtils::FromArray(contract.Position), QuaternionUtils::FromArray(contract.Rotation),
            VectorUtils::FromArray(contract.Scale));
}

} // namespace Quor::Utils::TransformUtils
