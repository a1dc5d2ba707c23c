#include "ui/styles/style_tagger.hpp"

#include "engine/core/text.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/text.hpp"
#include "ui/styles/style_context.hpp"
#include "ui/styles/style_manager.hpp"

namespace Quor
{
namespace
{

StyleContext& EnsureContext(SceneObject& object)
{
    if (const Ref<StyleContext> existing = object.GetComponent<StyleContext>())
        return *existing;

    StyleContext& context = *object.AddComponent<StyleContext>();
    const Transform& transform = object.GetTransform();
    context.InitialPosition = transform.LocalPosition();
    context.InitialRotation = transform.Rotation();
    context.InitialScale = transform.LocalScale();
    return context;
}

} // namespace

void StyleTagger::TagObject(SceneObject& object) const
{
    TagObjectWithComponent<Button>(object);
    TagObjectWithComponent<Text>(object, "text");
    TagObjectWithComponent<RichText>(object, "text");
}

void StyleTagger::TagObjectWithComponent(const TypeInfo& kind, SceneObject& object, std::string_view element) const
{
    for (const Ref<Component>& component : object.GetComponentsInChildren(kind))
    {
        StyleContext& context = EnsureContext(component->GetObject());
        context.Style = TagComponent(kind, component->GetObject(), element);
        context.StyleManager = manager.Shared();
    }
}

std::optional<UIStyle> StyleTagger::TagComponent(const TypeInfo& kind, const SceneObject& object,
                                                 std::string_view element) const
{
    const std::string name = element.empty() ? ToLower(kind.Name()) : std::string(element);
    std::optional<UIStyle> style;
    for (const std::string& selector : {name, name + "[tag=" + object.Tag() + "]", "#" + object.Name()})
    {
        const UIStyle* rule = manager.GetStylesheetStyle(selector);
        if (rule && style)
            style->Append(*rule);
        else if (rule)
            style = rule->Clone();
    }
    return style;
}

} // namespace Quor
