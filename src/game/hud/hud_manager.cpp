#include "game/hud/hud_manager.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/gui/gui_manager.hpp"
#include "kits/tools/camera_rig.hpp"

#include <algorithm>

namespace Verdalis
{

void HUDManager::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    const Ref<GUIManager> gui = GUIManager::Instance(GetWorld());
    if (!gui || gui->HealthBars.empty())
        return;
    playerHealthBar = gui->HealthBars.front();
    playerHealthBarRect = playerHealthBar->GetComponent<Vessa::RectTransform>();
    playerHealthBarRect->SetLocalScale(INITIAL_HEALTH_BAR_SCALE);
}

float HUDManager::CoveredShare() const
{
    const float screenHeight = GetWorld().ScreenSize().y;
    float lowest = screenHeight;
    for (const Ref<Vessa::RectTransform>& cover : Covers)
        if (cover && cover->GetObject().ActiveInHierarchy())
            lowest = std::min(lowest, cover->WorldCorners()[0].y);
    return screenHeight > 0 ? Clamp01(1 - lowest / screenHeight) : 0;
}

float HUDManager::CoveredShareBelow() const
{
    const float screenHeight = GetWorld().ScreenSize().y;
    float highest = 0;
    for (const Ref<Vessa::RectTransform>& cover : CoversBelow)
        if (cover && cover->GetObject().ActiveInHierarchy())
            highest = std::max(highest, cover->WorldCorners()[2].y);
    return screenHeight > 0 ? Clamp01(highest / screenHeight) : 0;
}

void HUDManager::OnLateTick()
{
    // The rig steers after this, within the same frame.
    if (const Ref<CameraRig> rig = CameraRig::Instance(GetWorld()))
    {
        rig->CoveredAbove = CoveredShare();
        rig->CoveredBelow = CoveredShareBelow();
    }
}

void HUDManager::UpdatePlayerMaxHP(const Health& health)
{
    if (!playerHealthBar)
        return;
    playerHealthBarRect->SetLocalScale(playerHealthBarRect->LocalScale() + HEALTH_BAR_INCREASE_PER_LEVEL);
    playerHealthBarRect->ForceLayout();
    playerHealthBar->SetBar(static_cast<float>(health.CurrentHealth), 0, static_cast<float>(health.MaximumHealth));
}

void HUDManager::Describe(Type<HUDManager>& type)
{
    type.Base<CoreBaseBehaviour>().Field("Covers", &HUDManager::Covers).Field("CoversBelow", &HUDManager::CoversBelow);
}

} // namespace Verdalis
