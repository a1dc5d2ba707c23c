/*
 * Turns JSON descriptions into objects of a scene, in two phases. The first creates objects,
 * copies templates and applies names, poses and other keys, but just queues the fields of
 * components. SetFields then reads the queue when the tree is complete, so a field may refer to an
 * object described further down. The queue points into the JSON, which has to stay alive until
 * then. Steps that can fail on content run inside At, which adds the place to the error.
 */
#include "engine/scene/scene_builder.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/parse_number.hpp"
#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/scene/object_copier.hpp"
#include "engine/scene/scene_importer.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/resources.hpp"
#include "engine/types/type_registry.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Vessa
{
namespace
{

/// An error that already says where it is.
struct LocatedError : ContentException
{
    using ContentException::ContentException;
};

/// Runs one step of the work on an object, and puts the file and the object in front of its error.
template <class Step>
void At(const std::string& origin, const SceneObject* object, std::string_view what, Step step)
{
    try
    {
        step();
    }
    catch (const LocatedError&)
    {
        // Steps nest, and the innermost At knows the place best, so outer ones pass its error on.
        // A message then reads like: level.json: object "Door": Layer: there is no layer "Wall".
        throw;
    }
    catch (const std::exception& error)
    {
        const std::string who = object ? fmt::format("object \"{}\": ", object->Path()) : "";
        throw LocatedError(fmt::format("{}: {}{}: {}", origin, who, what, error.what()));
    }
}

template <class T>
T Read(const Json& json, T value = {})
{
    ReadJson(json, Instance::Of(value), {.Strict = true});
    return value;
}

const Json::object_t& MembersOf(const Json& json)
{
    if (!json.is_object())
        throw FormatException("expected a JSON object");
    // A reference and not a copy, because AddComponents keeps pointers to the members.
    return json.get_ref<const Json::object_t&>();
}

std::string TextOr(const Json& description, const char* key, const std::string& otherwise)
{
    return description.contains(key) ? Read<std::string>(description[key]) : otherwise;
}

int LayerNamed(const std::string& name)
{
    if (Layers::NameToLayer(name) < 0)
        throw FormatException(fmt::format("there is no layer \"{}\"", name));
    return Layers::NameToLayer(name);
}

/// "BoxCollider2D#2" is the second one; gives the place from 0.
std::size_t OrdinalOf(std::string_view key)
{
    const std::size_t mark = key.find('#');
    if (mark == std::string_view::npos)
        return 0;
    // A missing or malformed number becomes 0 here, so it is refused along with "#0".
    const std::size_t number = ParseNumber<std::size_t>(key.substr(mark + 1)).value_or(0);
    if (number == 0)
        throw FormatException(fmt::format("\"{}\" should end in a number from 1", key));
    return number - 1;
}

SceneObject& TemplateAt(World& world, std::string_view path)
{
    if (const Ref<SceneObject> found = world.Scenes().LoadTemplate(path))
        return *found;
    throw ContentException(fmt::format("there is no template \"{}\"", path));
}

Object& PartOf(SceneObject& object, const TypeInfo& wanted)
{
    // The object itself answers when it is of the wanted type; otherwise its component of that
    // type does.
    if (wanted.IsTypeOf(object))
        return object;
    if (const Ref<Component> component = object.GetComponent(wanted))
        return *component;
    throw ContentException(fmt::format("\"{}\" has no {}", object.Path(), wanted.Name()));
}

SceneObject* RootNamed(const Scene& scene, std::string_view name)
{
    SceneObject* root = scene.FirstRoot();
    while (root && root->Name() != name)
        root = root->NextSibling();
    return root;
}

} // namespace

Json SceneBuilder::ReadFile(const std::string& file)
{
    try
    {
        return ParseJson(Files::Read(file));
    }
    catch (const Exception& error)
    {
        throw ContentException(fmt::format("{}: {}", file, error.what()));
    }
}

Object& SceneBuilder::FindTemplate(World& world, std::string_view reference, const TypeInfo& wanted)
{
    if (!reference.starts_with('@'))
        throw ContentException(fmt::format("\"{}\" names no template: it should begin with @", reference));
    return PartOf(TemplateAt(world, reference.substr(1)), wanted);
}

void SceneBuilder::BuildScene(const Json& document)
{
    // For JSON that is not an object contains is false, so a list or a number gets this message
    // too.
    if (!document.contains("Objects") || document.size() != 1)
        throw ContentException(file + ": a scene is a JSON object with the one member \"Objects\"");
    At(file, nullptr, "Objects", [&] { BuildChildren(document["Objects"], nullptr, file); });
    SetFields();
}

void SceneBuilder::BuildTemplate(const Json& document, const std::string& name,
                                 const std::function<void(SceneObject&)>& announce)
{
    At(file, nullptr, name,
       [&]
       {
           templateRoot = &Create(document, nullptr, file);
           // The callback gets the root before Apply fills it in, and so before Apply can load
           // further templates.
           announce(*templateRoot);
           templateRoot->SetName(TextOr(document, "Name", name));
           Apply(document, *templateRoot, file);
       });
    SetFields();
}

void SceneBuilder::BuildChildren(const Json& list, SceneObject* parent, const std::string& origin)
{
    if (!list.is_array())
        throw FormatException("expected a list of objects");
    for (const Json& description : list)
    {
        // An Origin of its own replaces the inherited one for this object and what is below it, so
        // errors there name it instead.
        const std::string ownOrigin = TextOr(description, "Origin", origin);
        Apply(description, Create(description, parent, ownOrigin), ownOrigin);
    }
}

SceneObject& SceneBuilder::Create(const Json& description, SceneObject* parent, const std::string& origin)
{
    if (!description.contains("Template"))
    {
        const std::string name = TextOr(description, "Name", "Object");
        return parent ? parent->CreateChild(name) : scene.CreateObject(name);
    }

    SceneObject* copy = nullptr;
    At(origin, parent, fmt::format("the template of \"{}\"", TextOr(description, "Name", "an object")),
       [&]
       {
           const SceneObject& original = TemplateAt(scene.GetWorld(), Read<std::string>(description["Template"]));
           // An original still being built would be copied half made and would lead back into
           // itself, as when A places B and B places A.
           if (std::ranges::count(scene.GetWorld().Scenes().unfinishedTemplates, &original) > 0)
               throw ContentException(fmt::format("\"{}\" is placed inside itself", original.Name()));
           copy = &CopyObject(original, scene, parent);
       });
    // At has thrown if the step failed, so copy is set here. Without a Name the copy keeps the one
    // it was given from the template.
    copy->SetName(TextOr(description, "Name", copy->Name()));
    return *copy;
}

void SceneBuilder::Apply(const Json& description, SceneObject& object, const std::string& origin)
{
    // Components come first wherever they stand, so that the transform is the final one before it is posed.
    for (const bool components : {true, false})
    {
        for (const auto& member : MembersOf(description))
        {
            // The first round takes the key Components alone and the second all others, so
            // Overrides and Children also come after the object's own components.
            if ((member.first == "Components") == components)
                At(origin, &object, member.first, [&] { ApplyKey(member.first, member.second, object, origin); });
        }
    }
}

void SceneBuilder::ApplyKey(const std::string& key, const Json& value, SceneObject& object, const std::string& origin)
{
    Transform& transform = object.GetTransform();
    if (key == "Name")
        object.SetName(Read<std::string>(value));
    else if (key == "Tag")
        object.SetTag(Read<std::string>(value));
    else if (key == "Layer")
        object.SetLayer(LayerNamed(Read<std::string>(value)));
    else if (key == "Active")
        object.SetActive(Read<bool>(value));
    else if (key == "Position")
        transform.SetLocalPosition(Read<Vector3>(value));
    else if (key == "Rotation")
        transform.SetLocalRotation(Read<Quaternion>(value));
    else if (key == "Scale")
        transform.SetLocalScale(Read(value, Vector3::One()));
    else if (key == "Components")
        AddComponents(value, object, origin);
    else if (key == "Children")
        BuildChildren(value, &object, origin);
    else if (key == "Id")
    {
        // An Id has to be unique across everything this builder applies, children and imports
        // included, because Find looks all of them up in the same map.
        if (!ids.try_emplace(Read<std::string>(value), &object).second)
            throw ContentException(WriteJson(value) + " is used twice");
    }
    else if (key == "Overrides")
    {
        for (const auto& [path, changes] : MembersOf(value))
        {
            if (!object.Find(path))
                throw ContentException(fmt::format("there is no \"{}\" below it", path));
            // Overrides go through Apply like any other description, so they can change components
            // deep in a copied template. Their paths count from this object.
            Apply(changes, *object.Find(path), origin);
        }
    }
    else if (key == "Import")
    {
        World& world = scene.GetWorld();
        const auto importer = FromJson<std::shared_ptr<SceneImporter>>(value, world.GetResources().Reading());
        // The imported JSON is kept in a member because pending points into it until SetFields has
        // run.
        if (importer)
            BuildChildren(*imported.emplace_back(std::make_shared<Json>(importer->Import(world))), &object, origin);
    }
    else if (key != "Template" && key != "Origin")
        throw FormatException("an object has no such key");
}

void SceneBuilder::AddComponents(const Json& components, SceneObject& object, const std::string& origin)
{
    // A snapshot from before the loop, so that components added here do not shift the ordinals of
    // later keys.
    const std::vector<std::shared_ptr<Component>> inherited = object.Components();
    for (const auto& [key, fields] : MembersOf(components))
    {
        const TypeInfo* type = scene.GetWorld().Types().Find(key.substr(0, key.find('#')));
        if (!type)
            throw ContentException(fmt::format("there is no component \"{}\"", key));

        std::vector<Component*> present;
        for (const auto& component : inherited)
        {
            if (type->IsTypeOf(*component))
                present.push_back(component.get());
        }
        const std::size_t ordinal = OrdinalOf(key);
        // With one BoxCollider2D inherited from a template, "BoxCollider2D" has ordinal 0 and
        // changes that one, while "BoxCollider2D#2" has ordinal 1, which is past the end, and adds
        // another. Where none is present, both keys add one.
        const Ref<Component> target = ordinal < present.size() ? present[ordinal] : object.AddComponent(*type);
        pending.push_back({target, &fields, origin});
    }
}

void SceneBuilder::SetFields()
{
    JsonReading reading = scene.GetWorld().GetResources().Reading();
    // Entries are read in the order in which they were queued, so an override is read after the
    // value it replaces.
    for (const PendingFields& next : pending)
    {
        // Gone when it was a transform that another has replaced since.
        if (!next.Target)
            continue;
        SceneObject& object = next.Target->GetObject();
        // Set anew for each entry, because relative references start from the object that holds
        // the component.
        reading.FindObject = [&](const std::string& reference, const TypeInfo& wanted)
        { return &Find(reference, object, wanted); };
        At(next.Origin, &object, next.Target->GetType().Name(),
           [&] { ReadJson(*next.Fields, Instance::Of(*next.Target), reading); });
    }
}

Object& SceneBuilder::Find(std::string_view reference, SceneObject& from, const TypeInfo& wanted) const
{
    if (reference.starts_with('@'))
        return FindTemplate(scene.GetWorld(), reference, wanted);

    // Null stands for the scene itself, whose children are its roots.
    SceneObject* place = reference.starts_with('/') ? templateRoot : &from;
    // Null alone cannot tell the scene from a failed step, hence a flag of its own.
    bool lost = reference.empty();
    for (const std::string_view step : Split(reference, '/'))
    {
        // "/Door" splits into an empty step and "Door"; the empty one is passed over.
        if (lost || step.empty() || step == ".")
            continue;
        if (step == "..")
        {
            // In a scene, "../Lamp" from the root Door climbs to null, the scene, and then finds
            // the root Lamp. Climbing above the scene or out of a template loses the way.
            lost = !place || place == templateRoot;
            place = lost ? nullptr : place->Parent();
            continue;
        }
        if (step.starts_with('#'))
        {
            // An id jumps to its object wherever the path stood before, so "#door/Handle" means
            // the same from any object.
            const auto named = ids.find(std::string(step.substr(1)));
            place = named == ids.end() ? nullptr : named->second;
        }
        else
            place = place ? place->Find(step) : RootNamed(scene, step);
        lost = !place;
    }
    // A path that ends on the scene itself, such as ".." from one of its roots, is refused too,
    // since the scene is no object.
    if (lost || !place)
        throw ContentException(fmt::format("\"{}\" leads to no object", reference));
    return PartOf(*place, wanted);
}

} // namespace Vessa
