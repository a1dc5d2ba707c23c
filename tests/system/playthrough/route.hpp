// The search for the quickest way over a chart to the nearest of several destinations.
#pragma once

#include "tests/system/playthrough/chart.hpp"

#include <functional>

namespace Verdalis::Playthrough
{

struct Destination
{
    /// Where the feet must come.
    Rect Area;
    /// Whether it is enough to pass through it, in a leap or on a ride.
    bool InPassing = false;
    /// Optional: narrows down the spots at which the hero may stand.
    std::function<bool(SpotId)> Suits = nullptr;
};

struct Route
{
    /// Its index among those that were asked for.
    std::size_t Destination = 0;
    std::vector<Move> Moves;
    SpotId End = 0;
    /// Where to stand in the end; nothing when the last move passes through the destination.
    std::optional<float> StandAt;
};

/// `allows`, if given, has the last word on each move.
std::optional<Route> FindRoute(Chart& chart, SpotId start, std::span<const Destination> destinations,
                               const std::function<bool(const Move&)>& allows = nullptr);

} // namespace Verdalis::Playthrough
