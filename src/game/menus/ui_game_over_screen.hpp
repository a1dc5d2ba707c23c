// A kind word for a player who has run out of lives, and the way back to the menu.
#pragma once

#include "game/verdalis.hpp"
#include "ui/screens/core_base_screen.hpp"

namespace Verdalis
{

class UIGameOverScreen : public CoreBaseScreen
{
public:
    void OnReturnButtonClick();

    static void Describe(Type<UIGameOverScreen>& type);
};

} // namespace Verdalis
