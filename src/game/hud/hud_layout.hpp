// Keeps the row of plastic blocks on the HUD's top line between what stands to its left and to its right: in the
// middle of the screen where there is room, moved aside where the health bar has grown, and made a little smaller only
// where even that is not enough. A canvas taller than wide puts the row on a line of its own instead (see
// `TallArrangement`), so there it is left alone.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <optional>

namespace Verdalis
{

class HudLayout : public CoreBaseBehaviour
{
public:
    /// Canvas units between the row and its neighbours.
    static constexpr float GAP = 16;
    /// The row shrinks no further than this to stay on the line.
    static constexpr float LEAST_SCALE = 0.85f;

    Ref<Vessa::RectTransform> Row;
    std::vector<Ref<Vessa::RectTransform>> LeftOfRow;
    std::vector<Ref<Vessa::RectTransform>> RightOfRow;

    void OnCreate() override;
    void OnLateTick() override;

    static void Describe(Type<HudLayout>& type);

private:
    /// What the row's place follows, read without placing anything on the screen, which walks up the hierarchy.
    void Sign(std::vector<float>& signature) const;

    Vector2 home;
    float homeScale = 1;
    std::vector<float> placedFor;
    std::vector<float> signature;
    int placementsDue = 0;
};

} // namespace Verdalis
