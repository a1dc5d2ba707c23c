#include "engine/platform/images.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/platform/surfaces.hpp"

#include <SDL_image.h>

#include <mutex>

namespace Vessa::Images
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

/// SDL_image would otherwise load its codecs at their first use, which is not safe from several threads.
void LoadCodecs()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
                       // All rasterised SVGs share one record of their format. Held for good, it is not made and freed
                       // by each thread in turn, under a lock of SDL's that the thread sanitizer cannot see.
                       SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
                   });
}

std::size_t Append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    auto& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

template <class Save>
Bytes Encode(const Bitmap& bitmap, Save save)
{
    LoadCodecs();
    Bytes bytes;
    SDL_RWops stream{};
    stream.write = Append;
    stream.hidden.unknown.data1 = &bytes;
    const Surfaces::Owned surface = Surfaces::Over(bitmap);
    if (!surface || save(surface.get(), &stream) != 0)
        throw IOException(std::string("The picture cannot be encoded: ") + SDL_GetError());
    return bytes;
}

} // namespace

Bitmap Decode(std::string_view bytes)
{
    LoadCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surfaces::Owned surface = Surfaces::Own(IMG_Load_RW(stream, SDL_TRUE));
    if (!surface)
        throw FormatException(std::string("The picture cannot be decoded: ") + SDL_GetError());
    return Surfaces::ToBitmap(*surface);
}

Bytes EncodeJpeg(const Bitmap& bitmap, int quality)
{
    return Encode(bitmap, [quality](SDL_Surface* surface, SDL_RWops* stream)
                  { return IMG_SaveJPG_RW(surface, stream, SDL_FALSE, quality); });
}

Bytes EncodePng(const Bitmap& bitmap)
{
    return Encode(bitmap,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, SDL_FALSE); });
}

} // namespace Vessa::Images
