#include "engine/platform/typeface.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/platform/surfaces.hpp"

#include <SDL_ttf.h>

#include <mutex>

namespace Vessa
{
namespace
{

/// In pixels: so large that rounding to whole ones does not show in a measure.
constexpr int MeasuringSize = 512;

/// SDL_ttf takes whole points; at this resolution a point is an eighth of a pixel.
constexpr unsigned DotsPerInch = 9;
constexpr float PointsPerPixel = 72.0f / DotsPerInch;

/// All faces share one FreeType library, which only one thread may use at a time.
[[nodiscard]] std::unique_lock<std::mutex> LockLibrary()
{
    static std::mutex mutex;
    return std::unique_lock(mutex);
}

} // namespace

class Typeface::Face
{
public:
    explicit Face(const std::string& file)
    {
        const auto lock = LockLibrary();
        if (TTF_Init() != 0)
            throw InvalidOperationException(TTF_GetError());
        font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE, MeasuringSize);
        if (!font)
        {
            const std::string reason = TTF_GetError();
            TTF_Quit();
            throw FormatException(reason);
        }
        // Other kinds of hinting round each letter's advance, so that widths would not be proportional to the size.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }

    ~Face()
    {
        const auto lock = LockLibrary();
        TTF_CloseFont(font);
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* Get() const { return font; }

private:
    TTF_Font* font = nullptr;
};

Typeface::Typeface(std::string file)
    : file(std::move(file)),
      measuring(std::make_unique<Face>(this->file)),
      drawing(std::make_unique<Face>(this->file)),
      ascent(static_cast<float>(TTF_FontAscent(measuring->Get())) / MeasuringSize),
      descent(static_cast<float>(-TTF_FontDescent(measuring->Get())) / MeasuringSize)
{
}

Typeface::~Typeface() = default;

float Typeface::Measure(std::string_view run) const
{
    const auto lock = LockLibrary();
    int width = 0;
    TTF_SizeUTF8(measuring->Get(), std::string(run).c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize;
}

Font::Raster Typeface::Rasterize(std::string_view run, float size, int outline) const
{
    const auto lock = LockLibrary();
    TTF_Font* font = drawing->Get();
    TTF_SetFontOutline(font, outline);
    TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(size * PointsPerPixel)), DotsPerInch, DotsPerInch);

    // A run that has no width, such as a lone accent, gives no surface.
    const Surfaces::Owned surface =
        Surfaces::Own(TTF_RenderUTF8_Blended(font, std::string(run).c_str(), {255, 255, 255, 255}));
    if (!surface)
        return {};
    // The ascent has grown by twice the outline, though only one lies above the letters.
    const int baseline = surface->h - TTF_FontAscent(font) + outline;
    return {Surfaces::ToBitmap(*surface), {static_cast<float>(outline), static_cast<float>(baseline)}};
}

} // namespace Vessa
