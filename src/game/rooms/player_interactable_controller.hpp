// On the player: hands a press of the interact button to the interactable thing that the player came to last.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class BaseInteractable;

class PlayerInteractableController : public CoreBaseBehaviour
{
public:
    void InteractDown();
    void ResetTrackedInteractable() { interactable = nullptr; }

    void OnTick() override;
    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

private:
    Ref<BaseInteractable> interactable;
};

} // namespace Verdalis
