// What the pilot knows of the level's shape: its solids and hazards, and the places at which the hero can stand.
#pragma once

#include "game/verdalis.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/platformer/level/moving_platform.hpp"
#include "kits/platformer/movement/movement.hpp"

namespace Verdalis::Playthrough
{

using SpotId = std::size_t;

/// The middle of a tile's top, or of a moving platform's deck at one of its stops.
struct Spot
{
    Vector2 Feet;
    std::size_t Stretch = 0;
};

/// Spots that follow each other from left to right, and between which the hero can walk. A deck is a stretch of one.
struct Stretch
{
    SpotId First = 0;
    SpotId Last = 0;
    /// Its top is what is stood on.
    Rect Floor;
    Ref<MovingPlatform> Carrier = nullptr;
    /// Where to stand to call an elevator to this stop.
    std::optional<Vector2> Lever = std::nullopt;
};

class Survey
{
public:
    /// Gates count as they stand now.
    explicit Survey(const LevelManager& level);

    /// Whether a gate has opened since.
    bool IsOutdated() const;

    const std::vector<Spot>& Spots() const { return spots; }
    const std::vector<Stretch>& Stretches() const { return stretches; }
    const Stretch& StretchOf(SpotId spot) const { return stretches[spots[spot].Stretch]; }
    const std::vector<Ref<MovingPlatform>>& Carriers() const { return carriers; }

    SpotId NearestOn(const Stretch& stretch, float x) const;
    bool StandsOn(const Stretch& stretch, Vector2 feet) const;
    /// On the ground: decks are passed over.
    std::optional<SpotId> SpotUnder(Vector2 feet) const;

    /// All the fixed solids that matter to one step from there.
    Solids SolidsNear(Vector2 feet) const { return CellAt(feet).Solids; }
    Solids AllSolids() const { return solids; }
    bool Hurts(Vector2 feet) const;

    /// The top middle of a platform's box, where it is now.
    static Vector2 DeckOf(const MovingPlatform& platform);

private:
    struct Cell
    {
        std::vector<Solid> Solids;
        std::vector<Rect> Hazards;
    };

    void ReadScene(const LevelManager& level);
    std::vector<Cell*> CellsNear(const Rect& box);
    const Cell& CellAt(Vector2 point) const;
    std::pair<int, int> CellIndexOf(Vector2 point) const;
    void AddGroundSpots(const LevelManager& level);
    void AddDeckSpots(const Ref<MovingPlatform>& carrier);

    Rect bounds;
    Rect body;
    int columns;
    int rows;
    std::vector<Cell> cells;
    std::vector<Solid> solids;
    std::vector<Ref<MovingPlatform>> closedGates;
    std::vector<Ref<MovingPlatform>> carriers;
    std::vector<Spot> spots;
    std::vector<Stretch> stretches;
};

} // namespace Verdalis::Playthrough
