/*
 * Adds the user interface's classes to the type registry in one call: screens and buttons, then
 * styles and animations, then the services and tools.
 */
#include "ui/register_types.hpp"

#include "engine/types/type.hpp"
#include "engine/types/type_registry.hpp"
#include "ui/animations/pulsate_animation.hpp"
#include "ui/animations/ui_slide_in.hpp"
#include "ui/flow/app_flow_core_startup.hpp"
#include "ui/generator/binding_generator.hpp"
#include "ui/localization/localization_service.hpp"
#include "ui/screens/quor_button.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/styles/style_context.hpp"

namespace Quor
{

void RegisterUITypes(TypeRegistry& types)
{
    types.Add<ScreenManager, QuorButton>();

    types.Add<StyleContext, PulsateAnimation, UISlideIn>();

    // BindingGenerator is a component for edit time, yet it is registered along with the rest,
    // under no condition.
    types.Add<LocalizationService, AppFlowCoreStartup, BindingGenerator>();
}

} // namespace Quor
