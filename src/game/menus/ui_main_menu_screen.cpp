/*
 * Offers the ways on from the menu: three buttons load another scene, and the fourth opens the
 * settings panel. Whether a save exists is read at creation, and OnBegin shows or hides the
 * continue button by it. Continue and new game load the same scene; the difference is that new
 * game first empties the preferences and marks that there is no save.
 */
#include "game/menus/ui_main_menu_screen.hpp"

#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "game/menus/ui_settings_panel.hpp"
#include "game/saves/saved_records.hpp"
#include "game/startup/constants.hpp"
#include "kits/tools/scene_loader.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/transitions/fade_transition.hpp"

namespace Verdalis
{

void UIMainMenuScreen::OnCreate()
{
    CoreBaseScreen::OnCreate();
    saveExists = SavedRecords::SaveExists(GetWorld());
}

void UIMainMenuScreen::OnBegin()
{
    CoreBaseScreen::OnBegin();
    View->ButtonContainerContinueButton->GetObject().SetActive(saveExists);
}

void UIMainMenuScreen::OnContinueButtonClick()
{
    SceneLoader::LoadScene(GetWorld(), Constants::Scenes::GAME_SCENE);
}

void UIMainMenuScreen::OnNewGameButtonClick()
{
    // Another button has won, a moment earlier: this one would start nothing, and so must not cost the saved game.
    if (GetWorld().Scenes().IsLoading())
        return;

    Preferences& preferences = GetWorld().Get<Preferences>();
    preferences.DeleteAll();
    // Must follow DeleteAll, which would remove this flag with the rest, and come before the load,
    // so that the game scene starts with the store already reset.
    preferences.SetInt(Constants::PlayerData::SAVE_EXISTS, 0);
    SceneLoader::LoadScene(GetWorld(), Constants::Scenes::GAME_SCENE);
}

void UIMainMenuScreen::OnCreditsClick()
{
    SceneLoader::LoadScene(GetWorld(), Constants::Scenes::CREDITS_SCENE);
}

void UIMainMenuScreen::OnSettingsButtonClick()
{
    ScreenManager->OpenPanel<UISettingsPanel>(ViewModel);
}

void UIMainMenuScreen::Describe(Type<UIMainMenuScreen>& type)
{
    constexpr float FadeSeconds = 1;
    using Menu = UIMainMenuScreen;
    // The strings tie the handlers to the view's elements and must match their names there. The
    // credits handler belongs to the element called "ExitButton".
    type.Base<CoreBaseScreen>()
        .Attribute(InTransitionAttribute{TypeOf<FadeTransition>, FadeSeconds})
        .Attribute(OutTransitionAttribute{TypeOf<FadeTransition>, FadeSeconds})
        .Field("View", &Menu::View, BindAttribute{})
        .Method("OnContinueButtonClick", &Menu::OnContinueButtonClick, OnClickAttribute{{"ContinueButton"}})
        .Method("OnNewGameButtonClick", &Menu::OnNewGameButtonClick, OnClickAttribute{{"NewGameButton"}})
        .Method("OnCreditsClick", &Menu::OnCreditsClick, OnClickAttribute{{"ExitButton"}})
        .Method("OnSettingsButtonClick", &Menu::OnSettingsButtonClick, OnClickAttribute{{"SettingsButton"}});
}

} // namespace Verdalis
