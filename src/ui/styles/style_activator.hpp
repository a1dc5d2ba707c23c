// Applies a style to an element: sets its colours and its font, and plays the style's animations on it.
#pragma once

#include "engine/scene/component.hpp"
#include "kernel/components/core_base.hpp"
#include "ui/styles/ui_style.hpp"

namespace Quor
{

class ScreenManager;
class StyleContext;

using StyleAction = std::function<void(Component&, const UIStyle&)>;

struct StyleActivatorItem
{
    /// The kind of component that the action handles.
    const TypeInfo* Type = nullptr;
    StyleAction Action;
};

class StyleActivator : public CoreBase
{
public:
    explicit StyleActivator(Ref<Quor::ScreenManager> screenManager);

    /// Its registry supplies the animations; without one, none play.
    Ref<Quor::ScreenManager> ScreenManager;

    /// Actions run in the order of their registration, each on an element's first component of its kind.
    template <class Kind>
    void RegisterActivator(StyleAction action)
    {
        activators.push_back({&TypeOf<Kind>(), std::move(action)});
    }

    /// With a modifier it applies that pseudo-style in place of the style, or nothing if there is no such one. What it
    /// sets stays set. An animation's failure reaches the caller.
    void ApplyStyle(SceneObject& object, const std::optional<UIStyle>& style, StyleContext& context,
                    std::string_view modifier = {}) const;

    /// Sets the colour, size and weight of the texts on and below a button.
    static void ActivateButton(Component& component, const UIStyle& style);
    static void ActivateImage(Component& component, const UIStyle& style);
    /// No property acts on the rectangle itself.
    static void ActivateRectTransform(Component& /*component*/, const UIStyle& /*style*/) {}

private:
    void PlayAnimations(SceneObject& object, const UIStyle& style, StyleContext& context) const;

    std::vector<StyleActivatorItem> activators;
};

} // namespace Quor
