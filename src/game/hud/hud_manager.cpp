#include "game/hud/hud_manager.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/camera.hpp"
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

// Only the one corner that counts is placed on the screen. The shares are of the part that shows the world, which a
// window taller than wide has between bars, where the HUD may lie clear of it.
float HUDManager::CoveredShare() const
{
    const Rect shown = Camera::ScreenArea(GetWorld());
    float lowest = shown.Max().y;
    for (const Ref<Vessa::RectTransform>& cover : Covers)
        if (cover && cover->GetObject().ActiveInHierarchy())
            lowest = std::min(lowest, cover->TransformPoint(cover->GetRect().Min()).y);
    return shown.height > 0 ? Clamp01((shown.Max().y - lowest) / shown.height) : 0;
}

float HUDManager::CoveredShareBelow() const
{
    const Rect shown = Camera::ScreenArea(GetWorld());
    float highest = shown.y;
    for (const Ref<Vessa::RectTransform>& cover : CoversBelow)
        if (cover && cover->GetObject().ActiveInHierarchy())
            highest = std::max(highest, cover->TransformPoint(cover->GetRect().Max()).y);
    return shown.height > 0 ? Clamp01((highest - shown.y) / shown.height) : 0;
}

std::vector<Rect> HUDManager::CoveredBelowBoxes() const
{
    const Vector2 screen = GetWorld().ScreenSize();
    std::vector<Rect> boxes;
    if (screen.x <= 0 || screen.y <= 0)
        return boxes;
    for (const Ref<Vessa::RectTransform>& cover : CoversBelow)
        if (cover && cover->GetObject().ActiveInHierarchy())
        {
            const Vector3 low = cover->TransformPoint(cover->GetRect().Min());
            const Vector3 high = cover->TransformPoint(cover->GetRect().Max());
            boxes.push_back(
                Rect::FromCorners({low.x / screen.x, low.y / screen.y}, {high.x / screen.x, high.y / screen.y}));
        }
    return boxes;
}

std::uint64_t HUDManager::ShownCovers() const
{
    std::uint64_t shown = 0;
    std::uint64_t bit = 1;
    for (const auto* covers : {&Covers, &CoversBelow})
    {
        for (const Ref<Vessa::RectTransform>& cover : *covers)
        {
            if (cover && cover->GetObject().ActiveInHierarchy())
                shown |= bit;
            bit <<= 1;
        }
    }
    return shown;
}

void HUDManager::OnLateTick()
{
    // The rig steers after this, within the same frame.
    const Ref<CameraRig> rig = CameraRig::Instance(GetWorld());
    if (!rig)
        return;
    // Placing a cover on the screen walks up the HUD's hierarchy, so the bands are measured again only when the
    // screen's size or the covers that show change, and a few times a second for a layout's animation, which moves a
    // cover without either.
    const Vector2 screen = GetWorld().ScreenSize();
    const std::uint64_t shown = ShownCovers();
    const double now = GetClock().RealTime();
    if (screen != measuredScreen || shown != measuredShown || now - measuredAt >= REMEASURE_SECONDS)
    {
        coveredAbove = CoveredShare();
        coveredBelow = CoveredShareBelow();
        coveredBelowBoxes = CoveredBelowBoxes();
        measuredScreen = screen;
        measuredShown = shown;
        measuredAt = now;
    }
    rig->CoveredAbove = coveredAbove;
    rig->CoveredBelow = coveredBelow;
    if (rig->CoversBelow != coveredBelowBoxes)
        rig->CoversBelow = coveredBelowBoxes;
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
