#include "remote/scripting/lua_host.hpp"

#include <lua.hpp>

#include <cstdlib>

namespace Quor::Lua
{

Host& Host::Of(lua_State* state)
{
    void* host = nullptr;
    lua_getallocf(state, &host);
    return *static_cast<Host*>(host);
}

void RaiseError(lua_State* state, const char* message)
{
    luaL_error(state, "%s", message);
    std::abort(); // luaL_error never returns, but does not say so.
}

} // namespace Quor::Lua
