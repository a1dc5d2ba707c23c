#include "remote/scripting/lua_script.hpp"

#include "engine/scene/world.hpp"
#include "remote/scripting/lua_host.hpp"
#include "remote/scripting/lua_libraries.hpp"
#include "remote/scripting/lua_values.hpp"

#include <fmt/format.h>
#include <lua.hpp>

#include <cstdlib>

namespace Quor
{
namespace
{

constexpr const char* OverrunMessage = "The script ran too long where it cannot be paused";

void* Allocate(void* owner, void* block, std::size_t oldSize, std::size_t newSize)
{
    std::size_t& inUse = static_cast<Lua::Host*>(owner)->BytesInUse;
    // Without a block, the old size is a code for the kind of object.
    const std::size_t others = inUse - (block ? oldSize : 0);
    if (newSize == 0)
    {
        std::free(block);
        inUse = others;
        return nullptr;
    }
    void* resized = newSize <= LuaScript::MaxMemoryBytes - others ? std::realloc(block, newSize) : nullptr;
    if (resized)
        inUse = others + newSize;
    return resized;
}

/// Pauses the routine's own thread where Lua allows it. Elsewhere a yield would break the library function that is
/// running, or pass for one of the script's own, so there it only watches for an overrun.
void OnInstructions(lua_State* thread, lua_Debug* /*event*/)
{
    Lua::Turn& turn = Lua::Host::Of(thread).Turn;
    if (thread == turn.Pausable && lua_isyieldable(thread))
    {
        turn.WasPaused = true;
        lua_yield(thread, 0);
    }
    else if (turn.Instructions < LuaScript::MaxUnpausedInstructions)
        turn.Instructions += LuaScript::AutoYieldInstructions;
    else
    {
        // From here on every instruction fails, so a loop around a pcall gets no further either.
        turn.IsOverrun = true;
        lua_sethook(thread, OnInstructions, LUA_MASKCOUNT, 1);
        luaL_where(thread, 0);
        lua_pushstring(thread, OverrunMessage);
        lua_concat(thread, 2);
        lua_error(thread);
    }
}

/// Begins a turn, and afterwards goes back to the one that it interrupted: a script may, through a command, start
/// another function of its own instance.
class TurnScope
{
public:
    TurnScope(Lua::Host& host, lua_State* pausable) : host(host), outer(std::exchange(host.Turn, {pausable})) {}
    ~TurnScope() { host.Turn = outer; }
    TurnScope(const TurnScope&) = delete;
    TurnScope& operator=(const TurnScope&) = delete;

private:
    Lua::Host& host;
    Lua::Turn outer;
};

/// Pops the error. It asks Lua for no memory, which may be what has run out.
std::string TakeMessage(lua_State* thread)
{
    std::string message;
    if (lua_type(thread, -1) == LUA_TSTRING)
        message = Lua::TextAt(thread, -1);
    else if (lua_type(thread, -1) == LUA_TNUMBER)
        message = fmt::format("{}", lua_tonumber(thread, -1));
    else
        message = fmt::format("The script raised a {} as its error", luaL_typename(thread, -1));
    lua_pop(thread, 1);
    return message;
}

int CallWork(lua_State* state)
{
    (*static_cast<const std::function<void()>*>(lua_touserdata(state, 1)))();
    return 0;
}

} // namespace

LuaScript::LuaScript(World& world)
    : host(new Lua::Host{world.Get<LuaRuntime>(), world.GetClock()}),
      state(lua_newstate(Allocate, host.get()), lua_close)
{
    if (!state)
        throw std::bad_alloc();
    Protected([this] { Lua::OpenLibraries(state.get()); });
}

LuaScript::~LuaScript() = default;

void LuaScript::Run(std::string_view code, const std::string& name)
{
    Protected(
        [&]
        {
            if (luaL_loadbufferx(state.get(), code.data(), code.size(), ("=" + name).c_str(), "t") != LUA_OK)
                lua_error(state.get());
            lua_call(state.get(), 0, 0);
        });
}

void LuaScript::SetGlobal(const std::string& name, const Value& value)
{
    Protected(
        [&]
        {
            Lua::Push(state.get(), value);
            lua_setglobal(state.get(), name.c_str());
        });
}

Value LuaScript::GetGlobal(const std::string& name)
{
    Value value;
    Protected(
        [&]
        {
            lua_getglobal(state.get(), name.c_str());
            value = Lua::Read(state.get(), -1);
        });
    return value;
}

void LuaScript::Protected(const std::function<void()>& work)
{
    if (!lua_checkstack(state.get(), 2))
        throw ScriptException("The script's stack is full");
    const TurnScope turn(*host, nullptr);
    // New threads inherit the hook. It is set each time because an overrun leaves it changed.
    lua_sethook(state.get(), OnInstructions, LUA_MASKCOUNT, AutoYieldInstructions);
    lua_pushcfunction(state.get(), Lua::Guarded<CallWork>);
    lua_pushlightuserdata(state.get(), const_cast<std::function<void()>*>(&work));
    if (lua_pcall(state.get(), 1, 0, 0) != LUA_OK)
        throw ScriptException(TakeMessage(state.get()));
    if (host->Turn.IsOverrun)
        throw ScriptException(OverrunMessage);
}

ScriptProgress LuaScript::Resume(lua_State* thread, int argumentCount)
{
    const TurnScope turn(*host, thread);
    int resultCount = 0;
    const int status = lua_resume(thread, state.get(), argumentCount, &resultCount);
    if (status != LUA_OK && status != LUA_YIELD)
        throw ScriptException(TakeMessage(thread));
    if (host->Turn.IsOverrun)
        throw ScriptException(OverrunMessage);
    if (host->Turn.WasPaused)
        return ScriptProgress::AutoYielded;
    lua_pop(thread, resultCount);
    return status == LUA_YIELD ? ScriptProgress::Yielded : ScriptProgress::Ended;
}

} // namespace Quor
