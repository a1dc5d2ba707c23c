/*
 * Turns a level's colliders into places where the hero can stand. Solids and hazards are first
 * sorted into a coarse grid, ground spots are then tested against it, and the stops of moving
 * platforms are added last. Spots are numbered in the order they are added, and those of one
 * stretch follow one another, which lets a position be turned into a spot by arithmetic. Gates are
 * taken as they stand at that moment, so the result holds until a closed one opens.
 */
#include "tests/system/playthrough/survey.hpp"

#include "engine/physics/box_collider_2d.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/damage_on_touch.hpp"
#include "kits/platformer/level/platform_call.hpp"
#include "kits/platformer/level/room.hpp"

#include <algorithm>
#include <set>

namespace Verdalis::Playthrough
{
namespace
{

// In units.
constexpr float CellSize = 2;
/// From the feet to the farthest solid that one step can meet.
constexpr float StepReach = 1.4f;
constexpr float HazardClearance = 0.05f;
constexpr float FootTolerance = 0.05f;

bool IsOpen(const Ref<MovingPlatform>& gate)
{
    return (gate->WorldPointOf(gate->Points.back()) - gate->GetTransform().Position()).XY().Length() < FootTolerance;
}

} // namespace

// Cutting the division down to whole cells loses a remainder, which the added one makes up for: a
// width of 41 gives 20 + 1 = 21 columns.
Survey::Survey(const LevelManager& level)
    : bounds(Grown(level.LevelBounds, CellSize)),
      body(level.Player()->Rules().Body),
      columns(static_cast<int>(bounds.width / CellSize) + 1),
      rows(static_cast<int>(bounds.height / CellSize) + 1),
      cells(static_cast<std::size_t>(columns * rows))
{
    ReadScene(level);
    AddGroundSpots(level);
    for (const Ref<MovingPlatform>& carrier : carriers)
        AddDeckSpots(carrier);
}

void Survey::ReadScene(const LevelManager& level)
{
    std::vector<Solid> found;
    level.Player()->CollectSolids(bounds, found);
    for (const Solid& solid : found)
    {
        const Ref<MovingPlatform> platform = solid.Collider->GetComponent<MovingPlatform>();
        if (platform && solid.OneWay)
        {
            // It moves, so it is not kept as a fixed solid; AddDeckSpots gives it a place to stand
            // at each of its points instead.
            carriers.push_back(platform);
            continue;
        }
        if (platform && IsOpen(platform))
            continue;
        if (platform)
            closedGates.push_back(platform);

        solids.push_back({.Box = solid.Box, .OneWay = solid.OneWay});
        // The box goes into each cell from which one step could meet it, so a lookup needs only
        // the cell of the feet.
        for (Cell* cell : CellsNear(solid.Box))
            cell->Solids.push_back(solids.back());
    }

    for (const Ref<DamageOnTouch>& hazard : level.GetWorld().Scenes().FindComponents<DamageOnTouch>())
    {
        if (hazard->GetComponent<Character>())
            continue;
        const Rect box = Grown(hazard->GetComponent<Collider2D>()->WorldBox(), HazardClearance);
        for (Cell* cell : CellsNear(box))
            cell->Hazards.push_back(box);
    }
}

void Survey::AddGroundSpots(const LevelManager& level)
{
    std::vector<Rect> rooms;
    for (const Ref<Room>& room : level.GetWorld().Scenes().FindComponents<Room>())
        rooms.push_back(room->WorldArea());

    const auto feetAt = [](long row, long column) {
        return Vector2{static_cast<float>(column) + 0.5f, static_cast<float>(row)};
    };
    // Merges places that two solids both offer, and sorts them by row and then column, which the
    // joining into stretches below relies on.
    std::set<std::pair<long, long>> places;
    for (const Solid& solid : solids)
    {
        const long row = std::lround(solid.Box.Max().y);
        // A box from x = 3 to 6 offers columns 3, 4 and 5, with the feet at 3.5, 4.5 and 5.5.
        for (long column = std::lround(solid.Box.x); column < std::lround(solid.Box.Max().x); ++column)
        {
            const Vector2 feet = feetAt(row, column);
            if (IsClear(SolidsNear(feet), Shifted(body, feet)) && !Hurts(feet) &&
                std::ranges::any_of(rooms, [&](const Rect& room) { return room.Contains(feet + body.Center()); }))
                places.emplace(row, column);
        }
    }

    for (const auto& [row, column] : places)
    {
        const Vector2 feet = feetAt(row, column);
        // A gap on the left starts a new stretch. Columns 3, 4 and 7 of one row give a floor from
        // x = 3 that grows to width 2, and another from x = 7 of width 1.
        if (!places.contains({row, column - 1}))
            stretches.push_back({.First = spots.size(), .Floor = {feet.x - 0.5f, feet.y - 1, 0, 1}});
        stretches.back().Last = spots.size();
        stretches.back().Floor.width += 1;
        spots.push_back({feet, stretches.size() - 1});
    }
}

void Survey::AddDeckSpots(const Ref<MovingPlatform>& carrier)
{
    const Rect deck = carrier->GetComponent<BoxCollider2D>()->WorldBox();
    for (const Vector2 point : carrier->Points)
    {
        const Vector2 way = (carrier->WorldPointOf(point) - carrier->GetTransform().Position()).XY();
        stretches.push_back({spots.size(), spots.size(), Shifted(deck, way), carrier});
        spots.push_back({DeckOf(*carrier) + way, stretches.size() - 1});
    }

    // The stretches added above are the last ones, one for each point. Each lever then goes to the
    // stop whose floor is nearest to it.
    const auto stops = std::span(stretches).last(carrier->Points.size());
    for (const Ref<PlatformCall>& lever : carrier->GetWorld().Scenes().FindComponents<PlatformCall>())
    {
        const Vector2 foot = lever->GetTransform().Position().XY();
        const auto distance = [foot](const Stretch& stop) { return (stop.Floor.Center() - foot).Length(); };
        if (lever->Platform == carrier)
            std::ranges::min_element(stops, {}, distance)->Lever = foot;
    }
}

bool Survey::IsOutdated() const
{
    return std::ranges::any_of(closedGates, IsOpen);
}

// Ground spots lie one unit apart, so the rounded distance from the first is the offset. With
// spots 10 to 12 starting at x = 3.5, an x of 5.2 gives 1.7, hence 2 and spot 12; positions beyond
// either end give the end spot.
SpotId Survey::NearestOn(const Stretch& stretch, float x) const
{
    const long along = std::max(std::lround(x - spots[stretch.First].Feet.x), 0L);
    return std::min(stretch.First + static_cast<SpotId>(along), stretch.Last);
}

// The body may overhang by half its width: on a floor from 3 to 5, a body 0.8 wide stands with its
// feet between 2.6 and 5.4.
bool Survey::StandsOn(const Stretch& stretch, Vector2 feet) const
{
    const Rect& floor = stretch.Floor;
    return std::abs(feet.y - floor.y - floor.height) < FootTolerance &&
           std::abs(feet.x - floor.Center().x) < (floor.width + body.width) / 2;
}

// Decks are passed over because their stretches tell where a platform stops, not where it is now.
// Nothing is returned in mid-air.
std::optional<SpotId> Survey::SpotUnder(Vector2 feet) const
{
    for (const Stretch& stretch : stretches)
    {
        if (StandsOn(stretch, feet) && !stretch.Carrier)
            return NearestOn(stretch, feet.x);
    }
    return std::nullopt;
}

bool Survey::Hurts(Vector2 feet) const
{
    const std::vector<Rect>& hazards = CellAt(feet).Hazards;
    return std::ranges::any_of(hazards, [&](const Rect& hazard) { return hazard.Overlaps(Shifted(body, feet)); });
}

Vector2 Survey::DeckOf(const MovingPlatform& platform)
{
    const Rect box = platform.GetComponent<BoxCollider2D>()->WorldBox();
    return {box.Center().x, box.Max().y};
}

// Points outside the bounds fall to the nearest cell at the border, so the index is valid for them
// too.
std::pair<int, int> Survey::CellIndexOf(Vector2 point) const
{
    return {std::clamp(static_cast<int>((point.x - bounds.x) / CellSize), 0, columns - 1),
            std::clamp(static_cast<int>((point.y - bounds.y) / CellSize), 0, rows - 1)};
}

const Survey::Cell& Survey::CellAt(Vector2 point) const
{
    const auto [column, row] = CellIndexOf(point);
    return cells[static_cast<std::size_t>(row * columns + column)];
}

std::vector<Survey::Cell*> Survey::CellsNear(const Rect& box)
{
    const auto [left, bottom] = CellIndexOf(Grown(box, StepReach).Min());
    const auto [right, top] = CellIndexOf(Grown(box, StepReach).Max());
    std::vector<Cell*> near;
    for (int row = bottom; row <= top; ++row)
    {
        for (int column = left; column <= right; ++column)
            near.push_back(&cells[static_cast<std::size_t>(row * columns + column)]);
    }
    return near;
}

} // namespace Verdalis::Playthrough
