// Makes objects for a scene file out of another kind of file, such as a map. A scene file names one with
// "Import": {"Type": "...", fields}; what it returns is built with the rest of the scene, before any hook runs.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/type_fwd.hpp"

namespace Vessa
{

class World;

class SceneImporter
{
public:
    virtual ~SceneImporter() = default;

    /// An array of objects in the form of a scene file, which become children of the importing object.
    virtual Json Import(World& world) = 0;

    static void Describe(Type<SceneImporter>&) {}
};

} // namespace Vessa
