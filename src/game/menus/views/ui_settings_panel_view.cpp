/*
 * Registers the elements of the settings panel: a top bar with a back button, and two sliders, for
 * music and for sound effects, with their parts. Describe ties each field to its path in Id, and
 * the references are filled from those paths when the screen is created. The two sliders have the
 * same structure, so their entries run in parallel.
 */
#include "game/menus/views/ui_settings_panel_view.hpp"

namespace Verdalis
{

void UISettingsPanelViewGenerated::Describe(Type<UISettingsPanelViewGenerated>& type)
{
    using View = UISettingsPanelViewGenerated;
    // Only TopContainer and SliderContainer are searched for by name at any depth. The other paths
    // hold a slash and are followed from the view one step at a time, which keeps the music parts
    // and the effects parts in their own branches. A new element needs three things that agree: a
    // path in Id, a field and an entry here.
    type.Base<MenuView>()
        .Field("TopContainer", &View::TopContainer, Bind(Id::TopContainer))
        .Field("TopContainerBackButton", &View::TopContainerBackButton, Bind(Id::TopContainerBackButton))
        .Field("BackButtonBackImage", &View::BackButtonBackImage, Bind(Id::BackButtonBackImage))
        .Field("TopContainerSettingsText", &View::TopContainerSettingsText, Bind(Id::TopContainerSettingsText))
        .Field("SliderContainer", &View::SliderContainer, Bind(Id::SliderContainer))
        .Field("SliderContainerMusicSetting", &View::SliderContainerMusicSetting, Bind(Id::SliderContainerMusicSetting))
        .Field("MusicSettingMusicSlider", &View::MusicSettingMusicSlider, Bind(Id::MusicSettingMusicSlider))
        .Field("MusicSliderMusicBackground", &View::MusicSliderMusicBackground, Bind(Id::MusicSliderMusicBackground))
        .Field("MusicSliderMusicFillArea", &View::MusicSliderMusicFillArea, Bind(Id::MusicSliderMusicFillArea))
        .Field("MusicFillAreaMusicFill", &View::MusicFillAreaMusicFill, Bind(Id::MusicFillAreaMusicFill))
        .Field("MusicSliderMusicHandleSlideArea", &View::MusicSliderMusicHandleSlideArea,
               Bind(Id::MusicSliderMusicHandleSlideArea))
        .Field("MusicHandleSlideAreaMusicHandle", &View::MusicHandleSlideAreaMusicHandle,
               Bind(Id::MusicHandleSlideAreaMusicHandle))
        .Field("MusicSettingMusicIcon", &View::MusicSettingMusicIcon, Bind(Id::MusicSettingMusicIcon))
        .Field("SliderContainerSFXSetting", &View::SliderContainerSFXSetting, Bind(Id::SliderContainerSFXSetting))
        .Field("SFXSettingSFXSlider", &View::SFXSettingSFXSlider, Bind(Id::SFXSettingSFXSlider))
        .Field("SFXSliderSFXBackground", &View::SFXSliderSFXBackground, Bind(Id::SFXSliderSFXBackground))
        .Field("SFXSliderSFXFillArea", &View::SFXSliderSFXFillArea, Bind(Id::SFXSliderSFXFillArea))
        .Field("SFXFillAreaSFXFill", &View::SFXFillAreaSFXFill, Bind(Id::SFXFillAreaSFXFill))
        .Field("SFXSliderSFXHandleSlideArea", &View::SFXSliderSFXHandleSlideArea, Bind(Id::SFXSliderSFXHandleSlideArea))
        .Field("SFXHandleSlideAreaSFXHandle", &View::SFXHandleSlideAreaSFXHandle, Bind(Id::SFXHandleSlideAreaSFXHandle))
        .Field("SFXSettingSFXIcon", &View::SFXSettingSFXIcon, Bind(Id::SFXSettingSFXIcon));
}

} // namespace Verdalis
