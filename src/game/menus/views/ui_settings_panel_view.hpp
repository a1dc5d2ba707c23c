// The elements of the settings panel, each bound by its path below the view's object.
#pragma once

#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text.hpp"
#include "game/menus/views/menu_view.hpp"

namespace Verdalis
{

// A field's name joins the last two steps of its path, so MusicFillAreaMusicFill is the object
// MusicFill below MusicFillArea. The type of the field says which component is wanted there, and
// it has to fit what the object carries.
class UISettingsPanelViewGenerated : public MenuView
{
public:
    // A change to one object's name reaches each path through it. Renaming MusicSlider, for
    // example, touches six: its own and those of the background, the fill area, the fill, the
    // handle's area and the handle.
    struct Id
    {
        static constexpr const char* TopContainer = "TopContainer";
        static constexpr const char* TopContainerBackButton = "TopContainer/BackButton";
        static constexpr const char* BackButtonBackImage = "TopContainer/BackButton/BackImage";
        static constexpr const char* TopContainerSettingsText = "TopContainer/SettingsText";
        static constexpr const char* SliderContainer = "SliderContainer";
        static constexpr const char* SliderContainerMusicSetting = "SliderContainer/MusicSetting";
        static constexpr const char* MusicSettingMusicSlider = "SliderContainer/MusicSetting/MusicSlider";
        static constexpr const char* MusicSliderMusicBackground =
            "SliderContainer/MusicSetting/MusicSlider/MusicBackground";
        static constexpr const char* MusicSliderMusicFillArea =
            "SliderContainer/MusicSetting/MusicSlider/MusicFillArea";
        static constexpr const char* MusicFillAreaMusicFill =
            "SliderContainer/MusicSetting/MusicSlider/MusicFillArea/MusicFill";
        static constexpr const char* MusicSliderMusicHandleSlideArea =
            "SliderContainer/MusicSetting/MusicSlider/MusicHandleSlideArea";
        static constexpr const char* MusicHandleSlideAreaMusicHandle =
            "SliderContainer/MusicSetting/MusicSlider/MusicHandleSlideArea/MusicHandle";
        // The icon lies beside the slider and not inside it, so this path has three steps where
        // the slider's parts have four or five.
        static constexpr const char* MusicSettingMusicIcon = "SliderContainer/MusicSetting/MusicIcon";
        // From here the paths repeat the music branch with SFX in place of Music. A change to the
        // structure of one slider does not carry over to the other.
        static constexpr const char* SliderContainerSFXSetting = "SliderContainer/SFXSetting";
        static constexpr const char* SFXSettingSFXSlider = "SliderContainer/SFXSetting/SFXSlider";
        static constexpr const char* SFXSliderSFXBackground = "SliderContainer/SFXSetting/SFXSlider/SFXBackground";
        static constexpr const char* SFXSliderSFXFillArea = "SliderContainer/SFXSetting/SFXSlider/SFXFillArea";
        static constexpr const char* SFXFillAreaSFXFill = "SliderContainer/SFXSetting/SFXSlider/SFXFillArea/SFXFill";
        static constexpr const char* SFXSliderSFXHandleSlideArea =
            "SliderContainer/SFXSetting/SFXSlider/SFXHandleSlideArea";
        static constexpr const char* SFXHandleSlideAreaSFXHandle =
            "SliderContainer/SFXSetting/SFXSlider/SFXHandleSlideArea/SFXHandle";
        static constexpr const char* SFXSettingSFXIcon = "SliderContainer/SFXSetting/SFXIcon";
    };

    Ref<Vessa::RectTransform> TopContainer;
    Ref<Button> TopContainerBackButton;
    // Bound as a text although its name speaks of an image; an Image on that object would not fit
    // this field.
    Ref<RichText> BackButtonBackImage;
    Ref<RichText> TopContainerSettingsText;
    Ref<VerticalLayoutGroup> SliderContainer;
    Ref<Vessa::RectTransform> SliderContainerMusicSetting;
    // The slider itself, which holds the value; the fields after it down to the handle are objects
    // below it.
    Ref<Slider> MusicSettingMusicSlider;
    Ref<Image> MusicSliderMusicBackground;
    Ref<Vessa::RectTransform> MusicSliderMusicFillArea;
    Ref<Image> MusicFillAreaMusicFill;
    Ref<Vessa::RectTransform> MusicSliderMusicHandleSlideArea;
    Ref<Image> MusicHandleSlideAreaMusicHandle;
    Ref<Image> MusicSettingMusicIcon;
    Ref<Vessa::RectTransform> SliderContainerSFXSetting;
    Ref<Slider> SFXSettingSFXSlider;
    Ref<Image> SFXSliderSFXBackground;
    Ref<Vessa::RectTransform> SFXSliderSFXFillArea;
    Ref<Image> SFXFillAreaSFXFill;
    Ref<Vessa::RectTransform> SFXSliderSFXHandleSlideArea;
    Ref<Image> SFXHandleSlideAreaSFXHandle;
    Ref<Image> SFXSettingSFXIcon;

    static void Describe(Type<UISettingsPanelViewGenerated>& type);
};

// Adds no fields. Describe is inherited and lists the base's fields, so it would not cover one
// declared here.
class UISettingsPanelView : public UISettingsPanelViewGenerated
{
};

} // namespace Verdalis
