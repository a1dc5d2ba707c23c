// The base of what steers a character: the player's buttons, or a monster's habits.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/platformer/movement/movement.hpp"

#include <optional>

namespace Kits
{

class Character;

struct CharacterIntent
{
    MovementInput Movement;
    bool Shoot = false;
};

class CharacterBrain : public Component
{
public:
    /// Asked once in each fixed step.
    virtual CharacterIntent Think(const Character& character) = 0;

    /// Told by the monster's own DamageOnTouch that it has just hurt whoever has that body. From then on it keeps
    /// clear of him for as long as he stays about where he came to rest, so that one who stands still is hurt once,
    /// and not again each time its round brings it back.
    void Struck(Ref<Collider2D> hurt);

protected:
    /// Units: how near the one it has hurt it still comes.
    static constexpr float KeepOutMargin = 0.6f;

    /// Around the one it has hurt, while it still keeps clear of him: what its body must not enter.
    std::optional<Rect> KeepOut();
    /// 1 or -1: the way from him, as seen from that box.
    float AwayFromVictim(const Rect& box) const;

private:
    Ref<Collider2D> victim;
    /// Where he came to rest after the hit; empty while the knock-back still carries him.
    std::optional<Vector2> restedAt;
};

} // namespace Kits
