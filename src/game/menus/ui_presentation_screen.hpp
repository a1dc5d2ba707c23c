// Greets the player for a moment, before the main menu fades in.
#pragma once

#include "game/menus/views/ui_presentation_screen_view.hpp"
#include "ui/screens/core_base_screen.hpp"

namespace Verdalis
{

class UIPresentationScreen : public CoreBaseScreen
{
public:
    enum class Actions
    {
    };

    Ref<UIPresentationScreenView> View;

    static void Describe(Type<UIPresentationScreen>& type);
};

} // namespace Verdalis
