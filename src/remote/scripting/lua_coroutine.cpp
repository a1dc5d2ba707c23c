#include "remote/scripting/lua_coroutine.hpp"

#include "remote/scripting/lua_values.hpp"

#include <lua.hpp>

#include <utility>

namespace Quor
{

LuaCoroutine::LuaCoroutine(std::shared_ptr<LuaScript> script, const std::string& function,
                           const std::vector<Value>& arguments)
    : script(std::move(script)), waitingArguments(static_cast<int>(arguments.size()))
{
    if (!this->script)
        throw ArgumentException("There is no script to call '" + function + "' of");
    this->script->Protected(
        [&]
        {
            lua_State* state = this->script->state.get();
            const int moved = 1 + waitingArguments;
            thread = lua_newthread(state);
            if (!lua_checkstack(state, moved + LUA_MINSTACK) || !lua_checkstack(thread, moved))
                throw ScriptException("Too many arguments for '" + function + "'");
            if (lua_getglobal(state, function.c_str()) != LUA_TFUNCTION)
                throw ScriptException("The script has no function '" + function + "'");
            for (const Value& argument : arguments)
                Lua::Push(state, argument);
            lua_xmove(state, thread, moved);
            anchor = luaL_ref(state, LUA_REGISTRYINDEX);
        });
}

LuaCoroutine::~LuaCoroutine()
{
    if (lua_checkstack(script->state.get(), 1))
        luaL_unref(script->state.get(), LUA_REGISTRYINDEX, anchor);
}

ScriptProgress LuaCoroutine::Resume()
{
    // Ended until it turns out otherwise, so that a failure ends it too.
    if (std::exchange(hasEnded, true))
        return ScriptProgress::Ended;
    const ScriptProgress progress = script->Resume(thread, std::exchange(waitingArguments, 0));
    hasEnded = progress == ScriptProgress::Ended;
    return progress;
}

} // namespace Quor
