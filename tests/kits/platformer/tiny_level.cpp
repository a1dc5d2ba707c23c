/*
 * Turns rooms drawn as text into the JSON of a whole scene and loads it into a test world. The
 * kit's types and the weapon files have to be in place before the objects that refer to them are
 * loaded. Pieces of JSON are joined as plain text, so commas matter: room children and extra root
 * objects bring their own trailing comma, and the hero follows them without one.
 */
#include "tests/kits/platformer/tiny_level.hpp"

#include "kits/register_types.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Kits
{
namespace
{

// The box is offset by half its height, which puts the object's position at the hero's feet.
constexpr std::string_view HeroJson = R"({"Name": "Hero", "Id": "hero", "Layer": "Player", "Components": {
    "BoxCollider2D": {"Offset": [0, 0.45], "Size": [0.55, 0.9]}, "Health": {"MaximumHealth": 30, "SafeTime": 1},
    "Character": {}, "PlayerBrain": {}, "CharacterWalk": {}, "CharacterJump": {},
    "CharacterHandleWeapon": {"InitialWeapon": "@Gun"}}})";

std::string RoomJson(const TinyRoom& room, std::size_t index)
{
    std::vector<int> cells;
    std::string children = room.Children;
    // Rows are written from the top down while y grows upwards, so y starts at the row count and
    // is lowered before use: in a room of 8 rows the first has y = 7 and the last y = 0.
    std::size_t y = room.Rows.size();
    for (const std::string& row : room.Rows)
    {
        --y;
        for (std::size_t x = 0; x < row.size(); ++x)
        {
            // Cell values count tiles from 1, with 0 for air: 1 is the Solid entry of the list
            // below and 2 the OneWay one.
            cells.push_back(row[x] == '#' ? 1 : row[x] == '-' ? 2 : 0);
            if (row[x] == '^')
            {
                // The ".5" and ".2" are literal text after whole numbers, so column 3 in row 1
                // gives [3.5, 1.2].
                children += fmt::format(R"({{"Name": "Thorns", "Position": [{}.5, {}.2], "Components": {{
                    "BoxCollider2D": {{"IsTrigger": true, "Size": [1, 0.4]}},
                    "DamageOnTouch": {{"Damage": 5, "SendsBack": true}}}}}},)",
                                        x, y);
            }
            if (row[x] < '0' || row[x] > '9')
                continue;
            // The digit is passed as a character, so '0' is written as 0 and not as its character
            // code.
            children += fmt::format(R"({{"Position": [{}.5, {}], "Components": {{"Checkpoint": {{"Order": {}}},
                "BoxCollider2D": {{"IsTrigger": true, "Offset": [0, 0.5]}}}}}},)",
                                    x, y, row[x]);
        }
    }
    // The column count comes from the first row, so a room needs at least one row, and its rows
    // must be equally long or the flat cell list shifts.
    return fmt::format(
        R"({{"Name": "Room{0}", "Position": [{1}, {2}], "Components": {{"Room": {{"Area": [0, 0, {3}, {4}]}}}},
        "Children": [{5} {{"Name": "Ground{0}", "Layer": "Ground", "Components": {{"TilemapCollider2D": {{}}, "Tilemap": {{
            "Tiles": [{{"Collision": "Solid"}}, {{"Collision": "OneWay"}}], "Columns": {3}, "Cells": [{6}]}}}}}}]}},)",
        index, room.Position.x, room.Position.y, room.Rows.front().size(), room.Rows.size(), children,
        fmt::join(cells, ","));
}

Testing::TestWorldOptions WithKits(const TinyLevelOptions& options)
{
    const auto addTypes = [more = options.Types](TypeRegistry& types)
    {
        Kits::RegisterTypes(types);
        // Calling an empty std::function would throw, and most levels add no types.
        if (more)
            more(types);
    };
    return {.Types = addTypes, .ShippedContent = options.ShippedContent};
}

} // namespace

TinyLevel::TinyLevel(const std::vector<TinyRoom>& rooms, const TinyLevelOptions& options) : TestWorld(WithKits(options))
{
    AddFile("resources/Shot.json", R"({"Name": "Shot", "Components": {"Projectile": {}}})");
    AddFile("resources/Gun.json", R"({"Components": {"ProjectileWeapon": {"Shot": "@Shot", "Damage": 5}}})");

    std::string objects = options.Objects;
    for (std::size_t index = 0; index < rooms.size(); ++index)
        objects += RoomJson(rooms[index], index);
    LoadObjects(fmt::format(R"([{} {}, {{"Name": "Camera", "Components": {{"Camera": {{"OrthographicSize": 2}},
        "CameraRig": {{}}}}}}, {{"Name": "Managers", "Components": {{"InputManager": {{}},
        "GameManager": {{"MaximumLives": 3}}, "{}": {{"SceneCharacters": ["#hero"], "RespawnDelay": 1}}}}}}])",
                            objects, HeroJson, options.LevelManagerClass));
    RunFrames();
}

SceneObject& TinyLevel::Named(std::string_view name)
{
    for (const Ref<SceneObject>& object : Scenes().AllObjects(Include::Inactive))
    {
        if (object->Name() == name)
            return *object;
    }
    // A misspelt name ends the test here; if several objects share a name, the first one found is
    // returned.
    throw KeyNotFoundException(std::string(name));
}

void TinyLevel::HoldFor(Key key, double seconds)
{
    Hands.Hold(key);
    RunFor(seconds);
    Hands.Release(key);
}

// The components must not be empty or end in a comma, since one is added after them:
// "CharacterWalk": {} is a valid value.
std::string Monster(Vector2 feet, std::string_view components)
{
    return fmt::format(R"({{"Name": "Monster", "Layer": "Enemies", "Position": [{}, {}], "Components": {{{},
        "BoxCollider2D": {{"Offset": [0, 0.35], "Size": [0.7, 0.7]}}, "Health": {{}}, "Character": {{}},
        "DamageOnTouch": {{"Damage": 10}}}}}},)",
                       feet.x, feet.y, components);
}

} // namespace Kits
