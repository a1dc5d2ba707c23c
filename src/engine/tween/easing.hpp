// The curves along which tweens and animation clips get from one value to another.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Vessa
{

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    /// These two swing a little beyond their start, and their end.
    InBack,
    OutBack,
};

void Describe(Type<Ease>& type);

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// How much of the way is done after that fraction of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float fraction);

} // namespace Vessa
