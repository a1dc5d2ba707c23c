#include "engine/graphics/software_painter.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Vessa
{
namespace
{

using Pixel = Bitmap::Pixel;

constexpr Pixel White = 0xffffffff;
/// Every other channel, so that one multiplication serves two.
constexpr Pixel EvenChannels = 0x00ff00ff;

/// Weights run from 0 to this.
constexpr unsigned Whole = 256;
constexpr int WeightBits = 8;

bool IsOpaque(Pixel pixel)
{
    return pixel >> 24 == 0xff;
}

Pixel Mix(Pixel from, Pixel to, unsigned weight)
{
    const Pixel even = (from & EvenChannels) * (Whole - weight) + (to & EvenChannels) * weight;
    const Pixel odd = (from >> 8 & EvenChannels) * (Whole - weight) + (to >> 8 & EvenChannels) * weight;
    return (even >> WeightBits & EvenChannels) | (odd & ~EvenChannels);
}

/// Pixels that the processor works on at once, and the same bits as halves of pixels, which it multiplies faster.
using Block [[gnu::vector_size(16)]] = Pixel;
using Halves [[gnu::vector_size(16)]] = std::uint16_t;
constexpr int BlockPixels = sizeof(Block) / sizeof(Pixel);

/// Each half of a pixel has an even channel in its low byte and an odd one in its high byte.
Block Weighted(Block pixels, Block evenWeights, Block oddWeights)
{
    const auto halves = std::bit_cast<Halves>(pixels);
    const Halves even = (halves & 0xff) * std::bit_cast<Halves>(evenWeights) >> WeightBits;
    const Halves odd = (halves >> 8) * std::bit_cast<Halves>(oddWeights) & 0xff00;
    return std::bit_cast<Block>(even | odd);
}

Block Over(Block front, Block back)
{
    const Block clearness = Whole - (front >> 24);
    const Block weights = clearness | clearness << 16;
    return front + Weighted(back, weights, weights);
}

Block Tinted(Block pixels, Pixel tint)
{
    constexpr Block Ones = Block{} + 0x00010001;
    return Weighted(pixels, Ones + (tint & EvenChannels), Ones + (tint >> 8 & EvenChannels));
}

void BlendBlock(Pixel* target, const Pixel* source, int count, Pixel tint)
{
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(Pixel);
    Block front{};
    Block back{};
    std::memcpy(&front, source, bytes);
    std::memcpy(&back, target, bytes);
    back = Over(tint == White ? front : Tinted(front, tint), back);
    std::memcpy(target, &back, bytes);
}

void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint)
{
    int done = 0;
    for (; done + BlockPixels <= count; done += BlockPixels)
        BlendBlock(target + done, source + done, BlockPixels, tint);
    for (; done < count; ++done)
        BlendBlock(target + done, source + done, 1, tint);
}

/// True when each pixel of the image falls on exactly one of the screen.
bool IsPixelAligned(const Affine& map)
{
    return std::abs(map.X.x) == 1 && std::abs(map.Y.y) == 1 && map.X.y == 0 && map.Y.x == 0 &&
           map.Origin == Vector2{std::floor(map.Origin.x), std::floor(map.Origin.y)};
}

int SourceRow(const Quad& aligned, int y)
{
    const int originY = static_cast<int>(aligned.ToScreen.Origin.y);
    return aligned.ToScreen.Y.y < 0 ? originY - 1 - y : y - originY;
}

void PaintAligned(const Quad& quad, const PixelRect& area, Pixel tint, Bitmap& target, std::vector<Pixel>& samples)
{
    const int originX = static_cast<int>(quad.ToScreen.Origin.x);
    const bool mirrored = quad.ToScreen.X.x < 0;
    const int firstColumn = mirrored ? originX - area.Right : area.Left - originX;

    for (int y = area.Bottom; y < area.Top; ++y)
    {
        const int row = SourceRow(quad, y);
        const Pixel* source = quad.Image->Row(row);
        const Bitmap::Spans spans = quad.Image->SpansOf(row);
        const int begin = std::max(firstColumn, spans.VisibleBegin);
        const int end = std::min(firstColumn + area.Width(), spans.VisibleEnd);
        if (begin >= end)
            continue;
        if (mirrored)
        {
            std::reverse_copy(source + begin, source + end, samples.begin());
            BlendRow(target.Row(y) + (originX - end), samples.data(), end - begin, tint);
            continue;
        }

        const int copyBegin = tint == White ? std::clamp(spans.OpaqueBegin, begin, end) : end;
        const int copyEnd = std::clamp(spans.OpaqueEnd, copyBegin, end);
        const auto under = [&](int column) { return target.Row(y) + (originX + column); };
        BlendRow(under(begin), source + begin, copyBegin - begin, tint);
        std::copy(source + copyBegin, source + copyEnd, under(copyBegin));
        BlendRow(under(copyEnd), source + copyEnd, end - copyEnd, tint);
    }
}

/// The columns of one row of the screen whose centres lie in a quad.
struct Columns
{
    float Begin;
    float End;

    /// Keeps the columns x for which `start + x * step` lies from `low` to `high`.
    void Narrow(float start, float step, int low, int high)
    {
        // Quads that share an edge must leave no gap along it, however their sums are rounded.
        constexpr float Overlap = 1e-3f;
        const float toLow = static_cast<float>(low) - start - Overlap;
        const float toHigh = static_cast<float>(high) - start + Overlap;
        if (step != 0)
        {
            Begin = std::max(Begin, std::ceil(std::min(toLow / step, toHigh / step)));
            End = std::min(End, std::ceil(std::max(toLow / step, toHigh / step)));
        }
        else if (toLow > 0 || toHigh <= 0)
            End = Begin;
    }
};

/// Walks along one axis of an image in fixed point, and tells between which two pixels of the source it stands.
class Walk
{
public:
    Walk(float start, float step, int low, int high)
        : place(ToFixed(start - 0.5f)),
          step(ToFixed(step)),
          least(std::int64_t{low} << FractionBits),
          greatest(std::int64_t{high - 1} << FractionBits)
    {
    }

    struct Between
    {
        std::ptrdiff_t First;
        /// Of the pixel after the first. At the source's last pixel it is 0.
        unsigned Weight;
    };

    Between Next()
    {
        const std::int64_t inside = std::clamp(place, least, greatest);
        place += step;
        return {static_cast<std::ptrdiff_t>(inside >> FractionBits),
                static_cast<unsigned>(inside >> (FractionBits - WeightBits)) % Whole};
    }

private:
    static constexpr int FractionBits = 20;

    static std::int64_t ToFixed(float value) { return static_cast<std::int64_t>(value * (1 << FractionBits)); }

    std::int64_t place;
    std::int64_t step;
    std::int64_t least;
    std::int64_t greatest;
};

void SampleRow(const Quad& quad, Vector2 start, Vector2 step, std::span<Pixel> samples)
{
    Walk across(start.x, step.x, quad.Source.Left, quad.Source.Right);
    Walk upwards(start.y, step.y, quad.Source.Bottom, quad.Source.Top);
    const Pixel* bottomRow = quad.Image->Row(0);
    const std::ptrdiff_t rowUp = -quad.Image->Width();
    for (Pixel& sample : samples)
    {
        const Walk::Between x = across.Next();
        const Walk::Between y = upwards.Next();
        const Pixel* lower = bottomRow + y.First * rowUp + x.First;
        const Pixel* upper = y.Weight == 0 ? lower : lower + rowUp;
        const int right = x.Weight == 0 ? 0 : 1;

        // Most of a flat-coloured picture needs no mixing.
        if (((lower[0] ^ lower[right]) | (lower[0] ^ upper[0]) | (lower[0] ^ upper[right])) == 0)
            sample = lower[0];
        else
            sample = Mix(Mix(lower[0], lower[right], x.Weight), Mix(upper[0], upper[right], x.Weight), y.Weight);
    }
}

void PaintMapped(const Quad& quad, const PixelRect& area, Pixel tint, Bitmap& target, std::vector<Pixel>& samples)
{
    const Affine toSource = quad.ToScreen.Inverse();
    const PixelRect source = quad.Source;
    const Rect box = area.ToRect();
    for (int y = area.Bottom; y < area.Top; ++y)
    {
        const Vector2 start = toSource * Vector2{box.x + 0.5f, static_cast<float>(y) + 0.5f};
        Columns columns{0, box.width};
        columns.Narrow(start.x, toSource.X.x, source.Left, source.Right);
        columns.Narrow(start.y, toSource.X.y, source.Bottom, source.Top);
        if (columns.Begin >= columns.End)
            continue;

        const int begin = static_cast<int>(columns.Begin);
        const int count = static_cast<int>(columns.End) - begin;
        Pixel* row = target.Row(y) + area.Left + begin;
        const std::span sampled = std::span(samples).first(static_cast<std::size_t>(count));
        if (quad.Image)
        {
            SampleRow(quad, start + toSource.X * columns.Begin, toSource.X, sampled);
            BlendRow(row, sampled.data(), count, tint);
        }
        else if (IsOpaque(tint))
            std::fill_n(row, count, tint);
        else
        {
            std::ranges::fill(sampled, tint);
            BlendRow(row, sampled.data(), count, White);
        }
    }
}

/// A quad that shows, and the pixels that it may touch.
struct Stroke
{
    const Quad* Subject;
    PixelRect Area;
    Pixel Tint;
    bool IsAligned;
};

std::vector<Stroke> StrokesOf(const DrawList& list, const PixelRect& screen)
{
    /// A quad thinner than this, in pixels, does not show, and its inverse map could overflow.
    constexpr float LeastExtent = 0.01f;

    std::vector<Stroke> strokes;
    for (const Quad& quad : list.Quads())
    {
        const Rect source = quad.Source.ToRect();
        const Rect box = quad.ToScreen.Enclose(source);
        const PixelRect area = PixelRect::Covering(box).Intersection(quad.Clip).Intersection(screen);
        const float covered = std::abs(quad.ToScreen.Determinant()) * source.width * source.height;
        if (!area.IsEmpty() && covered > LeastExtent * std::max(box.width, box.height))
            strokes.push_back({&quad, area, Bitmap::Premultiply(quad.Tint), IsPixelAligned(quad.ToScreen)});
    }
    return strokes;
}

/// True when nothing that was painted there before it can show.
bool Hides(const Stroke& stroke, const PixelRect& band)
{
    if (!stroke.IsAligned || !IsOpaque(stroke.Tint) || stroke.Area.Intersection(band) != band)
        return false;
    const Quad& quad = *stroke.Subject;
    for (int y = band.Bottom; quad.Image && y < band.Top; ++y)
    {
        const Bitmap::Spans spans = quad.Image->SpansOf(SourceRow(quad, y));
        if (spans.OpaqueEnd - spans.OpaqueBegin < quad.Image->Width())
            return false;
    }
    return true;
}

void PaintBand(std::span<const Stroke> strokes, const PixelRect& band, Bitmap& target, std::vector<Pixel>& samples)
{
    std::size_t first = strokes.empty() ? 0 : strokes.size() - 1;
    while (first > 0 && !Hides(strokes[first], band))
        --first;

    for (const Stroke& stroke : strokes.subspan(first))
    {
        if (stroke.Area.Top <= band.Bottom || stroke.Area.Bottom >= band.Top)
            continue;
        const PixelRect area = stroke.Area.Intersection(band);
        if (stroke.Subject->Image && stroke.IsAligned)
            PaintAligned(*stroke.Subject, area, stroke.Tint, target, samples);
        else
            PaintMapped(*stroke.Subject, area, stroke.Tint, target, samples);
    }
}

} // namespace

void PaintInSoftware(const DrawList& list, Bitmap& target)
{
    // A band stays in the processor's cache while it is painted over and over, and in most bands a backdrop hides
    // the layers behind it.
    constexpr int BandRows = 32;

    const std::vector<Stroke> strokes = StrokesOf(list, target.Area());
    std::vector<Pixel> samples(static_cast<std::size_t>(target.Width()));
    for (int bottom = 0; bottom < target.Height(); bottom += BandRows)
        PaintBand(strokes, {0, bottom, target.Width(), std::min(bottom + BandRows, target.Height())}, target, samples);
}

} // namespace Vessa
