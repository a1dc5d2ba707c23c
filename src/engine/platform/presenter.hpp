// The two ways in which a draw list gets into a window.
#pragma once

#include "engine/graphics/draw_list.hpp"

struct SDL_Window;

namespace Vessa
{

class Presenter
{
public:
    virtual ~Presenter() = default;

    /// The window's size in real pixels.
    virtual PixelRect Screen() = 0;
    virtual void Present(const DrawList& list) = 0;

    /// True when presenting waits for the display.
    virtual bool HasVsync() const { return false; }

    /// The graphics card has lost what it was given.
    virtual void ForgetTextures() {}
};

/// Null when there is no graphics card, or none that can blend as we need.
std::unique_ptr<Presenter> MakeAcceleratedPresenter(SDL_Window& window);

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window);

} // namespace Vessa
