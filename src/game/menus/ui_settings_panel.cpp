/*
 * Joins two sliders and a back button to the sound manager. OnCreate first sets the sliders from
 * the current volumes and then subscribes to them; after that, each movement of a slider goes
 * straight to the manager.
 */
#include "game/menus/ui_settings_panel.hpp"

#include "engine/scene/world.hpp"
#include "kits/tools/sound_manager.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/transitions/slide_transition.hpp"

namespace Verdalis
{

void UISettingsPanel::OnCreate()
{
    CoreBasePanel::OnCreate();

    const SoundManager& sound = GetWorld().Get<SoundManager>();
    // Set silently, so that opening the panel changes no volume. With the master at 0.8 and the
    // effects at 0.5, a notification that reached OnSFXValueChanged would pull the master down to
    // 0.5.
    View->MusicSettingMusicSlider->SetValueWithoutNotify(sound.MusicVolume());
    View->SFXSettingSFXSlider->SetValueWithoutNotify(sound.EffectsVolume());

    View->TopContainerBackButton->Clicked.Add(*this, [this] { OnBackButtonClick(); });
    View->MusicSettingMusicSlider->ValueChanged.Add(*this, [this](float value) { OnMusicValueChanged(value); });
    View->SFXSettingSFXSlider->ValueChanged.Add(*this, [this](float value) { OnSFXValueChanged(value); });
}

void UISettingsPanel::OnBackButtonClick()
{
    ScreenManager->ClosePanel<UISettingsPanel>();
}

void UISettingsPanel::OnMusicValueChanged(float value)
{
    GetWorld().Get<SoundManager>().SetMusicVolume(value);
}

void UISettingsPanel::OnSFXValueChanged(float value)
{
    SoundManager& sound = GetWorld().Get<SoundManager>();
    // One slider drives three volumes, but OnCreate reads back only the effects volume to place
    // it.
    sound.SetMasterVolume(value);
    sound.SetUIVolume(value);
    sound.SetEffectsVolume(value);
}

void UISettingsPanel::Describe(Type<UISettingsPanel>& type)
{
    constexpr float SlideSeconds = 0.3f;
    constexpr TypeGetter Slide = TypeOf<SlideTransition>;
    constexpr TransitionDirection Up = TransitionDirection::Up;
    type.Base<CoreBasePanel>()
        .Attribute(InTransitionAttribute{.Transition = Slide, .Duration = SlideSeconds, .Direction = Up})
        .Attribute(OutTransitionAttribute{.Transition = Slide, .Duration = SlideSeconds, .Direction = Up})
        .Field("View", &UISettingsPanel::View, BindAttribute{});
}

} // namespace Verdalis
