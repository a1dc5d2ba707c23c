#include "data/elements/element_contracts.hpp"

namespace Quor::Persistence
{

void BaseElementComponentContract::Describe(Type<BaseElementComponentContract>& type)
{
    type.Field("Id", &BaseElementComponentContract::Id).Field("Parameters", &BaseElementComponentContract::Parameters);
}

void BaseElementPersistenceContract::Describe(Type<BaseElementPersistenceContract>& type)
{
    type.Field("Guid", &BaseElementPersistenceContract::Guid)
        .Field("Name", &BaseElementPersistenceContract::Name)
        .Field("Transform", &BaseElementPersistenceContract::Transform)
        .Field("Components", &BaseElementPersistenceContract::Components);
}

} // namespace Quor::Persistence
