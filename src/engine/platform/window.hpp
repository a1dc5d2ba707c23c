// The window through which a world is seen and played. While it exists, it gives the world its screen size and shows
// each of its frames: with the graphics card where there is one, else in software. It must not outlive the world.
#pragma once

#include "engine/core/event.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace Vessa
{

class Presenter;
class World;

class Window
{
public:
    /// Opens at the world's screen size. Throws InvalidOperationException when there is no display.
    Window(World& world, const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Call before each step of the world: hands it what the player has done. False once the player has asked to quit.
    bool HandleEvents();

    /// The least time that a loop should leave between two frames, in seconds.
    double FrameInterval() const;

private:
    /// Holds SDL's video subsystem open.
    struct Video
    {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Open(const std::string& title);
    void FollowSize();
    void Present();

    World& world;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Presenter> presenter;
    ListenerId drawing = 0;
};

} // namespace Vessa
