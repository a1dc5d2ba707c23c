// The life of an animal beside its nest, which is its parent: it rests, strolls, eats, hops and naps by chance. One
// that finds itself above the ground hops down first.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Verdalis
{

class CharacterAnimation;

class AnimalWander : public Component
{
public:
    /// Units a second.
    float Speed = 0.8f;

    void OnCreate() override;
    void OnActivate() override;

    static void Describe(Type<AnimalWander>& type);

private:
    Routine Live();
    Routine StrollTo(float x);

    Ref<CharacterAnimation> animation;
};

} // namespace Verdalis
