/*
 * Runs scripts through ScriptingManager in a simulated game and checks their order, timing, errors
 * and end. The fixture supplies the core and greeting files, spawns the manager and gives scripts
 * their engine object. Start queues a one-line main function, and nothing shows until the test
 * advances the game with RunFrames or RunFor. Results are read back from the log lines or from the
 * errors the world has collected.
 */
#include "engine/storage/files.hpp"
#include "remote/scripting/core_engine_proxy.hpp"
#include "remote/scripting/lua_wrapper_generator.hpp"
#include "remote/scripting/scripting_manager.hpp"
#include "tests/remote/scripting/script_world.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace Quor
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Scripting : ::testing::Test
{
    Scripting()
    {
        Game.AddFile("resources/Scripts/Generated/core.lua", LuaWrapperGenerator::CORE_LUA_CONTENT);
        // The file opens with a UTF-8 byte order mark, which is not Lua, so loading greeting also
        // shows that it is skipped. The last escape ends because "r" is no hex digit; a first word
        // starting with a to f would be read into it. The counter reveals whether two calls share
        // an instance.
        Game.AddFile("resources/Scripts/Tours/greeting.lua",
                     "\xEF\xBB\xBFrequire 'core'; count = 0; function greet() count = count + 1; log(count) end");
        Manager = Game.Spawn<ScriptingManager>();
        // Runs for the manager's scripts, so each gets an engine proxy of its own.
        Manager->GlobalSetupAction = [](LuaScript& script)
        { script.SetGlobal("engine", std::make_shared<CoreEngineProxy>()); };
    }

    void Start(const std::string& body)
    {
        // The body must fit on one line without a Lua comment, or the closing "end" is lost. The
        // result only says that the script was accepted: a body that fails later still passes
        // here.
        EXPECT_TRUE(Manager->ExecuteScript("require 'core'; function main(...) " + body + " end", "main", {Value(1)}));
    }

    Testing::ScriptWorld Game;
    Ref<ScriptingManager> Manager;
};
using ScriptingThreads = Scripting;

TEST_F(ScriptingThreads, ScriptsStartOnTheMainThreadEachInAnInstanceOfItsOwn)
{
    // Joining at once means that the second call comes strictly after the one from the other
    // thread. Both only queue the script, which is why the log is still empty before the frames
    // run.
    std::jthread([&] { EXPECT_TRUE(Manager->ExecuteFileScript("greeting", "greet")); }).join();
    EXPECT_TRUE(Manager->ExecuteFileScript("greeting", "greet"));
    EXPECT_THAT(Game.ScriptLines(), IsEmpty());
    Game.RunFrames(5);
    // Two separate counters each reach 1; a shared instance would log 1 and 2.
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("1", "1"));
}

TEST_F(Scripting, AModulesFunctionsShareItsInstance)
{
    const std::shared_ptr<LuaScript> module = Manager->LoadModule("greeting");
    for (int call = 0; call < 2; ++call)
    {
        // The module is loaded once and its function run twice, so count carries over from the
        // first call to the second.
        Manager->StartRoutine(Manager->ExecuteFunction(module, "greet"));
        Game.RunFrames(5);
    }
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("1", "2"));
    EXPECT_EQ(Manager->LoadModule("absent"), nullptr);
}

TEST_F(Scripting, AMissingFileIsAWarning)
{
    EXPECT_FALSE(Manager->ExecuteFileScript("absent", "main"));
    EXPECT_THAT(Game.Logged(LogType::Warning),
                ElementsAre("[<color=#00FF00FF>scripting</color>]: Script file absent not found!"));
}

TEST_F(Scripting, WaitsAndYieldsSpanFramesAlsoWhileTheGameIsPaused)
{
    Game.GetClock().SetTimeScale(0);
    // The value that Start hands over does not reach main as an argument, hence the count of 0.
    // The wait begins only after the yield has been resumed, so it is not over after exactly one
    // second, but is within the next 0.2. Time scale 0 must not hold it up.
    Start("log(select('#', ...)); coroutine.yield(1); wait(1); log('later')");
    Game.RunFor(1);
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("0"));
    Game.RunFor(0.2);
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("0", "later"));
}

TEST_F(Scripting, ErrorsAndEndlessLoopsLeaveOtherScriptsRunning)
{
    // This loop stays alive through the whole run and logs no error, as it is paused again and
    // again. The scripts started after it still get their turns.
    Start("while true do end");
    Manager->ExecuteScript("function main(", "main");
    // The empty chunk itself runs; what fails is finding the function to call.
    Manager->ExecuteScript("", "absent");
    Start("require 'nowhere'");
    Start("wait(0.1); error('too late')");
    Start("wait(0.3); log('done')");
    Game.RunFor(0.5);
    // The first three fail as soon as they run, in the order of their start, and 'too late'
    // follows after its 0.1 seconds.
    EXPECT_THAT(Game.TakeErrors(), ElementsAre(HasSubstr("script:1:"), HasSubstr("no function 'absent'"),
                                               HasSubstr("no script 'nowhere'"), HasSubstr("too late")));
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("done"));
}

