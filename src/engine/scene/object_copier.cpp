/*
 * Copies a tree in two passes. The first creates the objects and components and records which copy
 * stands for which original; the second copies the members through the type tables and turns
 * references that lead into the original tree towards the copy. The order matters, because a
 * reference may lead to an object that comes later in the tree.
 */
#include "engine/scene/object_copier.hpp"

#include "engine/scene/transform.hpp"
#include "engine/types/type.hpp"

#include <unordered_map>

namespace Vessa
{
namespace
{

// Spares Redirect a walk through values that cannot lead anywhere: a list of numbers gives false,
// a list of references gives true through its element type.
bool MayHoldPointers(const TypeInfo& type)
{
    switch (type.Kind())
    {
    case TypeKind::Reference:
    case TypeKind::Shared:
    case TypeKind::Record:
        return true;
    default:
        return type.ElementType() && MayHoldPointers(*type.ElementType());
    }
}

class ObjectCopier
{
public:
    void CopyStructure(const SceneObject& original, SceneObject& copy)
    {
        counterparts.emplace(&original, &copy);
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetHiding(original.Hiding());
        copy.SetActive(original.ActiveSelf());
        for (const auto& component : original.Components())
        {
            Component& added = *copy.AddComponent(component->GetType());
            counterparts.emplace(component.get(), &added);
            components.emplace_back(component.get(), &added);
        }
        // Posed after the components, since adding one may have replaced the transform.
        copy.GetTransform().SetLocalPose(original.GetTransform().LocalPose());
        for (const SceneObject* child = original.FirstChild(); child; child = child->NextSibling())
            CopyStructure(*child, copy.CreateChild(child->Name()));
    }

    void CopyMembers()
    {
        for (const auto& [original, copy] : components)
        {
            // The cast to void* yields the start of the most derived object, even where Component
            // is not its first base.
            const Instance from{dynamic_cast<void*>(original), &original->GetType()};
            const Instance to{dynamic_cast<void*>(copy), from.Type};
            for (const MemberInfo* member : from.Type->Members())
                CopyMember(*member, from, to);
        }
    }

private:
    void CopyMember(const MemberInfo& member, Instance from, Instance to)
    {
        const auto assign = member.Type().Shape().Assign;
        if (member.IsField() && assign)
        {
            assign(member.FieldOf(to).Address, member.FieldOf(from).Address);
            Redirect(member.FieldOf(to));
        }
        else if (member.Setter)
        {
            // Except in an Any, references are redirected before the setter sees the value, so it
            // is not handed ones that lead into the original tree.
            const Value value = member.GetValue(from);
            if (member.Type().Kind() != TypeKind::Any)
                Redirect(value.Held());
            member.SetValue(to, value);
        }
    }

    /// Takes a value that has just been copied, and makes what it points at belong to the copy too.
    void Redirect(Instance value)
    {
        if (!MayHoldPointers(*value.Type))
            return;
        const TypeShape& shape = value.Type->Shape();
        if (shape.GetObject)
        {
            // A target outside the copied tree has no counterpart, and the reference stays as it
            // is.
            if (const auto found = counterparts.find(shape.GetObject(value.Address)); found != counterparts.end())
                shape.SetObject(value.Address, found->second);
        }
        else if (shape.OwnsTarget)
            shape.SetShared(value.Address, CopyOfRecord(shape.GetShared(value.Address)));
        else if (shape.ForEach)
            shape.ForEach(value.Address, [this](Instance, Instance element) { Redirect(element); });

        for (const MemberInfo* member : value.Type->Members())
        {
            if (member->IsField())
                Redirect(member->FieldOf(value));
        }
    }

    SharedInstance CopyOfRecord(const SharedInstance& record)
    {
        if (!record || !record.Type->Shape().Create)
            return record;
        // There is one copy per original record, so two members that shared a record share its
        // copy. The entry is filled before Redirect recurses, so a record that leads back to
        // itself finds it instead of looping. The reference into the map survives the inserts made
        // meanwhile.
        SharedInstance& copy = records[record.Pointer.get()];
        if (!copy)
        {
            copy = record.Type->Create();
            record.Type->Shape().Assign(copy.Pointer.get(), record.Pointer.get());
            Redirect(copy.Get());
        }
        return copy;
    }

    std::unordered_map<const Object*, Object*> counterparts;
    std::vector<std::pair<Component*, Component*>> components;
    std::unordered_map<const void*, SharedInstance> records;
};

} // namespace

SceneObject& CopyObject(const SceneObject& original, Scene& scene, SceneObject* parent)
{
    SceneObject& copy = parent ? parent->CreateChild(original.Name()) : scene.CreateObject(original.Name());
    try
    {
        ObjectCopier copier;
        copier.CopyStructure(original, copy);
        copier.CopyMembers();
    }
    catch (...)
    {
        // A half-made copy is removed before the error goes on to the caller.
        copy.DestroyImmediate();
        throw;
    }
    return copy;
}

} // namespace Vessa
