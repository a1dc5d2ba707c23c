// Put it on a panel: while that is active, the player's character takes no input.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Kits
{

class InputManager;
class TimeManager;

class InputBlocker : public Component
{
public:
    /// Also stops game time, so that nothing can hurt a player who is reading.
    bool StopsTime = false;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Type<InputBlocker>& type);

private:
    Ref<InputManager> input;
    Ref<TimeManager> time;
};

} // namespace Kits
