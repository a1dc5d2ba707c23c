/*
 * Builds a playable game from a few strings of furniture and drives it as a player would, for the
 * tests of rooms and saves. Place, Litter and Flag return JSON fragments, RoomJson wraps them in a
 * room with ground, and the constructor loads the result and starts recording messages. The
 * walking, jumping and pressing methods hold keys through Hands and let game time run, so each
 * returns with the clock moved on.
 */
#include "tests/game/tiny_game.hpp"

#include "data/register_types.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/resources.hpp"
#include "game/player/main_inventory.hpp"
#include "game/register_types.hpp"
#include "game/rooms/waste_type.hpp"
#include "game/startup/topics.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/input/input_manager.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/register_types.hpp"
#include "ui/register_types.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace Verdalis
{
namespace
{

constexpr int GroundDepth = 4;
constexpr int RoomHeight = 14;

std::string RoomJson(const Furniture& furniture, std::size_t index)
{
    // The furniture stands before the ground because each piece ends in a comma and needs
    // something after it. The text itself begins with a comma, as it follows other objects.
    // Doubled braces are literal ones for the formatter.
    return fmt::format(R"(, {{"Name": "Room{0}", "Position": [{1}, 0], "Components": {{"WasteContainer": {{}},
        "EnemyContainer": {{}}, "ExtendedRoom": {{"Area": [0, -{2}, {3}, {4}], "RoomData": {{"RoomId": {0}}}}}}},
        "Children": [{5} {{"Name": "Ground{0}", "Layer": "Ground", "Position": [0, -{2}], "Components": {{
            "TilemapCollider2D": {{}}, "Tilemap": {{"Columns": {3}, "Cells": [{6}],
                "Tiles": [{{"Sprite": "Sprites/Tiles/Meadow/ground_0", "Collision": "Solid"}}]}}}}}}]}})",
                       index, index * TinyGame::RoomWidth, GroundDepth, TinyGame::RoomWidth, RoomHeight, furniture,
                       fmt::join(std::vector(TinyGame::RoomWidth * GroundDepth, 1), ","));
}

Testing::KernelWorldOptions WithGame(const TinyGameOptions& options)
{
    const auto addTypes = [](TypeRegistry& types)
    {
        RegisterDataTypes(types);
        RegisterUITypes(types);
        Kits::RegisterTypes(types);
        Verdalis::RegisterTypes(types);
    };
    // The folder is copied into the lambda, which therefore does not depend on the options staying
    // alive. An empty one leaves the world's own folder in place.
    const auto adjust = [folder = options.SaveFolder](WorldOptions& world)
    {
        if (!folder.empty())
            world.SaveFolder = folder;
    };
    return {.Types = addTypes, .Boots = false, .ShippedContent = true, .Adjust = adjust};
}

} // namespace

Furniture Place(std::string_view prefab, float x, std::string_view more)
{
    // Slashes become dots in the name, so "Eggs/Bunny" is found as "Eggs.Bunny". The closing comma
    // lets pieces be joined with a plus; the extra text is JSON members without outer braces.
    return fmt::format(R"({{"Name": "{}", "Template": "Prefabs/{}", "Position": [{}, 0]{}{}}},)",
                       ReplaceAll(prefab, "/", "."), prefab, x, more.empty() ? "" : ", ", more);
}

// The id is saved together with the room's number, so it has to differ within a room but may
// repeat in another.
Furniture Litter(std::string_view kind, float x, int id)
{
    return Place(fmt::format("Litter/{}", kind), x,
                 fmt::format(R"("Components": {{"WasteSpawner": {{"WasteData": {{"WasteID": {}}}}}}})", id));
}

Furniture Flag(int order, float x)
{
    return Place("Checkpoint", x, fmt::format(R"("Components": {{"Checkpoint": {{"Order": {}}}}})", order));
}

TinyGame::TinyGame(const std::vector<Furniture>& rooms, const TinyGameOptions& options) : KernelWorld(WithGame(options))
{
    for (const char* scene : {"MainMenuScene", "CreditsScene", "GameOverScene"})
        AddFile(fmt::format("scenes/{}.json", scene), R"({"Objects": []})");
    // Has to come before the objects load, as they read the saved records.
    if (options.Prepare)
        options.Prepare(*this);

    std::string objects = R"([{"Name": "Core", "Components": {"Startup": {}}}, {"Template": "Prefabs/Game"})";
    for (std::size_t index = 0; index < rooms.size(); ++index)
        objects += RoomJson((index == 0 ? Flag(0, 2) : "") + rooms[index], index);
    LoadObjects(objects + "]");
    RunFrames();
    // Listening starts after the first frames, so messages sent while loading are not recorded.
    ListenToTopics();
}

