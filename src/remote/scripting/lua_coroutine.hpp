// A call of a script's global function that goes on a few instructions at a time.
#pragma once

#include "remote/scripting/lua_script.hpp"

namespace Quor
{

class LuaCoroutine
{
public:
    /// Nothing runs yet. Throws ScriptException when the script has no such function.
    LuaCoroutine(std::shared_ptr<LuaScript> script, const std::string& function,
                 const std::vector<Value>& arguments = {});
    ~LuaCoroutine();
    LuaCoroutine(const LuaCoroutine&) = delete;
    LuaCoroutine& operator=(const LuaCoroutine&) = delete;

    /// Throws ScriptException for the script's error. Once the call has ended or failed, it does nothing.
    ScriptProgress Resume();

private:
    std::shared_ptr<LuaScript> script;
    lua_State* thread = nullptr;
    /// The entry of Lua's registry that keeps the thread from being collected.
    int anchor = 0;
    int waitingArguments;
    bool hasEnded = false;
};

} // namespace Quor
