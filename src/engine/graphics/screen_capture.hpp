// Pictures of the screen. They are painted on the spot, in software, so they need no window and are the same with one.
// Take them on the main thread: between frames, or at the end of one.
#pragma once

#include "engine/graphics/bitmap.hpp"

#include <string>

namespace Vessa
{

class World;

namespace ScreenCapture
{

Bitmap Take(World& world);

/// The bytes of a JPEG file. Quality runs from 1 to 100.
std::vector<std::uint8_t> TakeJpeg(World& world, int quality);

/// Throws IOException.
void SavePng(World& world, const std::string& path);

} // namespace ScreenCapture
} // namespace Vessa
