// The records in which a persistent element and its components are stored.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/types/type.hpp"
#include "foundation/scene/transform_contract.hpp"

namespace Quor::Persistence
{

struct BaseElementComponentContract
{
    /// Of the component that the state belongs to.
    std::string Id;
    OrderedMap<std::string, Value> Parameters;

    static void Describe(Type<BaseElementComponentContract>& type);
};

struct BaseElementPersistenceContract
{
    std::string Guid;
    std::string Name;
    /// None when the element was stored without its pose.
    std::optional<TransformContract> Transform;
    /// None unless the element was stored with its components.
    std::optional<std::vector<BaseElementComponentContract>> Components;

    static void Describe(Type<BaseElementPersistenceContract>& type);
};

} // namespace Quor::Persistence
