/*
 * Keeps a reference to one nest, set on contact and cleared on leaving, from which both queries
 * answer. Away from a nest they return false.
 */
#include "game/animals/player_animal_interact_controller.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/startup/constants.hpp"

namespace Verdalis
{

bool PlayerAnimalInteractController::TryPlacingAnimal(AnimalType species)
{
    return animalNest && animalNest->TryPlacingAnimal(species);
}

bool PlayerAnimalInteractController::IsAtNestOf(AnimalType species) const
{
    // The reference is tested first, so the nest's data is read only while there is a nest.
    return animalNest && animalNest->NestData.SupportedAnimalType == species;
}

void PlayerAnimalInteractController::OnContactEnter(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::NEST))
        animalNest = other.GetComponent<AnimalNest>();
}

void PlayerAnimalInteractController::OnContactExit(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::NEST))
        animalNest = nullptr;
}

} // namespace Verdalis
