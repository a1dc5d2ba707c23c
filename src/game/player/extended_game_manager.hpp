// The kit's game manager, with a display that follows its count of lives.
#pragma once

#include "game/verdalis.hpp"
#include "kits/platformer/level/game_manager.hpp"

namespace Verdalis
{

class LivesStateController;

class ExtendedGameManager : public GameManager
{
public:
    void LoseLife() override;
    void FillLives() override;

    static void Describe(Type<ExtendedGameManager>& type);

private:
    LivesStateController* LivesState();

    /// Left empty, it is the scene's.
    Ref<LivesStateController> livesState;
};

} // namespace Verdalis
