#include "engine/platform/window.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/platform/device_traits.hpp"
#include "engine/platform/presenter.hpp"
#include "engine/platform/sdl_events.hpp"
#include "engine/scene/world.hpp"

#include <SDL.h>

namespace Vessa
{
namespace
{

constexpr int UsualRefreshRate = 60;

/// With vsync the display sets the pace. The loop's own limit then only matters when the driver ignores the request.
constexpr double VsyncHeadroom = 0.8;

[[noreturn]] void ThrowNoWindow(const std::string& reason)
{
    throw InvalidOperationException("No window can be opened: " + reason);
}

} // namespace

Window::Video::Video()
{
    // The application handles signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Otherwise SDL would show our software frames through the very OpenGL that we have turned down.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowNoWindow(SDL_GetError());

    // With no display SDL falls back on a driver that shows nothing, which only serves those who ask for it.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ThrowNoWindow("there is no display");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(World& world, const std::string& title) : world(world), window(nullptr, SDL_DestroyWindow)
{
    Open(title);
    presenter = MakeAcceleratedPresenter(*window);
    if (!presenter)
    {
        // A window that has had a renderer is no longer fit for a plain surface.
        Open(title);
        presenter = MakeSoftwarePresenter(*window);
    }
    SDL_ShowWindow(window.get());
    world.Get<DeviceTraits>() = DeviceTraits::Of(*window);
    FollowSize();
    drawing = world.Phase(FramePhase::Drawing).Add([this] { Present(); });
}

Window::~Window()
{
    world.Phase(FramePhase::Drawing).Remove(drawing);
}

void Window::Open(const std::string& title)
{
    const PixelRect size = PixelRect::Nearest(Rect::FromCorners({}, world.ScreenSize()));
    window.reset();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width(),
                                  size.Height(), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        ThrowNoWindow(SDL_GetError());
}

bool Window::HandleEvents()
{
    const bool keepRunning = PumpEvents(world,
                                        [this](const SDL_Event& event)
                                        {
                                            if (event.type == SDL_RENDER_DEVICE_RESET)
                                                presenter->ForgetTextures();
                                        });
    FollowSize();
    return keepRunning;
}

double Window::FrameInterval() const
{
    if (!presenter->HasVsync())
        return 1.0 / UsualRefreshRate;

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return VsyncHeadroom / (mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate);
}

void Window::FollowSize()
{
    if (const PixelRect screen = presenter->Screen(); !screen.IsEmpty())
        world.SetScreenSize(screen.Width(), screen.Height());
}

void Window::Present()
{
    if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0)
        presenter->Present(world.Get<Graphics>().Compose(RasterNeed::Prompt));
}

} // namespace Vessa
