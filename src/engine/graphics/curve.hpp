// A value that changes over time, given by keys in the order of their times.
#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/easing.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace Vessa
{

/// Written as [time, value] or [time, value, ease].
template <class T>
struct Keyframe
{
    float Time = 0;
    T Value{};
    /// How the value gets here from the key before.
    std::optional<Vessa::Ease> Ease;

    static void Describe(Type<Keyframe>& type);
};

template <class T>
using Curve = std::vector<Keyframe<T>>;

template <class T>
auto FirstKeyAfter(const Curve<T>& curve, float time)
{
    return std::ranges::find_if(curve, [time](const Keyframe<T>& key) { return key.Time > time; });
}

/// For values that jump: that of the last key reached, or `otherwise` before the first.
template <class T>
const T& HeldValue(const Curve<T>& curve, float time, const T& otherwise)
{
    const auto next = FirstKeyAfter(curve, time);
    return next == curve.begin() ? otherwise : std::prev(next)->Value;
}

/// For values that glide: level beyond the first and the last key, and `otherwise` when there are no keys.
template <class T>
T EasedValue(const Curve<T>& curve, float time, const T& otherwise, Ease usualEase = Ease::Linear)
{
    if (curve.empty())
        return otherwise;
    const auto next = FirstKeyAfter(curve, time);
    if (next == curve.begin())
        return next->Value;
    const auto last = std::prev(next);
    if (next == curve.end())
        return last->Value;
    const float fraction = (time - last->Time) / (next->Time - last->Time);
    return Lerp(last->Value, next->Value, Eased(next->Ease.value_or(usualEase), fraction));
}

} // namespace Vessa
