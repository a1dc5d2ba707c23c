/*
 * Runs small Lua snippets through LuaScript and LuaCoroutine inside a test world, and checks what
 * crosses the border between Lua and C++. The fixture registers the exposed classes and holds one
 * script per test. Evaluate sends an expression in and reads its value back, while CountPauses
 * drives a function turn by turn. The tests use these to pin down value conversion, binding of
 * objects, pausing, the stop for endless loops, and which abuses end as a ScriptException. Globals
 * persist within a test, so a later snippet can use what an earlier one defined.
 */
#include "remote/scripting/lua_coroutine.hpp"
#include "remote/scripting/lua_runtime.hpp"
#include "remote/scripting/script_attributes.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quor
{
namespace
{

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Lamp : public Component
{
public:
    int Brightness = 1;
    int Secret = 7;

    // A negative result is possible, as nothing clamps it; the return value is the brightness
    // after the change.
    int Dim(int by, int times) { return Brightness -= by * times; }
    void Break() { throw InvalidOperationException("the bulb is stuck"); }

    static void Describe(Type<Lamp>& type)
    {
        // The default argument fills the last parameter, so Dim(4) from a script means by = 4 and
        // times = 1. Secret is registered as non-public, which is what hides it from scripts in
        // the binding test.
        type.Base<Component>()
            .Attribute(ExposedToScripts{})
            .Field("Brightness", &Lamp::Brightness)
            .Field("Secret", &Lamp::Secret, NonPublic{})
            .Method("Dim", &Lamp::Dim, DefaultArguments{{Value(1)}})
            .Method("Break", &Lamp::Break);
    }
};

struct LuaScripts : ::testing::Test
{
    // Members are initialised before this body runs, so Game and Script both exist already when
    // the classes are registered.
    LuaScripts() { Game.Get<LuaRuntime>().RegisterExposedClasses(Game.Types()); }

    // The value passes through the global "result", which each call overwrites. A failure while
    // running the code or while converting the value leaves here as an exception, and the refusal
    // tests rely on that.
    Value Evaluate(const std::string& expression)
    {
        Script->Run("result = " + expression);
        return Script->GetGlobal("result");
    }

    /// Runs the statements as a function, and tells how often it was paused; -1 when it has not ended in 5,000 turns.
    int CountPauses(const std::string& body)
    {
        // The body is placed on the function's own line, so a Lua comment in it would swallow the
        // closing "end".
        Script->Run("function main() " + body + " end");
        LuaCoroutine call(Script, "main");
        for (int pauses = 0; pauses < 5000; ++pauses)
        {
            // Only turns that did not end are counted: a function that ends in its first turn
            // gives 0.
            if (call.Resume() == ScriptProgress::Ended)
                return pauses;
        }
        return -1;
    }

    // Game must be declared before Script, which is built from it and has to be destroyed first.
    Testing::TestWorld Game{{.Types = [](TypeRegistry& types) { types.Add<Lamp>(); }}};
    std::shared_ptr<LuaScript> Script = std::make_shared<LuaScript>(Game);
};

TEST_F(LuaScripts, ValuesKeepTheirShapeOnTheWayOutAndBackIn)
{
    using Dictionary = OrderedMap<std::string, std::string>;
    EXPECT_EQ(Evaluate("{b = 'y', a = 'x'}").As<Dictionary>(), (Dictionary{{"a", "x"}, {"b", "y"}}));
    EXPECT_TRUE(Evaluate("{}").Is<Dictionary>());
    // The doubled backslash leaves the escape to Lua. The length of 3 is needed on the C++ side,
    // as a plain literal would stop at the zero byte.
    EXPECT_EQ(Evaluate("'a\\0b'").As<std::string>(), std::string("a\0b", 3));
    EXPECT_EQ(Evaluate("1 << 40").As<std::int64_t>(), std::int64_t{1} << 40);
    EXPECT_TRUE(Evaluate("nil").IsEmpty());
    // A table with a gap is no list: keys 1 and 3 become the text keys of a JSON object.
    EXPECT_EQ(WriteJson(Evaluate("{[1] = 'a', [3] = 'c'}").ToJson()), R"({"1":"a","3":"c"})");

    // Makes the full round trip: out of Lua, back in as a global, then out again, with the nested
    // list and its mixed element types intact.
    Script->SetGlobal("copy", Evaluate("{list = {1, 2.5, true}, name = 'n'}"));
    EXPECT_EQ(WriteJson(Evaluate("copy").ToJson()), R"({"list":[1,2.5,true],"name":"n"})");
}

TEST_F(LuaScripts, ValuesThatCannotLeaveAreRefused)
{
    // Each of the 60 rounds puts the last table into a new one twice. That is only 61 small tables
    // in Lua, but a copy that unfolds them would need 2^60 leaves, so a check for cycles alone
    // would not stop it.
    Script->Run("loop = {} loop.next = loop  wide = {1} for i = 1, 60 do wide = {wide, wide} end");
    for (const auto& [expression, reason] : {std::pair{"loop", "holds itself"},
                                             {"wide", "too large"},
                                             {"{print}", "A function cannot leave"},
                                             {"{[{}] = 1}", "A table cannot be a key"}})
        EXPECT_THAT([&] { Evaluate(expression); }, ThrowsMessage<ScriptException>(HasSubstr(reason)));
}

TEST_F(LuaScripts, ExposedObjectsAreBoundFromTheirTables)
{
    const Ref<Lamp> lamp = Game.Spawn<Lamp>();
    Script->SetGlobal("lamp", lamp);
    // Goes from 20 to 14 with Dim(2, 3) and to 10 with dim(4). Names match whatever the case of
    // their first letter, dot and colon calls both work, and the spare argument is dropped. The
    // global dim keeps the bound method for the check after the lamp is destroyed.
    Script->Run("lamp.brightness = 20; lamp.Dim(2, 3, 'spare'); lamp:dim(4); dim = lamp.Dim");
    EXPECT_EQ(lamp->Brightness, 10);
    EXPECT_EQ(Evaluate("lamp.Brightness").As<std::int64_t>(), 10);
    EXPECT_EQ(Evaluate("lamp").As<Ref<Lamp>>(), lamp);

    // A C++ exception from Break arrives with the script position in front. Even a finaliser
    // called by hand with a number must end as a script error.
    for (const auto& [code, reason] : {std::pair{"return lamp.Secret", "Lamp has no member 'Secret'"},
                                       {"lamp.Break()", "script:1: the bulb is stuck"},
                                       {"lamp.Dim('much')", "much"},
                                       {"getmetatable(lamp).__gc(1)", "boolean"}})
        EXPECT_THAT([&] { Script->Run(code); }, ThrowsMessage<ScriptException>(HasSubstr(reason)));
    // pcall also returns the message, but the assignment in Evaluate keeps just the first value.
    EXPECT_EQ(Evaluate("pcall(lamp.Break)").As<bool>(), false);

    // The global dim outlives the lamp, so calling it must report the destroyed object instead of
    // touching it.
    lamp->DestroyImmediate();
    Game.RunFrames();
    EXPECT_THAT([&] { Script->Run("dim(1)"); }, ThrowsMessage<ScriptException>(HasSubstr("destroyed")));
}

TEST_F(LuaScripts, AFunctionIsPausedEveryTenInstructionsEvenInsideAProtectedCall)
{
    // An empty counting loop takes one instruction a round.
    EXPECT_NEAR(CountPauses("for i = 1, 1000 do end"), 100, 1);
    // Here -1 is the success: the endless loop was still being paused after 5,000 turns, and the
    // protected call neither ended it nor blocked the pauses.
    EXPECT_EQ(CountPauses("pcall(function() while true do end end)"), -1);
    EXPECT_EQ(CountPauses("xpcall(function() while true do end end, print)"), -1);
}

TEST_F(LuaScripts, PausesDisturbNeitherLibrariesNorTheScriptsOwnCoroutines)
{
    // Lua cannot yield out of a callback that table.sort or gsub has called, so a pause that falls
    // due there must not break the call. The script's own coroutine must hand over 'own' and not
    // one of these pauses.
    EXPECT_GT(CountPauses(R"(
        local list = {}
        for i = 1, 50 do list[i] = i end
        table.sort(list, function(a, b) for i = 1, 30 do end return a > b end)
        local text = ('abc'):gsub('.', function(c) for i = 1, 30 do end return c:upper() end)
        local next = coroutine.wrap(function() for i = 1, 30 do end coroutine.yield('own') end)
        local _, handled = xpcall(function(m) for i = 1, 30 do end error(m, 0) end, string.upper, 'caught')
        outcome = list[1] .. text .. next() .. handled)"),
              0);
    // Sorting downwards puts 50 first, gsub gives ABC, the wrapped coroutine yields own, and
    // string.upper as the handler turns 'caught' into CAUGHT. Since outcome is a global, it can be
    // read after the coroutine has ended.
    EXPECT_EQ(Evaluate("outcome").ToString(), "50ABCownCAUGHT");
}

TEST_F(LuaScripts, ALoopThatCannotBePausedIsEnded)
{
    Script->Run("function spin() while true do end end");
    const auto overrun = ThrowsMessage<ScriptException>(HasSubstr("ran too long"));
    // These bodies spin where the outer coroutine cannot be paused: in a comparator, an inner
    // coroutine or an error handler. The outer loops with pcall or resume would catch an ordinary
    // error and start again, so the overrun has to get past them.
    for (const char* body : {"table.sort({3, 2, 1}, spin)", "coroutine.wrap(spin)()",
                             "while true do coroutine.resume(coroutine.create(spin)) end",
                             "while true do pcall(table.sort, {3, 2, 1}, spin) end", "xpcall(error, spin)"})
        EXPECT_THAT([&] { CountPauses(body); }, overrun) << body;
    // Run has no coroutine to pause, so the limit must work there too. With __close = spin a
    // second endless loop starts while the first error unwinds, and that one has to be ended as
    // well.
    for (const char* chunk :
         {"spin()", "while true do pcall(spin) end", "while true do xpcall(spin, spin) end",
          "local x <close> = setmetatable({}, {__close = spin}) spin()",
          "coroutine.wrap(function() local x <close> = setmetatable({}, {__close = spin}) spin() end)()"})
        EXPECT_THAT([&] { Script->Run(chunk); }, overrun) << chunk;

    // The same script still pauses normally, so an overrun leaves no spent budget behind.
    EXPECT_NEAR(CountPauses("for i = 1, 1000 do end"), 100, 1);
}

TEST_F(LuaScripts, NothingAScriptDoesEndsTheApplication)
{
    // The doubling string meets the memory limit within a few dozen rounds. The "1 +" keeps f()
    // from being a tail call, so the stack really grows until it overflows.
    for (const auto& [code, reason] : {std::pair{"os.exit(1)", "nil value"},
                                       {"io.read()", "nil value"},
                                       {"debug.sethook()", "nil value"},
                                       {"setmetatable({}, {__gc = print})", "finalisers"},
                                       {"assert(load(string.dump(function() end), 'f', 'b'))", "binary chunk"},
                                       {"local s = 'x' while true do s = s .. s end", "not enough memory"},
                                       {"local function f() return 1 + f() end f()", ""},
                                       {"error({})", "raised a table"},
                                       {"this is not Lua", "script:1:"}})
        EXPECT_THAT([&] { Script->Run(code); }, ThrowsMessage<ScriptException>(HasSubstr(reason))) << code;
    // Loading source text remains allowed, with an environment of its own (x = 3) or without one:
    // 3 + 4 = 7.
    EXPECT_EQ(Evaluate("load('return x', 'f', 't', {x = 3})() + load('return 4')()").As<std::int64_t>(), 7);
}

} // namespace
} // namespace Quor
