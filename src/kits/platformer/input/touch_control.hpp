// Makes its rectangle an on-screen button of the input manager. A finger may slide from one to the next.
#pragma once

#include "kits/platformer/input/input_manager.hpp"

namespace Kits
{

class TouchControl : public Component
{
public:
    InputAction Action = InputAction::Jump;
    /// A finger that misses it by this part of its size still presses it.
    float Slack = 0.35f;

    /// From its centre, in pixels; nothing for a point that does not press it.
    std::optional<float> DistanceTo(Vector2 screenPoint) const;

    void ShowPressed(bool value);

    static void Describe(Type<TouchControl>& type);

private:
    bool pressed = false;
};

} // namespace Kits
