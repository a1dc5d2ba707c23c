// Says what the game is about and whom it thanks. Reached from the main menu, and at the end of the game.
#pragma once

#include "game/menus/views/ui_credits_screen_view.hpp"
#include "ui/screens/core_base_screen.hpp"

namespace Verdalis
{

class UICreditsScreen : public CoreBaseScreen
{
public:
    enum class Actions
    {
    };

    Ref<UICreditsScreenView> View;

    void OnReturnButtonClick();

    static void Describe(Type<UICreditsScreen>& type);
};

} // namespace Verdalis
