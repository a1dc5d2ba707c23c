// What the functions that Lua calls know of the instance they run in. For this folder's source files only.
#pragma once

#include "remote/scripting/lua_runtime.hpp"

struct lua_State;

namespace Vessa
{
class Clock;
} // namespace Vessa

namespace Quor::Lua
{

/// One stretch of running, from the moment C++ hands over to Lua until Lua hands back.
struct Turn
{
    /// The thread that may be paused; null while a chunk runs.
    lua_State* Pausable = nullptr;
    int Instructions = 0;
    /// It has run too long where it could not be paused, and is being ended.
    bool IsOverrun = false;
    bool WasPaused = false;
};

struct Host
{
    const LuaRuntime& Runtime;
    const Vessa::Clock& Clock;
    Lua::Turn Turn;
    std::size_t BytesInUse = 0;

    static Host& Of(lua_State* state);
};

[[noreturn]] void RaiseError(lua_State* state, const char* message);

/// Turns a function's C++ exceptions into Lua errors. Lua's own errors and yields are thrown too, and must pass.
template <int (*Function)(lua_State*)>
int Guarded(lua_State* state)
{
    try
    {
        return Function(state);
    }
    catch (const std::exception& failure)
    {
        RaiseError(state, failure.what());
    }
}

} // namespace Quor::Lua
