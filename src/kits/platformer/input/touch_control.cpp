/*
 * Tells how far a screen point lies from the control's centre, and shrinks the control while it is
 * pressed. The two meet in the local scale, which the hit test divides out again.
 */
#include "kits/platformer/input/touch_control.hpp"

#include "engine/engine.hpp"
#include "engine/physics/solid.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

constexpr float PressedScale = 0.88f;
constexpr float PressSeconds = 0.07f;

} // namespace

std::optional<float> TouchControl::DistanceTo(Vector2 screenPoint) const
{
    const RectTransform* rectangle = RectTransform::Of(GetObject());
    if (!rectangle)
        return std::nullopt;

    // Looking smaller while it is pressed must not take it from under the finger.
    const auto corners = rectangle->WorldCorners();
    const Rect shown = Rect::FromCorners(corners[0].XY(), corners[2].XY());
    const Rect area = Rect::Around(shown.Center(), shown.Size() / rectangle->LocalScale().x);
    // The shorter side sets the margin: with a slack of 0.35, a control of 200 by 100 pixels gains
    // 35.
    if (!Grown(area, std::min(area.width, area.height) * Slack).Contains(screenPoint))
        return std::nullopt;
    return (screenPoint - area.Center()).Length();
}

void TouchControl::ShowPressed(bool value)
{
    // Repeating the same state does not start the tween afresh.
    if (std::exchange(pressed, value) == value)
        return;
    // Otherwise a quick release would leave two tweens pulling at one scale.
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), Vector3::One() * (pressed ? PressedScale : 1), PressSeconds).UseRealTime();
}

void TouchControl::Describe(Type<TouchControl>& type)
{
    type.Base<Component>().Field("Action", &TouchControl::Action).Field("Slack", &TouchControl::Slack);
}

} // namespace Kits