TEST_F(Scripting, AScriptEndsWithItsManagerEvenByItsOwnCommand)
{
    // The command destroys the object whose script is calling it at that moment, so the manager
    // must survive being torn down from inside its own routine.
    Game.Engine().RegisterCommand("test.destroy", [&] { Manager->GetObject().DestroyImmediate(); });
    Start("command('test.destroy'); wait(0.1); log('too late')");
    Game.RunFor(0.5);
    EXPECT_FALSE(Manager);
    EXPECT_THAT(Game.ScriptLines(), IsEmpty());
}

TEST_F(Scripting, CommandsRunAtOnceAndAnswerWithTheirTrigger)
{
    OrderedMap<std::string, std::string> received;
    Game.Engine().RegisterCommand(
        "test.take",
        [&](const Value& query)
        {
            // The Lua table arrives as one query value and converts to a map of strings.
            received = query.As<decltype(received)>();
            return "the result";
        },
        {}, {}, true);
    Start("log(#command('test.take', {id = 'x'})); log(command('test.absent') == nil); log(hasCommand('test.take'))");
    Game.RunFor(0.5);
    EXPECT_EQ(received.At("id"), "x");
    // The handler's text has 10 characters, so a length of 36 shows that the script receives the
    // trigger and not the result. An unknown command gives nil instead of an error.
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("36", "True", "True"));

    // Modules can still be loaded without the engine, but a command called from one must raise a
    // script error.
    Game.Engine().DestroyImmediate();
    EXPECT_THAT([&] { Manager->LoadModule("greeting")->Run("command('test.take')"); },
                ::testing::ThrowsMessage<ScriptException>(HasSubstr("no engine object")));
}

TEST_F(Scripting, WaitCommandReturnsOnceThePromiseIsKept)
{
    const Promise<Value> arrival;
    // The handler returns the same pending promise that the test resolves later, so the script's
    // wait is in the test's hands.
    Game.Engine().RegisterObjectCommand("hero.walk", [&](const Value&) { return IPromise<Value>(arrival); });
    Start("waitCommand('hero.walk', 'id'); log('there')");
    Game.RunFor(1);
    EXPECT_THAT(Game.ScriptLines(), IsEmpty());
    arrival.Resolve(Value());
    Game.RunFrames(5);
    EXPECT_THAT(Game.ScriptLines(), ElementsAre("there"));
}

TEST_F(Scripting, ReloadingReplacesTheScriptsButNotTheModules)
{
    // The file requires itself while it is being loaded. That must fail inside pcall, leaving
    // found false, and not recurse without end.
    Game.AddFile("resources/Other/extra.lua", "require 'core'; found = pcall(require, 'extra')");
    Manager->ReloadScripts("Other");
    // The greeting script is gone as it lies outside the new folder, yet extra can still require
    // core, which lies outside it too.
    EXPECT_EQ(Manager->LoadModule("greeting"), nullptr);
    EXPECT_FALSE(Manager->LoadModule("extra")->GetGlobal("found").As<bool>());

    // Scripts are known by file name without their folder, so this one clashes with
    // Tours/greeting.lua. The failed reload must leave the previous set in place, which is why
    // extra is still there.
    Game.AddFile("resources/Scripts/greeting.lua", "");
    EXPECT_THROW(Manager->ReloadScripts("Scripts"), ArgumentException);
    EXPECT_TRUE(Manager->Scripts()->Contains("extra"));
}

TEST_F(Scripting, TheExportedClassesAreALuaTable)
{
    const std::string file = Game.Saves / "types.lua";
    Manager->ExportRegisteredTypes(file);
    LuaScript script(Game);
    // The exported file is a bare table expression, so it needs an assignment in front to become a
    // chunk.
    script.Run("types = " + Files::Read(file) + "first = types['Quor.CoreEngineProxy'].methods.HasCommand[1]\n" +
               "assert(types['Quor.AutomationManager.UIProxy'].methods.IsScreenActive)");
    EXPECT_EQ(script.GetGlobal("first").ToString(), "string");

    // The path runs through an existing file, so no folder can be made there; the export logs this
    // and does not throw.
    Manager->ExportRegisteredTypes(file + "/below a file");
    EXPECT_THAT(Game.TakeErrors(), ElementsAre(HasSubstr("types.lua")));
}

} // namespace
} // namespace Quor
