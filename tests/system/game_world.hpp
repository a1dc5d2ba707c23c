// The whole application on its shipped content, without a window, stepped by hand and played through input events.
#pragma once

#include "app/modules.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/storage/preferences.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "tests/support/test_input.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/styles/style_manager.hpp"

#include <gtest/gtest.h>

namespace Testing
{

/// No scene is loaded yet, and the web server does not listen. To start the game again on the same save, give a second
/// one the first one's `Saves` folder through `adjust`.
class GameWorld : public KernelWorld
{
public:
    explicit GameWorld(std::function<void(Vessa::WorldOptions&)> adjust = {})
        : KernelWorld(
              {.Types = Verdalis::RegisterModules, .Boots = false, .ShippedContent = true, .Adjust = std::move(adjust)})
    {
    }

    TestInput Player{*this};

    const std::string& SceneName() const { return Scenes().Active().Name(); }

    /// The active object of that name; throws when there is none.
    Vessa::SceneObject& Named(std::string_view name) const
    {
        if (Vessa::SceneObject* object = Scenes().Find(name))
            return *object;
        throw Vessa::InvalidOperationException("Nothing active is called \"" + std::string(name) + "\"");
    }

    /// Starts as the executable does, and runs until the main menu stands still.
    void StartInMenu()
    {
        Scenes().LoadNow("MainMenuScene");
        EXPECT_TRUE(RunUntilStyled()) << "The menu's style rules never arrived";
        RunFor(MenuSeconds);
    }

    /// Steps frames until the active scene's screen manager has installed its style rules. They are read on other
    /// threads, so each frame first lets those finish. Tells whether they came.
    [[nodiscard]] bool RunUntilStyled()
    {
        return RunUntil(
            [this]
            {
                Threads().WaitUntilIdle();
                const auto manager = Scenes().FindComponent<Quor::ScreenManager>();
                return manager && manager->Styles && manager->Styles->HasInstalledRules();
            });
    }

    [[nodiscard]] bool RunUntilScene(std::string_view name, double seconds = 2)
    {
        return RunUntil([&] { return SceneName() == name; }, seconds);
    }

    /// From loading the menu scene until its presentation and its fades are over.
    static constexpr double MenuSeconds = 2.2;
};

} // namespace Testing
