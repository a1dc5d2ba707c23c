// A shot that flies level until it meets a target or a wall, leaves the player's room, or has come its whole range.
#pragma once

#include "engine/core/layers.hpp"
#include "kits/tools/feedback.hpp"

namespace Kits
{

class Projectile : public Component
{
public:
    /// Units a second, and units.
    float Speed = 13;
    float Range = 7;
    /// Half its height, against targets. Against walls only its centre counts, so it passes close over a ledge.
    float Radius = 0.2f;
    LayerMask TargetLayers = LayerMask::Of({Layers::Enemies});
    LayerMask WallLayers = LayerMask::Of({Layers::Ground});
    Feedback Burst;

    /// The direction is 1 or -1.
    void Launch(int newDirection, int newDamage);

    /// Flies that far at once, meeting whatever is on the way.
    void Advance(float distance);

    void OnFixedTick() override;

    static void Describe(Type<Projectile>& type);

private:
    bool HasLeftRoom() const;

    float direction = 1;
    int damage = 0;
    float flown = 0;
};

} // namespace Kits
