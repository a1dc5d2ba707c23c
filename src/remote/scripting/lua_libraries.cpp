#include "remote/scripting/lua_libraries.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/console.hpp"
#include "remote/scripting/lua_host.hpp"
#include "remote/scripting/lua_values.hpp"

#include <lua.hpp>

namespace Quor::Lua
{
namespace
{

void Remove(lua_State* state, const char* library, std::initializer_list<const char*> names)
{
    lua_getglobal(state, library);
    for (const char* name : names)
    {
        lua_pushnil(state);
        lua_setfield(state, -2, name);
    }
    lua_pop(state, 1);
}

/// The function that it replaces becomes the replacement's upvalue.
void Replace(lua_State* state, const char* library, const char* name, lua_CFunction replacement)
{
    lua_getglobal(state, library);
    lua_getfield(state, -1, name);
    lua_pushcclosure(state, replacement, 1);
    lua_setfield(state, -2, name);
    lua_pop(state, 1);
}

/// Runs in the replacement's own frame, so that it can yield as it always does.
int CallReplaced(lua_State* state)
{
    return lua_tocfunction(state, lua_upvalueindex(1))(state);
}

int Print(lua_State* state)
{
    std::string line;
    for (int index = 1, count = lua_gettop(state); index <= count; ++index)
    {
        luaL_tolstring(state, index, nullptr);
        line.append(index > 1 ? "\t" : "").append(TextAt(state, -1));
        lua_pop(state, 1);
    }
    Log::Message(line);
    return 0;
}

int ReadClock(lua_State* state)
{
    lua_pushnumber(state, Host::Of(state).Clock.RealTime());
    return 1;
}

/// Lua does not check compiled chunks, and a bad one crashes it.
int LoadTextOnly(lua_State* state)
{
    constexpr int Mode = 3;
    if (lua_gettop(state) < Mode)
        lua_settop(state, Mode);
    lua_pushliteral(state, "t");
    lua_replace(state, Mode);
    return CallReplaced(state);
}

/// Lua counts no instructions in a finaliser, so nothing could end a loop there.
int SetMetatableWithoutFinaliser(lua_State* state)
{
    if (lua_istable(state, 2))
    {
        lua_pushliteral(state, "__gc");
        luaL_argcheck(state, lua_rawget(state, 2) == LUA_TNIL, 2, "scripts cannot have finalisers");
        lua_pop(state, 1);
    }
    return CallReplaced(state);
}

/// Nor does it count them in the handler of the error that ends an overrun, which therefore passes the handler by.
int HandleUnlessOverrun(lua_State* state)
{
    if (Host::Of(state).Turn.IsOverrun)
        return 1;
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

int CallWithHandler(lua_State* state)
{
    constexpr int Handler = 2;
    luaL_checktype(state, Handler, LUA_TFUNCTION);
    lua_pushvalue(state, Handler);
    lua_pushcclosure(state, HandleUnlessOverrun, 1);
    lua_replace(state, Handler);
    return CallReplaced(state);
}

int RaiseAgainOnFailure(lua_State* state, int status, lua_KContext /*context*/)
{
    return status == LUA_OK || status == LUA_YIELD ? lua_gettop(state) : lua_error(state);
}

int RunBodyProtected(lua_State* state)
{
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    const int status = lua_pcallk(state, lua_gettop(state) - 1, LUA_MULTRET, 0, 0, RaiseAgainOnFailure);
    return RaiseAgainOnFailure(state, status, 0);
}

/// Nor in a coroutine that this error has ended, when its to-be-closed variables are closed afterwards. A protected
/// call around its body closes them on the way out, while they are still counted.
int MakeCoroutine(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TFUNCTION);
    lua_settop(state, 1);
    lua_pushcclosure(state, RunBodyProtected, 1);
    return CallReplaced(state);
}

int SearchScripts(lua_State* state)
{
    const std::string name(TextAt(state, 1));
    const std::string* code = Host::Of(state).Runtime.FindModule(name);
    if (!code)
        lua_pushfstring(state, "no script '%s'", name.c_str());
    else if (luaL_loadbufferx(state, code->data(), code->size(), ("=" + name).c_str(), "t") != LUA_OK)
        return lua_error(state);
    return 1;
}

void InstallModuleLoader(lua_State* state)
{
    lua_getglobal(state, LUA_LOADLIBNAME);
    lua_newtable(state);
    lua_pushcfunction(state, Guarded<SearchScripts>);
    lua_rawseti(state, -2, 1);
    lua_setfield(state, -2, "searchers");
    lua_pop(state, 1);
}

} // namespace

void OpenLibraries(lua_State* state)
{
    constexpr luaL_Reg Libraries[] = {{LUA_GNAME, luaopen_base},          {LUA_LOADLIBNAME, luaopen_package},
                                      {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
                                      {LUA_STRLIBNAME, luaopen_string},   {LUA_UTF8LIBNAME, luaopen_utf8},
                                      {LUA_MATHLIBNAME, luaopen_math},    {LUA_OSLIBNAME, luaopen_os}};
    for (const luaL_Reg& library : Libraries)
    {
        luaL_requiref(state, library.name, library.func, true);
        lua_pop(state, 1);
    }

    Remove(state, LUA_GNAME, {"dofile", "loadfile"});
    Remove(state, LUA_LOADLIBNAME, {"cpath", "loadlib", "path", "preload", "searchpath"});
    Remove(state, LUA_OSLIBNAME, {"execute", "exit", "getenv", "remove", "rename", "setlocale", "tmpname"});

    Replace(state, LUA_GNAME, "load", LoadTextOnly);
    Replace(state, LUA_GNAME, "print", Guarded<Print>);
    Replace(state, LUA_GNAME, "setmetatable", SetMetatableWithoutFinaliser);
    Replace(state, LUA_GNAME, "xpcall", CallWithHandler);
    Replace(state, LUA_COLIBNAME, "create", MakeCoroutine);
    Replace(state, LUA_COLIBNAME, "wrap", MakeCoroutine);
    Replace(state, LUA_OSLIBNAME, "clock", ReadClock);
    InstallModuleLoader(state);
}

} // namespace Quor::Lua
