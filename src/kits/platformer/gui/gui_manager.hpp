// Keeps the level's widgets in step with the game: health bars, the pause screen, and the fade around a respawn.
// Every one of them is optional.
#pragma once

#include "kits/tools/progress_bar.hpp"
#include "kits/tools/singleton.hpp"

namespace Vessa
{
class CanvasGroup;
}

namespace Kits
{

class GUIManager : public Component, public Singleton<GUIManager>
{
public:
    /// One for each player, in their order.
    std::vector<Ref<ProgressBar>> HealthBars;
    /// Its buttons, and the HUD's, call the game manager's Pause and Unpause.
    Ref<SceneObject> PauseScreen;
    /// Covers the screen; it hides the cut from where the player died to the checkpoint.
    Ref<CanvasGroup> Curtain;

    void OnCreate() override;
    void OnBegin() override;
    void OnTick() override;

    static void Describe(Type<GUIManager>& type);

private:
    void ShowPause(bool paused);
    void ShowHealth(void (ProgressBar::*show)(float, float, float));
    void CloseCurtain();
    void OpenCurtain();
};

} // namespace Kits