void TinyGame::ListenToTopics()
{
    using namespace Topics::HUD;
    using namespace Topics::GameFlow;
    // Messages carry nothing, a number or a kind of waste, and each sort needs its own
    // subscription. The last two are noted with their value, as in "not-unlocked HDPE".
    CoreBaseBehaviour& ear = *Spawn<CoreBaseBehaviour>("Ear");
    for (const std::string_view topic : {WRONG_ANIMAL, GAME_SAVE, ANIMAL_PLACED, GAME_END, ROOM_ZERO_COMPLETE})
        ear.Subscribe(topic, [this, topic] { topics.emplace_back(topic); });
    for (const std::string_view topic : {AREA_NOT_CLEAN, AREA_NOT_SAFE})
        ear.Subscribe<int>(topic, [this, topic](int count) { topics.push_back(fmt::format("{} {}", topic, count)); });
    for (const std::string_view topic : {NOT_ENOUGH_MONEY, NOT_UNLOCKED, UNLOCKED_CONTAINER})
        ear.Subscribe<WasteType>(topic, [this, topic](WasteType kind)
                                 { topics.push_back(fmt::format("{} {}", topic, NameOf(kind))); });
}

Character& TinyGame::Hero()
{
    return *LevelManager::Instance(*this)->Player();
}

Health& TinyGame::HeroHealth()
{
    return *Hero().GetComponent<Health>();
}

Vector2 TinyGame::Feet()
{
    return Hero().State().Position;
}

SceneObject& TinyGame::Named(std::string_view name)
{
    // Inactive objects are included, so tests can ask about things already taken. Of several with
    // one name the first is returned.
    for (const Ref<SceneObject>& object : Scenes().AllObjects(Include::Inactive))
    {
        if (object->Name() == name)
            return *object;
    }
    throw KeyNotFoundException(std::string(name));
}

void TinyGame::WalkTo(float x)
{
    constexpr float BrakingDistance = 0.2f;
    const float side = x > Feet().x ? 1 : -1;
    const Key key = side > 0 ? Key::Right : Key::Left;
    // The side is fixed at the start, so running past the goal counts as arrival too. Going from 2
    // to 5 the key is let go beyond 4.8, and the hero brakes over the rest. Panels are dismissed
    // inside the check because they suspend the input while the key is held.
    const auto hasArrived = [&]
    {
        DismissPanels();
        return (x - Feet().x) * side < BrakingDistance;
    };
    Hands.Hold(key);
    EXPECT_TRUE(RunUntil(hasArrived, 20)) << "stuck at " << Feet().x << " on the way to " << x;
    Hands.Release(key);
    RunFor(0.1);
    DismissPanels();
}

void TinyGame::DismissPanels()
{
    // Gives up after three tries without reporting it.
    for (int tries = 0; tries < 3 && InputManager::Instance(*this)->IsSuspended(); ++tries)
    {
        RunFor(1);
        Hands.Press(Key::E);
        RunFrames(2);
    }
}

void TinyGame::Interact()
{
    Hands.Press(Key::E);
    // Long enough for a collected piece to arrive and be counted.
    RunFor(0.6);
}

void TinyGame::OfferEgg()
{
    Hands.Press(Key::E);
    RunFrames(2);
    Hands.Press(Key::Enter);
    RunFrames(2);
}

void TinyGame::JumpHigh()
{
    Hands.Hold(Key::Space);
    RunFor(1);
    Hands.Release(Key::Space);
    RunFrames();
    // Something taken in the air may have opened a panel, which must go before the hero can land
    // in the last half second.
    DismissPanels();
    RunFor(0.5);
}

void TinyGame::Die()
{
    HeroHealth().Kill();
    // PlayHalfway walks on right after this, so the respawn must be over by then.
    RunFor(1.5);
}

void TinyGame::Give(std::string_view item, int quantity)
{
    EXPECT_TRUE(FindMainInventory(*this)->AddItem(GetResources().Require<InventoryItem>(fmt::format("Items/{}", item)),
                                                  quantity));
}

int TinyGame::Holds(std::string_view item)
{
    // Amounts in further slots are not added up.
    return FindMainInventory(*this)->QuantityInFirstSlot(item);
}

std::string TinyGame::Saved(std::string_view key)
{
    // Reads what was last stored, not the current state, so a save has to come first.
    return Get<Preferences>().GetString(key);
}

} // namespace Verdalis
