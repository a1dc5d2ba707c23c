// The declarations by which a class asks the kernel for services and components, and says how it is itself supplied.
#pragma once

#include "foundation/quor.hpp"

#include <string>

namespace Quor
{

/// On a member: a shared_ptr receives a service, a Ref a scene component, a vector of Refs every active one.
struct InjectAttribute
{
    /// The scene object to take the component from; empty for any.
    std::string ObjectName;
};

enum class InjectableInstanceType
{
    Single,
    /// Every member gets a new one.
    Transient,
};

/// On a class that the injector supplies.
struct InjectableAttribute
{
    InjectableInstanceType InstanceType = InjectableInstanceType::Single;
    /// Of the scene object made for a component; empty for the name of the class.
    std::string Name;
};

/// On a class: describes it as a service, for tools. The kernel does not read it.
struct ServiceAttribute
{
    bool Lazy = true;
    bool FromScene = false;
    const TypeInfo* Configuration = nullptr;
};

/// On a Ref member: it receives a new component on its owner's own object.
struct AddComponentAttribute
{
};

/// On an interface whose class lives in a layer above: the injector supplies the first registered class that
/// implements it, and leaves the member empty, without complaint, when there is none.
struct SocketAttribute
{
};

} // namespace Quor
