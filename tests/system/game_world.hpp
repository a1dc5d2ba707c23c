// The whole application on its shipped content, without a window, stepped by hand and played through input events.
#pragma once

#include "app/modules.hpp"
#include "engine/storage/preferences.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "tests/support/test_input.hpp"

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
        RunFor(MenuSeconds);
    }

    [[nodiscard]] bool RunUntilScene(std::string_view name, double seconds = 2)
    {
        return RunUntil([&] { return SceneName() == name; }, seconds);
    }

    /// From loading the menu scene until its presentation and its fades are over.
    static constexpr double MenuSeconds = 2.2;
};

} // namespace Testing
