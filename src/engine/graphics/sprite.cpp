/*
 * Turns SVG text into a sprite, and a sprite into pixels. Parse reads the size and the data
 * attributes from the root element, then keeps the document as text without its size. Rasterize
 * puts a width and height in front of that text and decodes it, in one go or, for a large picture,
 * as horizontal bands on threads of their own. Rasterising only reads the stored text and works on
 * copies, so calls do not disturb one another.
 */
#include "engine/graphics/sprite.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/images.hpp"
#include "engine/storage/files.hpp"
#include "engine/types/type.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <future>
#include <sstream>

namespace Vessa
{
namespace
{

// WithoutSize cuts this off the stored text and the rasterising functions put it back, so all of
// them must use the same start.
constexpr std::string_view RootStart = "<svg";

/// A picture of more pixels than this, such as a backdrop, keeps a scene's first frame waiting: threads share it.
constexpr std::int64_t SharedPixels = 1'000'000;
constexpr int BandCount = 4;

// At 100 SVG pixels to a unit, this covers one world unit each way.
constexpr std::string_view PlaceholderSvg = R"(<svg width="100" height="100">
    <rect width="100" height="100" fill="#ff00ff"/>
    <path d="M0 0L100 100M100 0L0 100" stroke="#000000" stroke-width="8"/></svg>)";

/// Empty when the attribute is absent.
template <std::size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(const pugi::xml_node& root, const char* name)
{
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute)
        return std::nullopt;

    // The classic locale reads "1.5" alike whatever the global locale takes for a decimal point.
    // Only whitespace separates numbers: "0,0" stops at the comma and throws when two are wanted.
    std::istringstream text(attribute.value());
    text.imbue(std::locale::classic());
    std::array<float, Count> numbers{};
    for (float& number : numbers)
    {
        if (!(text >> number))
            throw FormatException(fmt::format("\"{}\" must hold {} number(s)", name, Count));
    }
    return numbers;
}

Vector2 ReadSize(const pugi::xml_node& root)
{
    const auto width = ReadNumbers<1>(root, "width");
    const auto height = ReadNumbers<1>(root, "height");
    if (!width || !height || width->front() <= 0 || height->front() <= 0)
        throw FormatException("The <svg> element needs a positive width and height");
    return {width->front(), height->front()};
}

SpriteBorder ReadBorder(const pugi::xml_node& root, Vector2 size)
{
    // An absent border becomes four zeros, which pass the check. In a picture 100 wide, 60 on the
    // left and 40 on the right just fit; 60 and 41 throw.
    const auto [left, top, right, bottom] = ReadNumbers<4>(root, "data-border").value_or(std::array<float, 4>{});
    if (std::min({left, top, right, bottom}) < 0 || left + right > size.x || top + bottom > size.y)
        throw FormatException("\"data-border\" does not fit inside the picture");
    return {left, top, right, bottom};
}

std::optional<Color> ReadColorBelow(const pugi::xml_node& root)
{
    const pugi::xml_attribute attribute = root.attribute("data-below");
    const std::optional<Color> color = Color::Parse(attribute.value());
    if (attribute && !color)
        throw FormatException("\"data-below\" is not a colour");
    return color;
}

/// The rasteriser's own scaling keeps the proportions and leaves a part of a pixel uncovered at one edge, which would
/// be a seam between tiles. So the size is written into the document instead, each time.
std::string WithoutSize(pugi::xml_node root, Vector2 size)
{
    // The node is a handle, so these edits change the caller's document: read the width and height
    // before calling this. A picture of 100 by 50 without a view box gets "0 0 100 50", which
    // keeps its coordinates once the size is gone.
    if (!root.attribute("viewBox"))
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
    for (const char* name : {"width", "height", "preserveAspectRatio"})
        root.remove_attribute(name);

    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return text.str().substr(RootStart.size());
}

Bitmap RasterizeWhole(std::string_view unsizedSvg, int width, int height)
{
    // With "none", each axis stretches on its own until the view box fills the given size.
    // WithoutSize took these three attributes out, so none of them appears twice.
    return Images::Decode(
        fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none"{})", RootStart, width, height, unsizedSvg));
}

