/*
 * Shows the game's state in widgets by two routes. Pausing, death and respawn arrive as events and
 * switch the pause screen or fade the curtain, while health is read afresh from the level's
 * players in each tick. The curtain's two fades replace one another, so that the latest event
 * decides where it ends.
 */
#include "kits/platformer/gui/gui_manager.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/platformer/platformer_events.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

/// After the level manager, whose players it shows.
constexpr ExecutionOrder GUIManagerOrder{1100};

constexpr float CurtainSeconds = 0.35f;

} // namespace

void GUIManager::OnCreate()
{
    PlatformerEvents& events = GetWorld().Get<PlatformerEvents>();
    events.PauseChanged.Add(*this, [this](bool paused) { ShowPause(paused); });
    events.PlayerDeath.Add(*this, [this] { CloseCurtain(); });
    events.Respawn.Add(*this, [this] { OpenCurtain(); });
    // The pause screen may have been left visible in the scene, and no event has yet come to hide
    // it.
    ShowPause(false);
}

void GUIManager::OnBegin()
{
    // The first values go through SetBar and the later ones through UpdateBar; ShowHealth takes
    // the method as an argument, so both share one loop.
    ShowHealth(&ProgressBar::SetBar);
    OpenCurtain();
}

void GUIManager::OnTick()
{
    ShowHealth(&ProgressBar::UpdateBar);
}

void GUIManager::ShowPause(bool paused)
{
    if (PauseScreen)
        PauseScreen->SetActive(paused);
}

void GUIManager::ShowHealth(void (ProgressBar::*show)(float, float, float))
{
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    // Bars and players are paired by index, up to the shorter list: three bars and one player
    // touch only the first bar. A missing level manager ends the loop before its lists are read.
    for (std::size_t i = 0; level && i < std::min(HealthBars.size(), level->Players().size()); ++i)
    {
        const Ref<Character>& player = level->Players()[i];
        if (const Ref<Health> health = player ? player->GetComponent<Health>() : nullptr; health && HealthBars[i])
        {
            std::invoke(show, *HealthBars[i], static_cast<float>(health->CurrentHealth), 0.0f,
                        static_cast<float>(health->MaximumHealth));
        }
    }
}

void GUIManager::CloseCurtain()
{
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    if (!Curtain || !level)
        return;
    // An opening fade may still be running and would pull the alpha the other way.
    Tweens::Kill(*Curtain);
    // The fade is timed to end with the respawn delay: a delay of 1 second starts it after 0.65. A
    // delay shorter than the fade starts it at once.
    Tweens::Fade(*Curtain, 1, CurtainSeconds).SetDelay(std::max(level->RespawnDelay - CurtainSeconds, 0.0f));
}

void GUIManager::OpenCurtain()
{
    if (!Curtain)
        return;
    Tweens::Kill(*Curtain);
    // The curtain lets the pointer through, even while it is still dark.
    Curtain->BlocksPointer = false;
    // Set outright, because at the start of the level, or after a very short respawn delay, it may
    // not be fully dark.
    Curtain->SetAlpha(1);
    Tweens::Fade(*Curtain, 0, CurtainSeconds).SetEase(Ease::InQuad).UseRealTime();
}

void GUIManager::Describe(Type<GUIManager>& type)
{
    type.Base<Component>()
        .Attribute(GUIManagerOrder)
        .Field("HealthBars", &GUIManager::HealthBars)
        .Field("PauseScreen", &GUIManager::PauseScreen)
        .Field("Curtain", &GUIManager::Curtain);
}

} // namespace Kits
