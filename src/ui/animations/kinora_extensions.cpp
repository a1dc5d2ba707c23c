/*
 * Passes text tweens on to the engine and turns a tween's completion into a promise.
 */
#include "ui/animations/kinora_extensions.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/widgets/text_mesh.hpp"

namespace Quor::KinoraExtensions
{

Tween KinoraFade(TextMesh& text, float fadeAmount, float duration)
{
    return Tweens::Fade(text, fadeAmount, duration);
}

Tween KinoraColor(TextMesh& text, Color color, float duration)
{
    return Tweens::Tint(text, color, duration);
}

Promise<> KinoraPromise(const Tween& tween)
{
    Promise<> completed;
    // The callback holds a copy, so this relies on copies of a promise sharing one state.
    tween.OnComplete([completed] { completed.Resolve(); });
    return completed;
}

Promise<> AsPromise(const Tween& tween)
{
    return KinoraPromise(tween);
}

} // namespace Quor::KinoraExtensions
