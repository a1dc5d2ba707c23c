// Sizes the player's health bar, which grows longer with each level of maximum health, and tells the camera how deep a
// band of the screen's top and bottom the HUD covers, so that it frames the play between them.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <cstdint>
#include <optional>

namespace Kits
{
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
    /// Seconds of real time after which the bands over the play are measured again, though nothing says they moved.
    static constexpr double REMEASURE_SECONDS = 0.25;

    /// Once for every level gained.
    void UpdatePlayerMaxHP(const Health& health);

    /// What lies over the top of the play, and what over its bottom while it shows: the one that reaches farthest into
    /// the screen sets each band.
    std::vector<Ref<Vessa::RectTransform>> Covers;
    std::vector<Ref<Vessa::RectTransform>> CoversBelow;

    /// Of the screen's height.
    float CoveredShare() const;
    float CoveredShareBelow() const;
    /// What each of those below that shows takes of the screen, in shares of its width and height.
    std::vector<Rect> CoveredBelowBoxes() const;

    void OnCreate() override;
    void OnLateTick() override;

    static void Describe(Type<HUDManager>& type);

private:
    /// One bit for each cover that shows, in the order of the two lists.
    std::uint64_t ShownCovers() const;

    Ref<ProgressBar> playerHealthBar;
    Ref<Vessa::RectTransform> playerHealthBarRect;

    // The bands as last measured, and what for.
    float coveredAbove = 0;
    float coveredBelow = 0;
    std::vector<Rect> coveredBelowBoxes;
    std::optional<Vector2> measuredScreen;
    std::uint64_t measuredShown = 0;
    double measuredAt = 0;
};

} // namespace Verdalis
