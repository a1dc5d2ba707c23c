// On the player: remembers the nest at which the player stands, for an egg that is used there.
#pragma once

#include "game/animals/animal_type.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class AnimalNest;

class PlayerAnimalInteractController : public CoreBaseBehaviour
{
public:
    /// Tells whether a nest took the animal.
    bool TryPlacingAnimal(AnimalType species);
    bool IsAtNestOf(AnimalType species) const;

    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

private:
    Ref<AnimalNest> animalNest;
};

} // namespace Verdalis