/// Each band is the same document with a view box of its own.
Bitmap RasterizeInBands(const std::string& unsizedSvg, int width, int height)
{
    pugi::xml_document document;
    document.load_string((std::string(RootStart) + unsizedSvg).c_str());
    const pugi::xml_node root = document.child("svg");
    // SVG allows commas in a view box, but ReadNumbers does not.
    root.attribute("viewBox") = ReplaceAll(root.attribute("viewBox").value(), ",", " ").c_str();
    const auto [left, top, across, down] = ReadNumbers<4>(root, "viewBox").value();
    const double unitsPerRow = static_cast<double>(down) / height;

    std::vector<std::future<Bitmap>> bands;
    for (int band = 0; band < BandCount; ++band)
    {
        // Both ends come from the same formula, so bands meet without a gap or an overlap. A
        // height of 1001 gives bands of 250, 250, 250 and 251 rows.
        const int firstRow = height * band / BandCount;
        const int rows = height * (band + 1) / BandCount - firstRow;
        root.attribute("viewBox") =
            fmt::format("{} {} {} {}", left, top + firstRow * unitsPerRow, across, rows * unitsPerRow).c_str();
        // The text is printed here, before the thread starts, and the task holds its own copy. The
        // next turn of the loop may therefore change the view box again.
        bands.push_back(std::async(std::launch::async, RasterizeWhole, WithoutSize(root, {}), width, rows));
    }

    Bitmap whole(width, height);
    auto next = whole.Pixels().begin();
    for (auto& pending : bands)
    {
        // Bands are taken in the order they were started, which is from the top down. An exception
        // from a band's thread comes out here.
        const Bitmap band = pending.get();
        // Another width would shift the rows against each other, and too many pixels would be
        // written past the end.
        if (band.Width() != width || std::ssize(band.Pixels()) > whole.Pixels().end() - next)
            throw FormatException("The picture does not take the size that it is given");
        next = std::ranges::copy(band.Pixels(), next).out;
    }
    // The pixels were copied in directly, and the software painter relies on the spans of a row to
    // skip or copy parts of it.
    whole.FindSpans();
    return whole;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Parse(std::string_view svg)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(svg.data(), svg.size()); !result)
        throw FormatException(fmt::format("{} at byte {}", result.description(), result.offset));
    // Without an <svg> element this node is null and has no attributes, so ReadSize throws.
    const pugi::xml_node root = document.child("svg");

    auto sprite = std::make_shared<Sprite>();
    sprite->size = ReadSize(root);
    const auto pivot = ReadNumbers<2>(root, "data-pivot");
    sprite->pivot = pivot ? Vector2{pivot->front(), pivot->back()} : sprite->size / 2;
    sprite->border = ReadBorder(root, sprite->size);
    sprite->colorBelow = ReadColorBelow(root);
    sprite->unsizedSvg = WithoutSize(root, sprite->size);
    return sprite;
}

Rect Sprite::LocalRect() const
{
    // The pivot is measured down from the top, while y in the world goes up. A picture of 100 by
    // 200 with its pivot at (50, 200) gives x -0.5, y 0, width 1 and height 2, so it stands on its
    // pivot.
    return {-pivot.x / PixelsPerUnit, (pivot.y - size.y) / PixelsPerUnit, size.x / PixelsPerUnit,
            size.y / PixelsPerUnit};
}

Bitmap Sprite::Rasterize(int width, int height) const
{
    // The product is taken in 64 bits so that it cannot overflow. The least height gives each band
    // at least one row.
    const bool isShared = std::int64_t{width} * height > SharedPixels && height >= BandCount;
    return isShared ? RasterizeInBands(unsizedSvg, width, height) : RasterizeWhole(unsizedSvg, width, height);
}

void Sprite::Describe(Type<Sprite>& type)
{
    type.Base<Asset>().Attribute(
        AssetFormat{.Extensions = {".svg"},
                    .Load = [](const std::string& file) -> std::shared_ptr<Asset> { return Parse(Files::Read(file)); },
                    .Placeholder = []() -> std::shared_ptr<Asset> { return Parse(PlaceholderSvg); }});
}

} // namespace Vessa
