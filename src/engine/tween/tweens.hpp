// Starts and stops tweens. Each belongs to the component that is its first argument, runs whether or not that is
// active, and unless told otherwise follows game time with the DefaultEase. Durations are seconds.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

#include <concepts>

namespace Vessa
{

class CanvasGroup;
class Component;
class RectTransform;
class Transform;

template <class T>
concept Colored = std::same_as<decltype(T::Color), Color>;

namespace Tweens
{

/// Puts its target at a point of the way, from 0 to 1 (or a little beyond, with an ease that swings).
using Motion = std::function<void(float progress)>;

/// What all the others are made of: `begin` is called once, when the delay is over, and gives the motion.
Tween Start(Component& target, float duration, std::function<Motion()> begin);

/// Any number, vector or colour, through a getter and a setter.
template <class Getter, class Setter>
Tween To(Component& target, Getter get, Setter set, std::remove_cvref_t<std::invoke_result_t<Getter>> end,
         float duration)
{
    return Start(target, duration,
                 [=]() -> Motion {
                     return [=, start = get()](float progress)
                     { set(progress == 1 ? end : Lerp(start, end, progress)); };
                 });
}

Tween Move(Transform& target, Vector3 worldPosition, float duration);
Tween MoveLocal(Transform& target, Vector3 localPosition, float duration);
Tween MoveAnchored(RectTransform& target, Vector2 anchoredPosition, float duration);
Tween Scale(Transform& target, Vector3 localScale, float duration);

/// These two add to the local position or scale, on top of whatever else changes it meanwhile.
Tween MoveBy(Transform& target, Vector3 offset, float duration);
Tween ScaleBy(Transform& target, Vector3 change, float duration);

/// Swells by `punch` and comes back. `vibrato` is swings a second (there is at least one), and `elasticity`, from 0 to
/// 1, how far the swings go the other way.
Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// For sprites, images and texts.
template <Colored T>
Tween Tint(T& target, Color color, float duration)
{
    return To(
        target, [&target] { return target.Color; }, [&target](Color value) { target.Color = value; }, color, duration);
}

template <Colored T>
Tween Fade(T& target, float alpha, float duration)
{
    return To(
        target, [&target] { return target.Color.a; }, [&target](float value) { target.Color.a = value; }, alpha,
        duration);
}

Tween Fade(CanvasGroup& target, float alpha, float duration);

Sequence StartSequence(Component& target);

/// Tween::Kill, and Tween::Complete, for every tween and sequence of the target.
void Kill(const Component& target);
void Complete(const Component& target);

bool IsTweening(const Component& target);

} // namespace Tweens
} // namespace Vessa
