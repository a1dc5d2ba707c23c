// Shows only the controls that the player can use: key caps unless the screen is being touched, and the button that
// shoots once there is a gun.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Verdalis
{

class ControlHints : public Component
{
public:
    std::vector<Ref<SceneObject>> KeyCaps;
    Ref<SceneObject> ShootButton;

    void OnLateTick() override;

    static void Describe(Type<ControlHints>& type);

private:
    bool CanShoot() const;
};

} // namespace Verdalis
