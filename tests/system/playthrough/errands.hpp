// All that there is to do in a game, read from its scene.
#pragma once

#include "game/rooms/enemy_spawner.hpp"
#include "kits/platformer/level/level_manager.hpp"

#include <functional>

namespace Verdalis::Playthrough
{

enum class Ambition
{
    /// Upgrades, eggs, and what the nests ask for.
    ReachTheCredits,
    /// Before the last nest, also all other litter, every task and the whole shop.
    DoEverything,
};

enum class Deed
{
    Touch,
    /// With the interact button: in passing if need be, or standing right at it.
    Collect,
    Operate,
    PlaceEgg,
    Shoot,
};

/// An errand waits until none of an earlier turn is due.
enum class Turn
{
    AnyTime,
    WhenTasksAreDone,
    Last,
};

struct Errand
{
    /// As in "collect".
    std::string_view Verb;
    Deed By = Deed::Touch;
    /// Its trigger is on the same object; that of a monster is its spawner.
    Ref<Component> Subject;
    /// It can be done, and has not been.
    std::function<bool()> IsDue;
    Turn When = Turn::AnyTime;

    /// Where the hero's feet must come. Not for monsters, which move.
    Rect Area(const Character& hero) const;
    std::string Description() const;
};

std::vector<Errand> ListErrands(const LevelManager& level, Ambition ambition);

/// The room and the place in its map, in tiles from the bottom left corner.
std::string Whereabouts(const Room& room, Vector2 point);

} // namespace Verdalis::Playthrough
