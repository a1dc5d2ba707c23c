/*
 * Carries a click from pointer or key through OnPointerClick to Click, which runs the described
 * actions, each in its own Log::Guard, and then raises Clicked.
 */
#include "engine/widgets/button.hpp"

#include "engine/engine.hpp"

namespace Vessa
{

void ClickAction::Run() const
{
    // An unset SetActive changes nothing, whereas false switches the object off. The switch comes
    // first, so a method named as well finds it done.
    if (Target && SetActive)
        Target->SetActive(*SetActive);
    if (!Target || Method.empty())
        return;

    for (const auto& component : Target->Components())
    {
        // The search ends at the first component that has the method; later ones with the same
        // name are not called.
        if (const MethodInfo* method = component->GetType().FindMethod(Method))
        {
            method->Invoke(Instance::Of(*component));
            return;
        }
    }
    throw InvalidOperationException("No component of \"" + Target->Path() + "\" has a method \"" + Method + "\"");
}

void ClickAction::Describe(Type<ClickAction>& type)
{
    type.Field("Target", &ClickAction::Target)
        .Field("Method", &ClickAction::Method)
        .Field("SetActive", &ClickAction::SetActive);
}

void Button::Click()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;

    // A copy, because an action may change the list.
    for (const ClickAction& action : std::vector(OnClick))
        Log::Guard([&] { action.Run(); });
    Clicked.Raise();
}

void Button::OnPointerClick(const Pointer&)
{
    Click();
}

void Button::OnSubmit()
{
    AnnouncePress();
    OnPointerClick({});
}

void Button::Describe(Type<Button>& type)
{
    type.Base<Selectable>().Field("OnClick", &Button::OnClick);
}

} // namespace Vessa
