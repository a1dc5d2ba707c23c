// Builds the game's rooms from a world of the Tiled editor, one room from each map. docs/world.md tells how to draw
// one.
#pragma once

#include "engine/scene/scene_importer.hpp"
#include "game/verdalis.hpp"

namespace Verdalis
{

class WorldImporter : public SceneImporter
{
public:
    /// The .world file, by its path in the content.
    std::string File;

    /// Throws ContentException, which names the map and the object at fault.
    Json Import(World& world) override;

    static void Describe(Type<WorldImporter>& type);
};

} // namespace Verdalis
