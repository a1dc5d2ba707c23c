/*
 * Registers commands on a test engine, generates Lua modules from them, and checks both the exact
 * text and how the modules behave when a script requires them. Commands have to be registered
 * before Generate, which writes one module per bucket, the part of the id before the first dot.
 * Module reads a file back as text, while Run executes code against the files on disk.
 */
#include "engine/storage/files.hpp"
#include "engine/storage/resources.hpp"
#include "kernel/commands/command_manager.hpp"
#include "remote/scripting/core_engine_proxy.hpp"
#include "remote/scripting/lua_wrapper_generator.hpp"
#include "remote/scripting/scripting_manager.hpp"
#include "tests/remote/scripting/script_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct LuaWrappers : ::testing::Test
{
    void Generate() { GenerateLuaWrappers(*Host.CommandManager, {.OutputFolder = Folder}); }
    // Throws IOException when the module was not written, which one test uses to show that a
    // bucket has no file.
    std::string Module(const std::string& name) const { return Files::Read(Folder + "/" + name + ".lua"); }

    /// Runs a chunk that can require the generated modules.
    void Run(const std::string& code)
    {
        // The modules reached the disk after the world had started, so the resources are refreshed
        // before the manager is spawned and the script requires them.
        Game.GetResources().Refresh();
        Game.Spawn<ScriptingManager>();
        LuaScript script(Game);
        script.SetGlobal("engine", std::make_shared<CoreEngineProxy>());
        script.Run(code);
    }

    Testing::ScriptWorld Game;
    // Game must be declared above Host and Folder, as both are initialised from it. Folder lies
    // within the content's resources, where require can find the modules.
    CoreEngine& Host = Game.Engine();
    std::string Folder = Game.Content / "resources/Scripts/Generated";
};

TEST_F(LuaWrappers, PlainCommandsBecomeFunctionsOfTheirBucketsModule)
{
    // The bucket names the module and the remaining dots become underscores: shop.item.buy gives
    // shop.item_buy. The handler's two parameters give _p1 and _p2.
    Host.RegisterCommand(
        "shop.item.buy", [](const Value&, const Value&) { return 1; }, {}, "Buys one");
    // A bucket repeated in the id is dropped, so this becomes shop.close and not shop.shop_close.
    Host.RegisterCommand("shop.shop.close", [] {});
    // An id whose name starts with an underscore gets no function; the comparison of the whole
    // file below would show it.
    Host.RegisterCommand("shop._new", [] {});
    Generate();

    EXPECT_EQ(Module("shop"), "--\n-- This script file is auto-generated. DO NOT MODIFY!\n--\n\n"
                              "require 'core';\n\n"
                              "shop = {};\n\n"
                              "--\n-- Buys one\n--\n"
                              "function shop.item_buy(_p1,_p2)\n\treturn command('shop.item.buy',_p1,_p2);\nend\n\n"
                              "function shop.close()\n\treturn command('shop.shop.close');\nend\n\n"
                              "return shop;\n");
    EXPECT_THAT(Module("coreEngine"), HasSubstr("function coreEngine.commands_list()\n"));
    // Functions of the default module are globals, without the module's name in front.
    EXPECT_THAT(Module("default"), HasSubstr("default = {};\n\nfunction ui_flow_models()\n"));
    EXPECT_THAT(Module("core"), StartsWith("\r\n--\r\n-- This script file is auto-generated. DO NOT MODIFY!\r\n"));
    EXPECT_THROW(Module("api"), IOException) << "a command class gets no wrapper";
}

TEST_F(LuaWrappers, ObjectCommandsBecomeMethodsOfWhatGetAndNewGive)
{
    std::string walked;
    // The handler returns a promise, so the wrapper uses waitCommand; stop, which returns nothing,
    // uses command. The object's id is passed first and does not count among the numbered
    // parameters.
    Host.RegisterObjectCommand(
        "hero.walk",
        [&](const Value& id, const Value& x, const Value& y)
        {
            walked = id.ToString() + x.ToString() + y.ToString();
            return Promise<Value>::Resolved(Value());
        },
        {}, "Walks there");
    Host.RegisterObjectCommand("hero.stop", [](const Value&) {});
    // Answers true for every id, so below get returns an object and new returns nil.
    Host.RegisterCommand("hero._exists", [](const Value&) { return true; });
    Generate();

    EXPECT_THAT(Module("hero"),
                HasSubstr("function _hero_(_id)\n\n\tlocal self = {id = _id};\n\n"
                          "\t--\n-- Walks there\n--\n"
                          "\tlocal walk = function(_p1,_p2)\n"
                          "\t\treturn waitCommand('hero.walk', self.id, _p1,_p2);\n\tend\n\n"
                          "\tlocal stop = function()\n\t\treturn command('hero.stop', self.id);\n\tend\n\n"
                          "\treturn {\n\t\twalk = walk, \n\t\tstop = stop\n\t}\nend\n\n"
                          "hero = {};\n\n"
                          "function hero.get(id)\n"));
    Run("require 'hero'; hero.get('Ana').walk(1, 2); assert(hero.new('Ben') == nil)");
    // The id and both numbers arrive in order, and the numbers arrive as 1 and 2, not 1.0 and 2.0.
    EXPECT_EQ(walked, "Ana12");
}

TEST_F(LuaWrappers, AnyIdAndDescriptionGiveAModuleThatWorks)
{
    std::vector<std::string> calls;
    // Each id breaks a Lua name in its own way: a keyword, signs that names cannot hold, a leading
    // digit, and a slash in the bucket. The description's second line would raise an error on
    // require if it were not commented out too. The handler copies id, as the loop variable is
    // gone when it runs.
    for (const char* id : {"odd.end", "odd.it's-2", "odd.3d", "/tmp.x"})
        Host.RegisterCommand(
            id, [&calls, id] { calls.emplace_back(id); }, {}, "First line\r\nerror('not a comment')");
    // Passing six arguments and recording the last shows that none is lost on the way.
    Host.RegisterCommand("odd.six", [&](const Value&, const Value&, const Value&, const Value&, const Value&,
                                        const Value& last) { calls.push_back(last.ToString()); });
    Generate();

    Run("require 'odd'; odd._end(); odd.it_s_2(); odd._3d(); require('_tmp').x(); odd.six(1, 2, 3, 4, 5, 6)");
    EXPECT_THAT(calls, ElementsAre("odd.end", "odd.it's-2", "odd.3d", "/tmp.x", "6"));
}

TEST_F(LuaWrappers, AFileThatCannotBeWrittenDoesNotStopTheOthers)
{
    // A file below this path turns coreEngine.lua into a folder, so writing the module of that
    // name must fail.
    Game.AddFile("resources/Scripts/Generated/coreEngine.lua/in the way", "");
    Generate();
    // Exactly one error is logged, and Generate returns normally.
    EXPECT_THAT(Game.TakeErrors(), ElementsAre(HasSubstr("coreEngine.lua")));
    EXPECT_EQ(Module("core"), LuaWrapperGenerator::CORE_LUA_CONTENT);
}

} // namespace
} // namespace Quor
