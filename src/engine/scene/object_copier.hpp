// Copies a tree of objects through the type tables of its components.
#pragma once

#include "engine/scene/scene.hpp"

namespace Vessa
{

/// Makes the copy in a scene that is not playing, below `parent` if given, so that no hook runs. Refs that lead into
/// the original lead into the copy; assets and services are shared, plain records are not.
SceneObject& CopyObject(const SceneObject& original, Scene& scene, SceneObject* parent);

} // namespace Vessa
