// Wires the screens of the menu scene, and starts with the presentation screen.
#pragma once

#include "game/verdalis.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Verdalis
{

class UIFlow : public CoreBaseBehaviour
{
public:
    void OnCreate() override;
    void OnBegin() override;

    static void Describe(Type<UIFlow>& type);

private:
    Ref<ScreenManager> screenManager;
};

} // namespace Verdalis
