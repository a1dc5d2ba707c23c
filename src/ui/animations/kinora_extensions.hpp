// Tweens of texts in the world, and the end of a tween as a promise.
#pragma once

#include "engine/core/color.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/promises/promise.hpp"

namespace Vessa
{
class TextMesh;
}

namespace Quor::KinoraExtensions
{

/// Tweens the alpha to `fadeAmount`. Durations are seconds.
Tween KinoraFade(TextMesh& text, float fadeAmount, float duration);
Tween KinoraColor(TextMesh& text, Color color, float duration);

/// Takes the place of the tween's completion callback. If the tween is killed, the promise is never settled.
Promise<> KinoraPromise(const Tween& tween);
Promise<> AsPromise(const Tween& tween);

} // namespace Quor::KinoraExtensions
