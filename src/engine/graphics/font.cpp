/*
 * Measures and rasterises runs of text through a Typeface, or through plain boxes when the font
 * has none. Every measure is in ems and is multiplied by the size asked for. Default keeps a
 * regular and a bold font for each world and loads each on first use, from the world's resources
 * or else from the folder of the program.
 */
#include "engine/graphics/font.hpp"

#include "engine/platform/typeface.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/resources.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

// The placeholder's measures, in ems.
constexpr float BoxAscent = 1;
// Ascent, Descent, Measure and RasterizeBoxes share these values, so the layout of a placeholder
// agrees with what it paints.
constexpr float BoxDescent = 0.25f;
constexpr float BoxAdvance = 0.6f;
constexpr Vector2 BoxSize{0.45f, 0.7f};

/// One byte for each letter of UTF-8.
std::string LeadBytes(std::string_view run)
{
    std::string leads(run);
    // Bytes of the form 10xxxxxx continue a letter and are dropped. A letter of two bytes, 0xC3
    // 0xA9, leaves 0xC3 alone and so counts once.
    std::erase_if(leads, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U; });
    return leads;
}

Font::Raster RasterizeBoxes(std::string_view run, float size)
{
    const std::string letters = LeadBytes(run);
    // One advance per letter wide and one size high. An empty run gives an area without columns.
    const PixelRect area = PixelRect::Covering({0, 0, static_cast<float>(letters.size()) * BoxAdvance * size, size});
    Bitmap bitmap(area.Width(), area.Height());
    for (std::size_t i = 0; i < letters.size(); ++i)
    {
        const Rect place{static_cast<float>(i) * BoxAdvance * size, 0, BoxSize.x * size, BoxSize.y * size};
        // Covering rounds outwards, so the box is cut to the bitmap before its edges serve as
        // offsets into a row.
        const PixelRect box = PixelRect::Covering(place).Intersection(area);
        // The test for a space sits in the loop's condition, so a space paints nothing but still
        // takes its advance.
        for (int y = box.Bottom; y < box.Top && letters[i] != ' '; ++y)
            std::fill(bitmap.Row(y) + box.Left, bitmap.Row(y) + box.Right, ~Bitmap::Pixel{0});
    }
    // The origin is zero: the boxes stand on the baseline, which is the bottom edge of the bitmap.
    return {std::move(bitmap), {}};
}

std::shared_ptr<Asset> LoadFont(const std::string& file)
{
    return std::make_shared<Font>(std::make_unique<Typeface>(Files::Read(file)));
}

/// Content that has no fonts of its own, such as a tool's or a test's, takes those packaged with the program.
std::shared_ptr<Font> LoadDefault(World& world, const std::string& path)
{
    if (world.GetResources().FindResourceFile(path))
        return world.GetResources().Require<Font>(path);

    // Starts as the placeholder, which stays in place unless the load gets as far as the
    // assignment.
    auto font = std::make_shared<Font>();
    const std::string file = Files::ExecutableFolder() + "/content/resources/" + path + ".ttf";
    Log::Guard([&] { font = std::static_pointer_cast<Font>(LoadFont(file)); });
    return font;
}

// Kept by the world. Both start null, which Default reads as not loaded yet.
struct DefaultFonts
{
    std::shared_ptr<Font> Regular;
    std::shared_ptr<Font> Bold;
};

} // namespace

Font::Font() = default;
Font::Font(std::unique_ptr<Typeface> typeface) : typeface(std::move(typeface)) {}
// Destroying the unique_ptr needs the complete Typeface, which is included here.
Font::~Font() = default;

const std::shared_ptr<Font>& Font::Default(World& world, bool bold)
{
    auto& fonts = world.Get<DefaultFonts>();
    // A reference to the slot and not a copy, so that the loaded font is stored for later calls
    // and the returned reference outlives this one.
    std::shared_ptr<Font>& font = bold ? fonts.Bold : fonts.Regular;
    if (!font)
        font = LoadDefault(world, bold ? "Fonts/bold" : "Fonts/regular");
    return font;
}

float Font::Ascent(float size) const
{
    return size * (typeface ? typeface->Ascent() : BoxAscent);
}

float Font::Descent(float size) const
{
    return size * (typeface ? typeface->Descent() : BoxDescent);
}

float Font::Measure(std::string_view run, float size) const
{
    // Boxes all have the same advance, so the width is the number of letters times 0.6 of the
    // size: five letters at size 10 measure 30.
    return size * (typeface ? typeface->Measure(run) : static_cast<float>(LeadBytes(run).size()) * BoxAdvance);
}

Font::Raster Font::Rasterize(std::string_view run, float size, int outline) const
{
    return typeface ? typeface->Rasterize(run, size, outline) : RasterizeBoxes(run, size);
}

void Font::Describe(Type<Font>& type)
{
    // Registers how a .ttf file becomes a Font; the placeholder is a Font without a typeface,
    // which draws boxes.
    type.Base<Asset>().Attribute(
        AssetFormat{.Extensions = {".ttf"}, .Load = LoadFont, .Placeholder = []() -> std::shared_ptr<Asset> {
                        return std::make_shared<Font>();
                    }});
}

} // namespace Vessa
