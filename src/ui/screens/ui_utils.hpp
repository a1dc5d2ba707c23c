// Tells what an element of the user interface lies in. An object counts as inside the screen that it carries.
#pragma once

#include "engine/scene/scene_object.hpp"
#include "foundation/quor.hpp"

namespace Quor::UIUtils
{

/// Inside a screen that is not a master screen.
bool InsideScreen(const SceneObject& object);
bool InsideMasterScreen(const SceneObject& object);

} // namespace Quor::UIUtils
