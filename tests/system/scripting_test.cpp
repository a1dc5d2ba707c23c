/*
 * Runs a Lua script inside a started game, from generated wrappers to a panel on the screen. The
 * wrappers and the script are written into the game's content folder before the scripting manager
 * is spawned, and the engine proxy is set as a global before any script is loaded.
 */
#include "engine/storage/resources.hpp"
#include "game/menus/ui_settings_panel.hpp"
#include "kernel/commands/command_manager.hpp"
#include "remote/scripting/core_engine_proxy.hpp"
#include "remote/scripting/lua_wrapper_generator.hpp"
#include "remote/scripting/scripting_manager.hpp"
#include "tests/system/game_world.hpp"
#include "ui/screens/screen_manager.hpp"

#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

TEST(ScriptedGame, AScriptOpensTheSettingsThroughWrappersOfTheLiveRegistry)
{
    Testing::GameWorld world;
    world.StartInMenu();
    GenerateLuaWrappers(*world.Engine().CommandManager,
                        {.OutputFolder = world.Content / "resources/Scripts/Generated"});
    world.AddFile("resources/Scripts/settings_tour.lua", R"(
        require 'ui'

        function main()
            ui.flow_panel_open({id = 'UISettingsPanel'})
            wait(2)
            ui.flow_panel_open({id = 'UISettingsPanel'})
        end)");

    const Ref<ScriptingManager> scripting = world.Spawn<ScriptingManager>();
    scripting->GlobalSetupAction = [](LuaScript& script)
    { script.SetGlobal("engine", std::make_shared<CoreEngineProxy>()); };
    // Loaded one by one, so that a script that throws is named and the rest are still tried.
    for (const auto& [name, code] : *scripting->Scripts())
        EXPECT_NO_THROW(scripting->LoadModule(name)) << name;

    ScreenManager& screens = world.The<ScreenManager>();
    ASSERT_FALSE(screens.IsPanelOpen<UISettingsPanel>());
    ASSERT_TRUE(scripting->ExecuteFileScript("settings_tour", "main"));
    world.RunFor(1);
    EXPECT_TRUE(screens.IsPanelOpen<UISettingsPanel>());
    EXPECT_TRUE(world.The<UISettingsPanel>().GetObject().ActiveInHierarchy());
    // The script waits two seconds between its calls. The first check comes at one second, the
    // last at three, after the second call, which is expected to close the panel.
    world.RunFor(2);
    EXPECT_FALSE(screens.IsPanelOpen<UISettingsPanel>());
}

} // namespace
} // namespace Verdalis
