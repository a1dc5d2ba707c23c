// Drops in over the main menu with a slider for the music and one for the effects.
#pragma once

#include "game/menus/views/ui_settings_panel_view.hpp"
#include "ui/screens/core_base_panel.hpp"

namespace Verdalis
{

class UISettingsPanel : public CoreBasePanel
{
public:
    Ref<UISettingsPanelView> View;

    /// Also puts the sliders at the volumes that are in force, which outlast the scene.
    void OnCreate() override;

    void OnBackButtonClick();
    void OnMusicValueChanged(float value);
    /// It sets the master volume too, so the music follows.
    void OnSFXValueChanged(float value);

    static void Describe(Type<UISettingsPanel>& type);
};

} // namespace Verdalis
