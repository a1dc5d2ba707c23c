// Follows each pointer over the widgets and tells their PointerHandlers what it does.
#pragma once

#include "engine/widgets/placement.hpp"
#include "engine/widgets/pointer_handler.hpp"

namespace Vessa
{

class PointerRouter
{
public:
    /// The handler that a pointer at that point reaches; empty when there is none.
    static Ref<PointerHandler> HandlerAt(Vector2 point, std::span<const PlacedWidget> widgets);

    void Route(const PointerEvent& event, std::span<const PlacedWidget> widgets);

    /// For what has come, gone or moved under pointers that keep still.
    void Refresh(std::span<const PlacedWidget> widgets);

private:
    struct Track
    {
        Pointer State;
        Ref<PointerHandler> Hovered;
        /// Where it came down.
        Ref<PointerHandler> Pressed;
        /// What it is on while it is pressed.
        Ref<PointerHandler> Held;
    };

    static void Lift(Track& track, bool mayClick);
    static void Hover(Track& track, const Ref<PointerHandler>& handler);
    void UpdateHold(Track& track);

    std::vector<Track> tracks;
};

} // namespace Vessa
