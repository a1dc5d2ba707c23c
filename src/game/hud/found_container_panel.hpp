// Closes the panel that announces a container: by its button, Escape or the interact key. It comes up in the middle of
// play, so at first it ignores them all, or a press that was meant for the hero would dismiss it unread.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Vessa
{
class Button;
}

namespace Verdalis
{

class FoundContainerPanel : public Component
{
public:
    /// Real seconds.
    static constexpr float DeafTime = 0.8f;

    /// Is hidden until the panel listens.
    Ref<Button> CloseButton;

    void OnCreate() override;
    void OnActivate() override;
    void OnTick() override;

    static void Describe(Type<FoundContainerPanel>& type);

private:
    Routine ListenLater();
};

} // namespace Verdalis
