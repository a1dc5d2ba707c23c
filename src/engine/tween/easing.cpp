/*
 * Computes the easing curves from four basic shapes that start at 0 and end at 1. Out and InOut
 * derive the other variants by mirroring a shape, and Eased picks the curve and settles both ends
 * itself.
 */
#include "engine/tween/easing.hpp"

#include "engine/core/math.hpp"
#include "engine/types/type.hpp"

namespace Vessa
{
namespace
{

/// Gives a swing of a tenth of the way.
constexpr float BackSwing = 1.70158f;

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

// Negative until t is about 0.63, and lowest near t = 0.42 with about -0.1.
float Back(float t)
{
    return t * t * ((BackSwing + 1) * t - BackSwing);
}

// The shape turned by half a circle: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t)
{
    return 1 - in(1 - t);
}

// Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25, and 0.875 at 0.75.
float InOut(float (*in)(float), float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

// A new Ease needs a line here and a case in Eased, which otherwise treats it as linear.
void Describe(Type<Ease>& type)
{
    type.Enumerator("Linear", Ease::Linear)
        .Enumerator("InSine", Ease::InSine)
        .Enumerator("OutSine", Ease::OutSine)
        .Enumerator("InOutSine", Ease::InOutSine)
        .Enumerator("InQuad", Ease::InQuad)
        .Enumerator("OutQuad", Ease::OutQuad)
        .Enumerator("InOutQuad", Ease::InOutQuad)
        .Enumerator("InCubic", Ease::InCubic)
        .Enumerator("OutCubic", Ease::OutCubic)
        .Enumerator("InOutCubic", Ease::InOutCubic)
        .Enumerator("InBack", Ease::InBack)
        .Enumerator("OutBack", Ease::OutBack);
}

float Eased(Ease ease, float fraction)
{
    // The shapes may miss 0 or 1 by a rounding error, so the ends do not go through them.
    if (fraction <= 0 || fraction >= 1)
        return Clamp01(fraction);
    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::InSine:
        return Sine(fraction);
    case Ease::OutSine:
        return Out(Sine, fraction);
    case Ease::InOutSine:
        return InOut(Sine, fraction);
    case Ease::InQuad:
        return Quad(fraction);
    case Ease::OutQuad:
        return Out(Quad, fraction);
    case Ease::InOutQuad:
        return InOut(Quad, fraction);
    case Ease::InCubic:
        return Cubic(fraction);
    case Ease::OutCubic:
        return Out(Cubic, fraction);
    case Ease::InOutCubic:
        return InOut(Cubic, fraction);
    case Ease::InBack:
        return Back(fraction);
    case Ease::OutBack:
        return Out(Back, fraction);
    }
    return fraction;
}

} // namespace Vessa
