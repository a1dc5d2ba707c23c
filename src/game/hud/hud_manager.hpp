// Sizes the player's health bar, which grows longer with each level of maximum health, and tells the camera how deep a
// band of the screen's top the HUD covers, so that it frames the play below it.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Kits
{
class CameraRig;
class Health;
class ProgressBar;
} // namespace Kits

namespace Verdalis
{

class HUDManager : public CoreBaseBehaviour
{
public:
    static constexpr Vector3 INITIAL_HEALTH_BAR_SCALE{0.015f, 0.08f, 0.015f};
    static constexpr Vector3 HEALTH_BAR_INCREASE_PER_LEVEL{0.0025f, 0, 0.0025f};

    /// Once for every level gained.
    void UpdatePlayerMaxHP(const Health& health);

    /// What stays over the top of the play: the lowest of them sets the band.
    std::vector<Ref<Vessa::RectTransform>> Covers;

    /// Of the screen's height.
    float CoveredShare() const;

    void OnCreate() override;
    void OnLateTick() override;

    static void Describe(Type<HUDManager>& type);

private:
    Ref<ProgressBar> playerHealthBar;
    Ref<Vessa::RectTransform> playerHealthBarRect;
};

} // namespace Verdalis
