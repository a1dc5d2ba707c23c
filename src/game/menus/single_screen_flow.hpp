// The flows of the scenes that consist of one screen with a return button. The back key does what that button does.
#pragma once

#include "game/menus/ui_credits_screen.hpp"
#include "game/menus/ui_game_over_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Verdalis
{

template <class Screen>
class SingleScreenFlow : public CoreBaseBehaviour
{
public:
    /// Seconds of game time, in which the manager registers the screen and the style sheets arrive.
    static constexpr float ShowDelay = 0.1f;

    void OnBegin() override
    {
        CoreBaseBehaviour::OnBegin();
        screenManager->Wire<Screen>();
        screenManager->OnBackActionPressed = [manager = screenManager]
        { manager->template GetScreen<Screen>()->OnReturnButtonClick(); };
        Invoke([this] { screenManager->Show<Screen>(); }, ShowDelay);
    }

    static void Describe(Type<SingleScreenFlow>& type)
    {
        type.template Base<CoreBaseBehaviour>().Field("screenManager", &SingleScreenFlow::screenManager,
                                                      InjectAttribute{}, NonPublic{});
    }

private:
    Ref<ScreenManager> screenManager;
};

class CreditsUIFlow : public SingleScreenFlow<UICreditsScreen>
{
};

class GameOverUIFlow : public SingleScreenFlow<UIGameOverScreen>
{
};

} // namespace Verdalis
