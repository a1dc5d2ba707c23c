// A control that is clicked, tapped, or pressed with Enter or Space.
#pragma once

#include "engine/widgets/selectable.hpp"

#include <optional>

namespace Vessa
{

/// Something that a scene file has a button do to an object.
struct ClickAction
{
    Ref<SceneObject> Target;
    /// A method without parameters, of the first of the target's components that has it in its table.
    std::string Method;
    std::optional<bool> SetActive;

    /// Does nothing once the target is gone. Throws InvalidOperationException when no component has the method.
    void Run() const;

    static void Describe(Type<ClickAction>& type);
};

class Button : public Selectable
{
public:
    /// These run first, then the listeners.
    std::vector<ClickAction> OnClick;
    Event<> Clicked;

    /// Delivers a click, unless it is inactive or not interactable.
    void Click();

    /// Keys come through here too, so a subclass that holds clicks back overrides only this.
    void OnPointerClick(const Pointer& pointer) override;
    void OnSubmit() override;

    static void Describe(Type<Button>& type);
};

} // namespace Vessa
