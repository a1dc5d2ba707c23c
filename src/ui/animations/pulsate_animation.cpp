/*
 * Plays a pulse as a punch of the element's scale, with timing, easing and repeats taken from the
 * style entry.
 */
#include "ui/animations/pulsate_animation.hpp"

#include "engine/scene/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "ui/styles/style_context.hpp"

namespace Quor
{
namespace
{

constexpr float DefaultAmount = 0.4f;

} // namespace

UIAnimation::List PulsateAnimation::Register()
{
    return {std::make_shared<PulsateAnimation>("pulsate")};
}

void PulsateAnimation::Animate(Component& target, const UIAnimationStyle& animationStyle, StyleContext& context,
                               const Completion& /*onComplete*/)
{
    // A plain "pulsate" swells by 0.4, while a parameter that is not a number gives 0 and no
    // visible pulse.
    const float amount = NumberParameter(animationStyle, 0).value_or(DefaultAmount);
    Transform& transform = target.GetTransform();
    // A pulse cut short leaves the element swollen, so the scale is reset before the new punch
    // builds on it.
    transform.SetLocalScale(context.InitialScale);
    Tweens::Kill(transform);
    Tweens::PunchScale(transform, Vector3::One() * amount, animationStyle.Duration, /*vibrato*/ 0, /*elasticity*/ 0)
        .SetLoops(animationStyle.Iterations)
        .SetEase(animationStyle.Easing)
        .SetDelay(animationStyle.Delay);
}

} // namespace Quor
