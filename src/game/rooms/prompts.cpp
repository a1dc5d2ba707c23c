#include "game/rooms/prompts.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/image.hpp"

namespace Verdalis::Prompts
{

void Show(Image& prompt)
{
    Tweens::Complete(prompt);
    Tweens::Fade(prompt, 1, FadeTime);
}

void Hide(Image& prompt)
{
    Tweens::Complete(prompt);
    Tweens::Fade(prompt, 0, FadeTime);
}

} // namespace Verdalis::Prompts
