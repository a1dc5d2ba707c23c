/*
 * Registers the species under their own names, which differ from the template names in places: Cat
 * is loaded as "Persian2".
 */
#include "game/animals/animal_type.hpp"

#include "engine/engine.hpp"

namespace Verdalis
{

void Describe(Type<AnimalType>& type)
{
    type.Enumerator("Alpaca", AnimalType::Alpaca)
        .Enumerator("Boar", AnimalType::Boar)
        .Enumerator("Bull", AnimalType::Bull)
        .Enumerator("Bunny", AnimalType::Bunny)
        .Enumerator("Duck", AnimalType::Duck)
        .Enumerator("Goat", AnimalType::Goat)
        .Enumerator("Guineapig", AnimalType::Guineapig)
        .Enumerator("Cat", AnimalType::Cat);
}

} // namespace Verdalis
