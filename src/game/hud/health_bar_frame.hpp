// The health bar grows by its scale, which would stretch its round ends. So the bar itself is only a measure, and this
// frame beside it, which holds its pictures, takes on the size that the bar has on the screen.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Vessa
{
class RectTransform;
}

namespace Verdalis
{

class HealthBarFrame : public Component
{
public:
    Ref<RectTransform> Bar;

    void OnBegin() override;
    void OnLateTick() override;

    static void Describe(Type<HealthBarFrame>& type);

private:
    Vector2 BarSize() const;
};

} // namespace Verdalis
