// Finds the elements that can be styled, and gives each a StyleContext with the rules that match it.
#pragma once

#include "engine/scene/component.hpp"
#include "ui/styles/ui_style.hpp"

namespace Quor
{

class StyleManager;

class StyleTagger
{
public:
    explicit StyleTagger(StyleManager& manager) : manager(manager) {}

    /// Tags the buttons, and then the texts, on the object and its active descendants.
    void TagObject(SceneObject& object) const;

    /// Here and below, an empty element name stands for the name of the class in lower case.
    template <class Kind>
    void TagObjectWithComponent(SceneObject& object, std::string_view element = {}) const
    {
        TagObjectWithComponent(TypeOf<Kind>(), object, element);
    }

    /// The rules "element", "element[tag=...]" and "#name", each cascaded onto those before it; none without any.
    template <class Kind>
    std::optional<UIStyle> TagComponent(const SceneObject& object, std::string_view element = {}) const
    {
        return TagComponent(TypeOf<Kind>(), object, element);
    }

private:
    void TagObjectWithComponent(const TypeInfo& kind, SceneObject& object, std::string_view element) const;
    std::optional<UIStyle> TagComponent(const TypeInfo& kind, const SceneObject& object,
                                        std::string_view element) const;

    StyleManager& manager;
};

} // namespace Quor
