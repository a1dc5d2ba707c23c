// Makes a character's picture show what it does: turns it, flashes it after a hit, and plays those of the states idle,
// run (or move), jump, double_jump, fall, land, hurt and die that its animator has.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Vessa
{
class Animator;
class Renderer;
} // namespace Vessa

namespace Kits
{

class Character;
class Health;

class CharacterFigure : public Component
{
public:
    /// On a child, drawn facing right. Left empty, it is the first animator below this object.
    Ref<Animator> Figure;

    void OnCreate() override;
    void OnTick() override;

    static void Describe(Type<CharacterFigure>& type);

private:
    void ShowStep();
    void Interrupt(std::string_view state);
    bool IsStillPlaying(std::string_view state) const;
    std::string_view LastingState() const;
    void SetHidden(bool hide);

    Ref<Character> character;
    Ref<Health> health;
    /// Seconds of flashing to come.
    float flashLeft = 0;
    std::vector<Ref<Renderer>> hidden;
};

} // namespace Kits
