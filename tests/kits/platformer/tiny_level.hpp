// A level drawn in text, with a hero who answers to real keys.
#pragma once

#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "tests/support/test_input.hpp"

namespace Kits
{

/// '#' is solid, '-' a one-way ledge, '^' thorns that cost 5 and send back, a digit the checkpoint of that order; the
/// rest is air.
struct TinyRoom
{
    std::vector<std::string> Rows;
    /// Of its bottom left corner.
    Vector2 Position;
    /// JSON objects, each followed by a comma.
    std::string Children;
};

struct TinyLevelOptions
{
    /// More root objects, each followed by a comma.
    std::string Objects;
    std::string LevelManagerClass = "LevelManager";
    std::function<void(TypeRegistry&)> Types;
    bool ShippedContent = false;
};

/// The hero has 30 health, 3 lives and a gun that does 5 damage, and stands at checkpoint 0 after one frame.
class TinyLevel : public Testing::TestWorld
{
public:
    explicit TinyLevel(const std::vector<TinyRoom>& rooms, const TinyLevelOptions& options = {});

    Testing::TestInput Hands{*this};

    Character& Hero() { return *The<LevelManager>().Player(); }
    Health& HeroHealth() { return *Hero().GetComponent<Health>(); }
    Vector2 Feet() { return Hero().State().Position; }

    /// The object of that name, active or not.
    SceneObject& Named(std::string_view name);

    void HoldFor(Key key, double seconds);
};

/// The JSON of a monster named "Monster" that has 10 health and does 10 damage, with these further components.
std::string Monster(Vector2 feet, std::string_view components);

} // namespace Kits
