/*
 * Composes the world's draw list, paints it in software into a bitmap as large as the list's clip,
 * and returns that bitmap or its JPEG or PNG bytes.
 */
#include "engine/graphics/screen_capture.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/software_painter.hpp"
#include "engine/platform/images.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/files.hpp"

namespace Vessa::ScreenCapture
{

Bitmap Take(World& world)
{
    const DrawList list = world.Get<Graphics>().Compose(RasterNeed::Exact);
    Bitmap frame(list.Clip().Width(), list.Clip().Height());
    PaintInSoftware(list, frame);
    return frame;
}

std::vector<std::uint8_t> TakeJpeg(World& world, int quality)
{
    return Images::EncodeJpeg(Take(world), quality);
}

void SavePng(World& world, const std::string& path)
{
    const std::vector<std::uint8_t> png = Images::EncodePng(Take(world));
    // Replace is given a string here, so the encoded bytes are copied one for one.
    Files::Replace(path, std::string(png.begin(), png.end()));
}

} // namespace Vessa::ScreenCapture
