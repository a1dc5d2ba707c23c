// The collector drone that hovers over the player, and lights up the area that it sweeps.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kits/tools/feedback.hpp"

namespace Vessa
{
class SpriteRenderer;
}

namespace Verdalis
{

class DroneController : public CoreBaseBehaviour
{
public:
    static constexpr Color ACTIVE_COLOR{0, 0.854f, 1, 0.35f};
    static constexpr Color INACTIVE_COLOR{0, 0, 0, 0};

    Feedback Swept;

    /// The area takes that many seconds to light up, and as many to fade.
    void PlayCollectAnimation(float collectTime);

    void OnCreate() override;

    static void Describe(Type<DroneController>& type);

private:
    Ref<SpriteRenderer> collectAreaRenderer;
};

} // namespace Verdalis
