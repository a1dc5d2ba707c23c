/*
 * Applies a style to an object in two steps. ApplyStyle first picks the style or its pseudo-style
 * and hands it to the action of each registered component kind that the object has. In a playing
 * world it then starts the style's animations, which come from the screen manager's registry. The
 * constructor registers the built-in kinds, so later registrations run after them.
 */
#include "ui/styles/style_activator.hpp"

#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "kernel/startup/base_engine.hpp"
#include "ui/animations/ui_animation_manager.hpp"
#include "ui/screens/screen_manager.hpp"

#include <fmt/core.h>

#include <cmath>

namespace Quor
{
namespace
{

constexpr int RegularWeight = 400;

} // namespace

StyleActivator::StyleActivator(Ref<Quor::ScreenManager> screenManager) : ScreenManager(std::move(screenManager))
{
    RegisterActivator<Button>(ActivateButton);
    RegisterActivator<Image>(ActivateImage);
    RegisterActivator<RectTransform>(ActivateRectTransform);
}

void StyleActivator::ApplyStyle(SceneObject& object, const std::optional<UIStyle>& style, StyleContext& context,
                                std::string_view modifier) const
{
    if (!style)
        return;
    if (BaseEngine()->Configuration()->Logging.DisplayUIFlowLogs)
        Vessa::Log::Message(fmt::format("\t\t [ui] Applying on {} {}", object.Name(), modifier));

    const UIStyle* applied = style->GetPseudoStyle(modifier);
    if (!applied)
        return;
    for (const StyleActivatorItem& activator : activators)
    {
        if (const Ref<Component> component = object.GetComponent(*activator.Type))
            activator.Action(*component, *applied);
    }
    // Outside play only the fixed properties are set, and nothing starts to move.
    if (object.GetWorld().IsPlaying())
        PlayAnimations(object, *applied, context);
}

void StyleActivator::PlayAnimations(SceneObject& object, const UIStyle& style, StyleContext& context) const
{
    if (!ScreenManager || !ScreenManager->Animations)
        return;
    for (const UIAnimationStyle& entry : style.Animations)
    {
        // A name that the registry does not know is skipped, and the remaining animations still
        // play.
        if (const std::shared_ptr<UIAnimation> animation = ScreenManager->Animations->Get(entry.Name))
        {
            animation->Prepare(object.GetTransform(), entry, context);
            animation->Animate(object.GetTransform(), entry, context, nullptr);
        }
    }
}

void StyleActivator::ActivateButton(Component& component, const UIStyle& style)
{
    if (!dynamic_cast<Button*>(&component))
        return;
    for (const Ref<TextGraphic>& text : component.GetComponentsInChildren<TextGraphic>())
    {
        // A property that the style leaves out keeps the text's current value, here and below.
        if (style.Color)
            text->Color = *style.Color;
        // Drops the fraction: 14.8 becomes 14.
        if (style.FontSize)
            text->Style.FontSize = std::trunc(*style.FontSize);
        // The limit itself is not bold: 400 gives regular text, 500 gives bold.
        if (style.FontWeight)
            text->Style.Bold = *style.FontWeight > RegularWeight;
    }
}

void StyleActivator::ActivateImage(Component& component, const UIStyle& style)
{
    auto* image = dynamic_cast<Image*>(&component);
    if (image && style.BackgroundColor)
        image->Color = *style.BackgroundColor;
}

} // namespace Quor
