/*
 * Passes pixels between SDL and Bitmap in both directions: Over lends a bitmap's memory to SDL
 * without a copy, while ToBitmap converts into a new bitmap.
 */
#include "engine/platform/surfaces.hpp"

#include "engine/core/exceptions.hpp"

#include <SDL.h>

namespace Vessa::Surfaces
{
namespace
{

int PitchOf(const Bitmap& bitmap)
{
    return bitmap.Width() * static_cast<int>(sizeof(Bitmap::Pixel));
}

} // namespace

Owned Own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

Owned Over(const Bitmap& bitmap)
{
    // SDL has no read-only surfaces.
    auto* pixels = const_cast<Bitmap::Pixel*>(bitmap.Pixels().data());
    // SDL does not free pixels that it was given, so the bitmap must outlive the surface. The
    // format has no alpha, so a blit copies without blending.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width(), bitmap.Height(), 32, PitchOf(bitmap),
                                                  SDL_PIXELFORMAT_RGB888));
}

Bitmap ToBitmap(SDL_Surface& surface)
{
    Bitmap bitmap(surface.w, surface.h);
    void* pixels = bitmap.Pixels().data();
    const int pitch = PitchOf(bitmap);
    constexpr auto format = SDL_PIXELFORMAT_ARGB8888;
    // Both steps write into the bitmap, the second in place: white at alpha 128 becomes 128 in
    // every channel.
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, format, pixels,
                          pitch) != 0 ||
        SDL_PremultiplyAlpha(surface.w, surface.h, format, pixels, pitch, format, pixels, pitch) != 0)
        throw FormatException(SDL_GetError());
    bitmap.FindSpans();
    return bitmap;
}

} // namespace Vessa::Surfaces
