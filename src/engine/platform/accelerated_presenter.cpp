/*
 * Draws a DrawList through an SDL renderer on the graphics card, each quad as two triangles.
 * MakeAcceleratedPresenter gives null when the renderer cannot blend premultiplied colours or,
 * unless a driver was chosen by name, when the card is only imitated. Present first drops the
 * textures whose bitmaps are gone, then uploads bitmaps as quads ask for them. The draw list
 * counts y upwards and SDL downwards, so y is turned over in clips, vertices and texture
 * coordinates.
 */
#include "engine/platform/presenter.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_map>

namespace Vessa
{
namespace
{

using OwnedRenderer = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;
using OwnedTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

// Colours already hold their alpha, so the source is added in full. Half-transparent white is 128
// in every channel, and over white it gives 128 + 255 * 127 / 255 = 255.
SDL_BlendMode PremultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Asking OpenGL itself takes a third of a second and 70 MB, which a desktop with no device for a card can be spared.
bool MayHaveGraphicsCard()
{
    constexpr std::array devices{"/dev/dri", "/dev/nvidiactl", "/dev/mali0", "/dev/dxg"};
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    return std::string_view(SDL_GetPlatform()) != "Linux" ||
           std::ranges::any_of(devices, [&](const char* device) { return std::filesystem::exists(device, error); });
}

/// A machine without a graphics card may still offer OpenGL, imitated on the processor at many times the cost of our
/// own painting.
bool IsImitated(const SDL_RendererInfo& info)
{
    if (!std::string_view(info.name).starts_with("opengl"))
        return false;

    constexpr unsigned GlRenderer = 0x1f01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(GlRenderer) : nullptr;
    const std::string_view device = name ? name : "";
    return device.starts_with("llvmpipe") || device.starts_with("softpipe");
}

class AcceleratedPresenter final : public Presenter
{
public:
    AcceleratedPresenter(OwnedRenderer renderer, bool vsync) : renderer(std::move(renderer)), vsync(vsync) {}

    PixelRect Screen() override
    {
        PixelRect screen;
        SDL_GetRendererOutputSize(renderer.get(), &screen.Right, &screen.Top);
        return screen;
    }

    void Present(const DrawList& list) override
    {
        std::erase_if(textures, [](const auto& entry) { return entry.second.Source.expired(); });

        const int height = list.Clip().Top;
        SDL_RenderClear(renderer.get());
        for (const Quad& quad : list.Quads())
        {
            // On a screen 600 high, a clip from 400 up to 500 starts at y 100 for SDL and is 100
            // high.
            const SDL_Rect clip{quad.Clip.Left, height - quad.Clip.Top, quad.Clip.Width(), quad.Clip.Height()};
            SDL_RenderSetClipRect(renderer.get(), &clip);
            Paint(quad, static_cast<float>(height));
        }
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_RenderPresent(renderer.get());
    }

    bool HasVsync() const override { return vsync; }
    void ForgetTextures() override { textures.clear(); }

private:
    struct Upload
    {
        // Watches the bitmap without keeping it alive. A new entry starts out expired, and so is
        // one whose address has passed to another bitmap; either way TextureOf uploads afresh.
        std::weak_ptr<const Bitmap> Source;
        OwnedTexture Texture{nullptr, SDL_DestroyTexture};
    };

    void Paint(const Quad& quad, float screenHeight)
    {
        SDL_Texture* texture = quad.Image ? TextureOf(quad.Image) : nullptr;
        // Going on without the texture would paint a plain rectangle in the tint.
        if (quad.Image && !texture)
            return;

        const Bitmap::Pixel tint = Bitmap::Premultiply(quad.Tint);
        const auto channel = [tint](int shift) { return static_cast<Uint8>(tint >> shift); };
        const Rect source = quad.Source.ToRect();
        // Texture coordinates are fractions of the whole image, not of the part that the quad
        // shows.
        const Vector2 size = (quad.Image ? quad.Image->Area() : quad.Source).ToRect().Size();
        // A point 16 up in an image 64 high gets the vertical texture coordinate 0.75, because the
        // texture's first row is the top one.
        const auto vertex = [&](float right, float top) -> SDL_Vertex
        {
            const Vector2 point = source.Min() + source.Size() * Vector2{right, top};
            const Vector2 onScreen = quad.ToScreen * point;
            return {{onScreen.x, screenHeight - onScreen.y},
                    {channel(16), channel(8), channel(0), channel(24)},
                    {point.x / size.x, 1 - point.y / size.y}};
        };
        const std::array vertices{vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
        constexpr std::array indexes{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), vertices.size(), indexes.data(), indexes.size());
    }

    SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& image)
    {
        Upload& upload = textures[image.get()];
        if (upload.Source.expired())
        {
            upload.Source = image;
            upload.Texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                   image->Width(), image->Height()));
            SDL_UpdateTexture(upload.Texture.get(), nullptr, image->Pixels().data(),
                              image->Width() * static_cast<int>(sizeof(Bitmap::Pixel)));
            SDL_SetTextureBlendMode(upload.Texture.get(), PremultipliedBlending());
            SDL_SetTextureScaleMode(upload.Texture.get(), SDL_ScaleModeLinear);
        }
        return upload.Texture.get();
    }

    // Declared before the textures so that it is destroyed after them. SDL frees a renderer's
    // textures along with it, and their owners would then free them a second time.
    OwnedRenderer renderer;
    bool vsync;
    std::unordered_map<const Bitmap*, Upload> textures;
};

} // namespace

std::unique_ptr<Presenter> MakeAcceleratedPresenter(SDL_Window& window)
{
    // Whoever names a driver in SDL_RENDER_DRIVER gets it.
    const bool isChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!isChosen && !MayHaveGraphicsCard())
        return nullptr;

    OwnedRenderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                           SDL_DestroyRenderer);
    SDL_RendererInfo info{};
    // Setting the blend mode is also a test, as SDL refuses a custom mode that the driver lacks.
    // The info must be read before IsImitated looks at it.
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 ||
        SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0 || (!isChosen && IsImitated(info)))
        return nullptr;
    // Read back from the renderer, since asking for vsync does not ensure getting it.
    return std::make_unique<AcceleratedPresenter>(std::move(renderer), (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
}

} // namespace Vessa
