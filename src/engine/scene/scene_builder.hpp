// Turns the JSON of a scene or template file (see docs/content.md) into objects, in a scene that is not playing.
// Whatever is wrong with the file is a ContentException that names it and the object.
#pragma once

#include "engine/core/json.hpp"
#include "engine/scene/scene.hpp"

#include <functional>
#include <unordered_map>

namespace Vessa
{

class SceneBuilder
{
public:
    SceneBuilder(Scene& scene, std::string file) : scene(scene), file(std::move(file)) {}

    static Json ReadFile(const std::string& file);

    /// The template, or its component, that "@path" stands for.
    static Object& FindTemplate(World& world, std::string_view reference, const TypeInfo& wanted);

    void BuildScene(const Json& document);

    /// `announce` is given the root before any field is set, so that templates may name each other.
    void BuildTemplate(const Json& document, const std::string& name,
                       const std::function<void(SceneObject&)>& announce);

private:
    /// The fields of one component, which wait until every object that they may name exists.
    struct PendingFields
    {
        Ref<Component> Target;
        const Json* Fields;
        std::string Origin;
    };

    void BuildChildren(const Json& list, SceneObject* parent, const std::string& origin);
    SceneObject& Create(const Json& description, SceneObject* parent, const std::string& origin);
    void Apply(const Json& description, SceneObject& object, const std::string& origin);
    void ApplyKey(const std::string& key, const Json& value, SceneObject& object, const std::string& origin);
    void AddComponents(const Json& components, SceneObject& object, const std::string& origin);
    void SetFields();
    Object& Find(std::string_view reference, SceneObject& from, const TypeInfo& wanted) const;

    Scene& scene;
    std::string file;
    SceneObject* templateRoot = nullptr;
    std::unordered_map<std::string, SceneObject*> ids;
    std::vector<PendingFields> pending;
    std::vector<std::shared_ptr<const Json>> imported;
};

} // namespace Vessa
