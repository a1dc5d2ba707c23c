// The main menu: continue (when there is a saved game), new game, credits and settings.
#pragma once

#include "game/menus/views/ui_main_menu_screen_view.hpp"
#include "ui/screens/core_base_screen.hpp"

namespace Verdalis
{

class UIMainMenuScreen : public CoreBaseScreen
{
public:
    enum class Actions
    {
    };

    Ref<UIMainMenuScreenView> View;

    void OnCreate() override;
    void OnBegin() override;

    void OnContinueButtonClick();
    /// Empties the whole preferences store first.
    void OnNewGameButtonClick();
    void OnCreditsClick();
    void OnSettingsButtonClick();

    static void Describe(Type<UIMainMenuScreen>& type);

private:
    bool saveExists = false;
};

} // namespace Verdalis
