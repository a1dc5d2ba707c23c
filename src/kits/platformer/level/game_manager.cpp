/*
 * The pause button, an event and the loss of focus all lead to Pause, which freezes time and
 * suspends the input manager; Unpause lifts both. The paused flag guards the pair, so that a
 * repeated request changes nothing and is not announced. Lives and points are plain counters
 * beside this.
 */
#include "kits/platformer/level/game_manager.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "kits/platformer/input/input_manager.hpp"
#include "kits/platformer/platformer_events.hpp"
#include "kits/tools/saved_data.hpp"
#include "kits/tools/time_manager.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

constexpr ExecutionOrder GameManagerOrder{-800};

} // namespace

void GameManager::OnCreate()
{
    CurrentLives = MaximumLives;

    PlatformerEvents& events = GetWorld().Get<PlatformerEvents>();
    events.Pause.Add(*this, [this] { Pause(); });
    events.Unpause.Add(*this, [this] { Unpause(); });
    events.SetPoints.Add(*this, [this](int points) { Points = points; });
    // Getting the focus back does not resume the game.
    GetWorld().Get<Input>().FocusChanged.Add(*this,
                                             [this](bool hasFocus)
                                             {
                                                 if (!hasFocus)
                                                     Pause();
                                             });
}

void GameManager::OnTick()
{
    // The input manager is deaf during a pause, and while a panel is open, which the same key closes.
    Input& keys = GetWorld().Get<Input>();
    // Tested first and apart from the pause button, so that one press cannot both end a pause and
    // begin another.
    if (paused && keys.BackWentDown())
    {
        keys.Consume(Key::Escape);
        Unpause();
    }
    else if (const auto input = InputManager::Instance(GetWorld());
             input && input->Button(InputAction::Pause).WentDown())
        Pause();
}

void GameManager::LoseLife()
{
    // From 1 it goes to 0 and stays there.
    CurrentLives = std::max(CurrentLives - 1, 0);
}

void GameManager::FillLives()
{
    CurrentLives = MaximumLives;
}

void GameManager::ResetAllSaves()
{
    SavedData::DeleteAll(GetWorld());
}

void GameManager::Pause()
{
    // Losing the focus during a pause ends here, without a second freeze.
    if (std::exchange(paused, true))
        return;
    TimeManager::Of(GetWorld()).Freeze(*this);
    if (const Ref<InputManager> input = InputManager::Instance(GetWorld()))
        input->Suspend(*this);
    PauseToggled.Play(*this);
    // Raised last, so listeners find time and input already stopped.
    GetWorld().Get<PlatformerEvents>().PauseChanged.Raise(true);
}

void GameManager::Unpause()
{
    if (!std::exchange(paused, false))
        return;
    TimeManager::Of(GetWorld()).Release(*this);
    // Gives up this holder alone: input stays suspended while another still holds it.
    if (const Ref<InputManager> input = InputManager::Instance(GetWorld()))
        input->Resume(*this);
    PauseToggled.Play(*this);
    GetWorld().Get<PlatformerEvents>().PauseChanged.Raise(false);
}

void GameManager::Describe(Type<GameManager>& type)
{
    type.Base<Component>()
        .Attribute(GameManagerOrder)
        .Field("MaximumLives", &GameManager::MaximumLives)
        .Field("GameOverScene", &GameManager::GameOverScene)
        .Field("PauseToggled", &GameManager::PauseToggled)
        .Method("Pause", &GameManager::Pause)
        .Method("Unpause", &GameManager::Unpause);
}

} // namespace Kits
