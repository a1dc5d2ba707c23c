#include "data/stores/remote_store_configuration.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/resources.hpp"
#include "kernel/facade/shared_slot.hpp"

namespace Quor
{
namespace
{

using Slot = SharedSlot<const RemoteStoreConfiguration>;

} // namespace

RemoteStoreConfiguration RemoteStoreConfiguration::Current()
{
    World& world = World::Current();
    if (const auto given = world.Get<Slot>().Get())
        return *given;
    const auto packaged = world.GetResources().Load<TextAsset>(ResourcePath);
    if (!packaged)
        return {};
    try
    {
        return Deserialize<RemoteStoreConfiguration>(packaged->Text, {.Strict = true});
    }
    catch (const FormatException&)
    {
        // The reader's own message quotes the text, and so perhaps the password.
        throw ContentException(std::string(ResourcePath) + " is not a JSON object of the remote stores' settings");
    }
}

void RemoteStoreConfiguration::Use(RemoteStoreConfiguration configuration)
{
    World::Current().Get<Slot>().Set(std::make_shared<RemoteStoreConfiguration>(std::move(configuration)));
}

void RemoteStoreConfiguration::Describe(Type<RemoteStoreConfiguration>& type)
{
    type.Field("KvStoreAddress", &RemoteStoreConfiguration::KvStoreAddress)
        .Field("DriveProxyAddress", &RemoteStoreConfiguration::DriveProxyAddress)
        .Field("DriveProxyUsername", &RemoteStoreConfiguration::DriveProxyUsername)
        .Field("DriveProxyPassword", &RemoteStoreConfiguration::DriveProxyPassword);
}

} // namespace Quor
