// What the source file of nearly every component needs. Headers include only what they name.
#pragma once

#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"
#include "engine/scene/world.hpp"
#include "engine/types/type.hpp"
