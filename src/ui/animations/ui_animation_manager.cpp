/*
 * Collects the animation instances that the subclasses of UIAnimation offer through reflection,
 * and finds them by name in one flat list. The list holds shared pointers, so an animation that
 * Get has handed out outlives a new registration.
 */
#include "ui/animations/ui_animation_manager.hpp"

#include "engine/core/console.hpp"
#include "kernel/reflection/reflection_utils.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{

void UIAnimationManager::RegisterAnimations()
{
    Animations.clear();
    for (const TypeInfo* type : Utils::ReflectionUtils::GetDerivedFrom<UIAnimation>())
    {
        const auto* registration = type->Attributes().Find<UIAnimation::Registration>();
        // One class without the attribute costs only its own animations; the loop goes on with the
        // rest.
        if (!registration)
        {
            Vessa::Log::Warning(fmt::format("[ui-animation-manager] Animation type {} doesn't have a 'public static "
                                            "UIAnimation[] Register()' method needed to register animation instances.",
                                            type->Name()));
            continue;
        }

        // These views point into the animations, not into the list, so they stay valid while the
        // list grows.
        std::vector<std::string_view> names;
        for (const std::shared_ptr<UIAnimation>& animation : registration->Register())
        {
            if (animation)
                names.push_back(Animations.emplace_back(animation)->Name);
        }
        if (BaseEngine()->Configuration()->Logging.DisplayUIFlowLogs)
        {
            Vessa::Log::Message(fmt::format("[ui-animation-manager] Found type: {} with animations {}", type->Name(),
                                            fmt::join(names, ", ")));
        }
    }
}

std::shared_ptr<UIAnimation> UIAnimationManager::Get(std::string_view name) const
{
    // Case counts, and of two animations with one name the earlier registered hides the later.
    const auto found = std::ranges::find(Animations, name, &UIAnimation::Name);
    return found == Animations.end() ? nullptr : *found;
}

} // namespace Quor
