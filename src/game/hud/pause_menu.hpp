// What the pause button and the pause panel's buttons do. The managers that they concern are not part of the HUD.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Verdalis
{

class PauseMenu : public Component
{
public:
    void Pause();
    void Resume();
    void BackToMenu();

    static void Describe(Type<PauseMenu>& type);
};

} // namespace Verdalis
