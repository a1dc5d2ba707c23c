#include "kernel/startup/sockets.hpp"

#include "kernel/injection/injection_attributes.hpp"
#include "kernel/reflection/reflection_utils.hpp"

namespace Quor
{

// The injection graph shows these two under the names of the services that they stand for.

void Describe(Type<ILocalizationService>& type)
{
    type.Named("LocalizationService").Attribute(SocketAttribute{});
}

void Describe(Type<IAutomationManager>& type)
{
    type.Named("AutomationManager").Attribute(SocketAttribute{});
}

const TypeInfo* FindImplementation(const TypeInfo& socket)
{
    auto found = Utils::ReflectionUtils::GetTypes([&socket](const TypeInfo& type)
                                                  { return type != socket && type.IsA(socket) && !type.IsAbstract(); });
    return found.empty() ? nullptr : found.front();
}

} // namespace Quor
