// The sign above an interactable thing that invites the player to press the button.
#pragma once

#include "game/verdalis.hpp"

namespace Vessa
{
class Image;
}

namespace Verdalis::Prompts
{

/// In seconds.
inline constexpr float FadeTime = 0.5f;

// Each first brings a fade that is under way to its end.
void Show(Image& prompt);
void Hide(Image& prompt);

} // namespace Verdalis::Prompts
