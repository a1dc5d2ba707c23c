// Between bitmaps and the formats of image files. Any thread may call these.
#pragma once

#include "engine/graphics/bitmap.hpp"

#include <string_view>

namespace Vessa::Images
{

/// Reads a JPEG or PNG file's bytes, or rasterises an SVG at its own size. Throws FormatException.
Bitmap Decode(std::string_view bytes);

/// These two drop the alpha, and throw IOException.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality);
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

} // namespace Vessa::Images
