#include "ui/screens/quor_button.hpp"

#include "engine/tween/tweens.hpp"
#include "kernel/startup/core_engine.hpp"
#include "ui/styles/style_context.hpp"

namespace Quor
{
namespace
{

constexpr std::string_view ClickModifier = ":click";

} // namespace

void QuorButton::OnBegin()
{
    Button::OnBegin();
    styleContext = GetComponent<StyleContext>();
}

void QuorButton::OnPointerClick(const Pointer& pointer)
{
    if (!styleContext)
        styleContext = GetComponent<StyleContext>();
    const Ref<CoreEngine> engine = CoreEngine::Instance();
    const UIStyle* style =
        styleContext && styleContext->Style ? styleContext->Style->GetPseudoStyle(ClickModifier) : nullptr;
    if (!style || !engine)
    {
        Button::OnPointerClick(pointer);
        return;
    }

    // The click's animation would stop a slide that is under way, and leave the button short of its place for good.
    if (!style->Animations.empty())
        Tweens::Complete(GetTransform());

    // The waits belong to the engine component, so that the style is restored also when the click hides the button.
    const float length = style->GetAnimationLength();
    const auto deliver = [button = Ref(this)]
    {
        if (button)
            button->Click();
    };
    if (length > 0)
        engine->Invoke(deliver, style->TriggerDelay.value_or(length));
    else
        deliver();

    if (!styleContext || !engine)
        return;
    styleContext->Apply(ClickModifier);
    engine->Invoke(
        [context = styleContext]
        {
            if (context)
                context->Apply();
        },
        length);
}

} // namespace Quor
