// Fades the canvas group on its object in whenever that is activated, also while the game stands still.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Verdalis
{

class PanelEntrance : public Component
{
public:
    /// Optional: it pops up meanwhile.
    Ref<Transform> Card;
    /// In seconds.
    float Delay = 0;

    void OnActivate() override;

    static void Describe(Type<PanelEntrance>& type);
};

} // namespace Verdalis
