// A sign that teaches a control. It shows the keys or the touch buttons, whichever the player used last.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Verdalis
{

class ControlSign : public Component
{
public:
    Ref<SceneObject> ForKeys;
    Ref<SceneObject> ForTouch;

    void OnTick() override;

    static void Describe(Type<ControlSign>& type);
};

} // namespace Verdalis
