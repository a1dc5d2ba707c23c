// The game's engine component, which Startup makes in every scene. It hides behind the `Engine()` of any component:
// there, write Verdalis::Engine for the class.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/startup/core_engine.hpp"

namespace Verdalis
{

class Engine : public CoreEngine
{
};

} // namespace Verdalis
