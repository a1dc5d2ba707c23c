// Between SDL's surfaces and bitmaps.
#pragma once

#include "engine/graphics/bitmap.hpp"

#include <memory>

struct SDL_Surface;

namespace Vessa::Surfaces
{

using Owned = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Owned Own(SDL_Surface* surface);

/// An opaque surface, only to be read, over the bitmap's own memory.
Owned Over(const Bitmap& bitmap);

/// Throws FormatException for a surface that cannot be converted.
Bitmap ToBitmap(SDL_Surface& surface);

} // namespace Vessa::Surfaces
