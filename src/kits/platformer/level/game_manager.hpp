// Keeps the lives and the points, and pauses the game: by key, on request and when the application loses the focus.
// It is created before ordinary components.
#pragma once

#include "kits/tools/feedback.hpp"
#include "kits/tools/singleton.hpp"

namespace Kits
{

class GameManager : public Component, public Singleton<GameManager>
{
public:
    /// 0 for a game without lives.
    int MaximumLives = 0;
    /// The maximum, from its creation.
    int CurrentLives = 0;
    int Points = 0;
    /// Loaded when the last life is lost; with none, the game goes on.
    std::string GameOverScene;
    Feedback PauseToggled;

    /// One fewer, down to 0.
    virtual void LoseLife();
    /// Back to the maximum.
    virtual void FillLives();

    /// Removes all that the kits have saved, inventories included. It may be called before this is created.
    virtual void ResetAllSaves();

    bool IsPaused() const { return paused; }
    void Pause();
    void Unpause();

    void OnCreate() override;
    void OnTick() override;

    static void Describe(Type<GameManager>& type);

private:
    bool paused = false;
};

} // namespace Kits
