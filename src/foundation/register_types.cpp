/*
 * Adds the library's classes to the registry that the caller passes in; each further class needs
 * its own line here.
 */
#include "foundation/register_types.hpp"

#include "engine/types/type.hpp"
#include "engine/types/type_registry.hpp"
#include "foundation/random/random_generator.hpp"
#include "foundation/scene/dont_destroy_on_load_accessor.hpp"

namespace Quor
{

void RegisterFoundationTypes(Vessa::TypeRegistry& types)
{
    types.Add<RandomGenerator>();

    types.Add<DontDestroyOnLoadAccessor>();
}

} // namespace Quor
