// Paints a draw list without a graphics card, by the same rules as one: a quad covers the pixels whose centres lie in
// it, and its image is sampled bilinearly. SDL's own software renderer moves turned and scaled sprites by whole pixels
// only, which makes an animated figure tremble.
#pragma once

#include "engine/graphics/draw_list.hpp"

namespace Vessa
{

void PaintInSoftware(const DrawList& list, Bitmap& target);

} // namespace Vessa
