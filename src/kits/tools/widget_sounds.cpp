#include "kits/tools/widget_sounds.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/widget_system.hpp"
#include "kits/tools/sound_manager.hpp"

namespace Kits
{

void WidgetSounds::OnCreate()
{
    auto& widgets = GetWorld().Get<WidgetSystem>();
    widgets.ControlPressed.Add(*this, [this](Selectable&) { Play(Click); });
    widgets.ControlFocused.Add(*this, [this](Selectable&) { Play(Focus); });
}

void WidgetSounds::Play(const std::shared_ptr<AudioClip>& clip)
{
    if (IsActiveAndEnabled())
        GetWorld().Get<SoundManager>().PlayUI(clip);
}

void WidgetSounds::Describe(Type<WidgetSounds>& type)
{
    type.Base<Component>().Field("Click", &WidgetSounds::Click).Field("Focus", &WidgetSounds::Focus);
}

} // namespace Kits
