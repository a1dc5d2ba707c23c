#include "tests/system/playthrough/route.hpp"

#include <algorithm>
#include <queue>

namespace Verdalis::Playthrough
{
namespace
{

/// Units around a destination from which a leap through it is looked for.
constexpr float LeapingDistance = 4.5f;
/// Seconds by which standing at a destination is preferred to passing through it.
constexpr float PassingSeconds = 2.5f;
/// Units: the hero stands no nearer than this to the end of a stretch.
constexpr float EdgeClearance = 0.35f;

/// A move to be made, or else a way through a destination to be looked for.
struct Lead
{
    float Seconds = 0;
    /// Breaks ties, so that every standard library finds the same route.
    std::size_t Serial = 0;
    Move* By = nullptr;
    SpotId From = 0;
    std::size_t Destination = 0;

    bool operator<(const Lead& other) const
    {
        return Seconds != other.Seconds ? Seconds > other.Seconds : Serial > other.Serial;
    }
};

class Search
{
public:
    Search(Chart& chart, std::span<const Destination> destinations, const std::function<bool(const Move&)>& allows)
        : chart(chart), land(chart.Land()), destinations(destinations), allows(allows), arrivals(land.Spots().size())
    {
    }

    std::optional<Route> Run(SpotId start)
    {
        std::optional<Route> route = Reach(start, nullptr, 0);
        while (!route && !leads.empty())
        {
            const Lead lead = leads.top();
            leads.pop();
            if (!lead.By)
                route = PassThrough(lead);
            else if (!arrivals[lead.By->To] && chart.Works(*lead.By) && (!allows || allows(*lead.By)))
                route = Reach(lead.By->To, lead.By, lead.Seconds);
        }
        return route;
    }

private:
    std::optional<Route> Reach(SpotId spot, const Move* by, float seconds)
    {
        arrivals[spot] = by;
        const Vector2 feet = land.Spots()[spot].Feet;
        const bool isDeck = static_cast<bool>(land.StretchOf(spot).Carrier);
        for (std::size_t index = 0; index < destinations.size(); ++index)
        {
            const Destination& destination = destinations[index];
            if (!isDeck && !Grown(destination.Area, LeapingDistance).Contains(feet))
                continue;
            if (const std::optional<float> x = isDeck ? std::nullopt : PlaceToStand(spot, destination))
                return Route{index, MovesTo(spot), spot, x};
            if (destination.InPassing)
                leads.push({seconds + PassingSeconds, ++serial, nullptr, spot, index});
        }
        for (Move& move : chart.MovesFrom(spot))
        {
            if (!arrivals[move.To] && move.Works != false)
                leads.push({seconds + move.Seconds, ++serial, &move});
        }
        return std::nullopt;
    }

    std::optional<float> PlaceToStand(SpotId spot, const Destination& destination) const
    {
        const Vector2 feet = land.Spots()[spot].Feet;
        const Rect& area = destination.Area;
        const Rect& floor = land.StretchOf(spot).Floor;
        const float x = std::clamp(feet.x, area.x, area.Max().x);
        const bool canStand = feet.y >= area.y && feet.y <= area.Max().y && std::abs(x - feet.x) <= 0.5f &&
                              std::abs(x - floor.Center().x) <= floor.width / 2 - EdgeClearance;
        return canStand && (!destination.Suits || destination.Suits(spot)) ? std::optional(x) : std::nullopt;
    }

    std::optional<Route> PassThrough(const Lead& lead)
    {
        const std::optional<Move>& last = chart.MoveThrough(lead.From, destinations[lead.Destination].Area);
        if (!last || (allows && !allows(*last)))
            return std::nullopt;
        Route route{lead.Destination, MovesTo(lead.From), last->To, std::nullopt};
        route.Moves.push_back(*last);
        return route;
    }

    std::vector<Move> MovesTo(SpotId spot) const
    {
        std::vector<Move> moves;
        for (const Move* move = *arrivals[spot]; move; move = *arrivals[move->From])
            moves.push_back(*move);
        std::ranges::reverse(moves);
        return moves;
    }

    Chart& chart;
    const Survey& land;
    std::span<const Destination> destinations;
    const std::function<bool(const Move&)>& allows;
    /// For each spot that has been reached, the move that led there; null for the start.
    std::vector<std::optional<const Move*>> arrivals;
    std::priority_queue<Lead> leads;
    std::size_t serial = 0;
};

} // namespace

std::optional<Route> FindRoute(Chart& chart, SpotId start, std::span<const Destination> destinations,
                               const std::function<bool(const Move&)>& allows)
{
    return Search(chart, destinations, allows).Run(start);
}

} // namespace Verdalis::Playthrough
