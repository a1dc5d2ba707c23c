#include "game/rooms/player_interactable_controller.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/rooms/base_interactable.hpp"
#include "game/startup/constants.hpp"
#include "kits/platformer/input/input_manager.hpp"

namespace Verdalis
{
namespace
{

bool IsInteractable(const Collider2D& other)
{
    return other.CompareTag(Constants::Tags::INTERACTABLE) || other.CompareTag(Constants::Tags::NEST);
}

} // namespace

void PlayerInteractableController::OnTick()
{
    CoreBaseBehaviour::OnTick();
    InteractDown();
}

void PlayerInteractableController::InteractDown()
{
    if (interactable && InputManager::Instance(GetWorld())->InteractButton().WentDown())
        interactable->Interact();
}

void PlayerInteractableController::OnContactEnter(Collider2D& other)
{
    if (IsInteractable(other))
        interactable = other.GetComponent<BaseInteractable>();
}

void PlayerInteractableController::OnContactExit(Collider2D& other)
{
    if (IsInteractable(other))
        ResetTrackedInteractable();
}

} // namespace Verdalis
