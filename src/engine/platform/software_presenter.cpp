/*
 * Draws each frame in main memory and copies it to the window, without a renderer. Present paints
 * the list into a bitmap that is kept from frame to frame, lays an SDL surface over it, blits that
 * onto the window's surface and then shows the result.
 */
#include "engine/graphics/software_painter.hpp"
#include "engine/platform/presenter.hpp"
#include "engine/platform/surfaces.hpp"

#include <SDL.h>

namespace Vessa
{
namespace
{

class SoftwarePresenter final : public Presenter
{
public:
    explicit SoftwarePresenter(SDL_Window& window) : window(window) {}

    PixelRect Screen() override
    {
        const SDL_Surface* surface = SDL_GetWindowSurface(&window);
        return surface ? PixelRect{0, 0, surface->w, surface->h} : PixelRect{};
    }

    void Present(const DrawList& list) override
    {
        // Asked for anew each time, because resizing the window makes the earlier surface invalid.
        SDL_Surface* surface = SDL_GetWindowSurface(&window);
        if (!surface)
            return;
        if (frame.Width() != surface->w || frame.Height() != surface->h)
            frame = Bitmap(surface->w, surface->h);
        PaintInSoftware(list, frame);
        SDL_BlitSurface(Surfaces::Over(frame).get(), nullptr, surface, nullptr);
        SDL_UpdateWindowSurface(&window);
    }

private:
    SDL_Window& window;
    Bitmap frame;
};

} // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window)
{
    return std::make_unique<SoftwarePresenter>(window);
}

} // namespace Vessa
