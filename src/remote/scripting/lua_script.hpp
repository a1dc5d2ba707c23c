// One instance of the Lua interpreter, with globals of its own. It belongs to the main thread, and must not be run
// once its world is gone. A script's failure comes out as a ScriptException, and leaves the instance usable.
#pragma once

#include "engine/core/exceptions.hpp"
#include "engine/types/value.hpp"
#include "foundation/quor.hpp"

struct lua_State;

namespace Vessa
{
class World;
} // namespace Vessa

namespace Quor
{

namespace Lua
{
struct Host;
} // namespace Lua

struct ScriptException : Exception
{
    using Exception::Exception;
};

/// Why a function has handed control back.
enum class ScriptProgress
{
    AutoYielded,
    /// Of its own accord.
    Yielded,
    Ended,
};

class LuaScript
{
public:
    /// A LuaCoroutine is paused after this many instructions.
    static constexpr int AutoYieldInstructions = 10;

    /// Lua cannot be paused in a chunk's top level, in a function that a library calls (a sort's comparator), or in a
    /// script's own coroutine. A script that stays there for this many instructions fails, and no pcall can keep it.
    static constexpr int MaxUnpausedInstructions = 2'000'000;

    static constexpr std::size_t MaxMemoryBytes = 64 * 1024 * 1024;

    explicit LuaScript(World& world);
    ~LuaScript();

    /// Runs a chunk to its end. Messages call it by that name.
    void Run(std::string_view code, const std::string& name = "script");

    /// See lua_values.hpp for the forms that values take.
    void SetGlobal(const std::string& name, const Value& value);
    Value GetGlobal(const std::string& name);

private:
    friend class LuaCoroutine;

    /// Whatever may raise a Lua error runs in here.
    void Protected(const std::function<void()>& work);

    ScriptProgress Resume(lua_State* thread, int argumentCount);

    std::unique_ptr<Lua::Host> host;
    std::unique_ptr<lua_State, void (*)(lua_State*)> state;
};

} // namespace Quor
