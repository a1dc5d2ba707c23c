// A row of flat rooms furnished from the shipped templates, with the shipped player, HUD and stores.
#pragma once

#include "game/verdalis.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "tests/support/test_input.hpp"

namespace Kits
{
class Character;
class Health;
} // namespace Kits

namespace Verdalis
{

/// What stands in a room: Place and the like, one after another.
using Furniture = std::string;

/// The template of that path below "Prefabs", on the floor at that x of its room and named by the path, with dots for
/// slashes. `more` is further members of its JSON object.
Furniture Place(std::string_view prefab, float x, std::string_view more = {});
Furniture Litter(std::string_view kind, float x, int id);
Furniture Flag(int order, float x);

struct TinyGameOptions
{
    /// Give two games, one after the other, the same folder for the second to continue the first.
    std::string SaveFolder;
    /// Runs before the scene is loaded.
    std::function<void(Testing::TestWorld&)> Prepare;
};

/// Room N has the id N and begins at x = N * RoomWidth; the floor is at y = 0, and ground lies four deep below it.
/// Checkpoint 0 stands at x = 2, and one frame has been run.
class TinyGame : public Testing::KernelWorld
{
public:
    static constexpr int RoomWidth = 20;

    explicit TinyGame(const std::vector<Furniture>& rooms, const TinyGameOptions& options = {});

    Testing::TestInput Hands{*this};

    Character& Hero();
    Health& HeroHealth();
    Vector2 Feet();

    /// The first object of that name, active or not.
    SceneObject& Named(std::string_view name);

    /// Walks there by the arrow keys and comes to rest, dismissing on the way any panel that stops the game.
    void WalkTo(float x);
    /// Presses the interact key, and waits for litter to arrive.
    void Interact();
    /// Opens the inventory at a nest, and uses the item that it opens on.
    void OfferEgg();
    void JumpHigh();
    /// Waits for the respawn, or the change of scene.
    void Die();

    void Give(std::string_view item, int quantity = 1);
    int Holds(std::string_view item);
    std::string Saved(std::string_view key);

    /// The topics published since the last call, each with its argument after a space; all but "update-hud".
    std::vector<std::string> TakeTopics() { return std::exchange(topics, {}); }

private:
    void ListenToTopics();
    void DismissPanels();

    std::vector<std::string> topics;
};

} // namespace Verdalis
