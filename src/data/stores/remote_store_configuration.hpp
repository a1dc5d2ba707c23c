// Where the key-value store and the spreadsheet proxy are, and the proxy's account. No value is built in: they come
// from a packaged resource, or from code. Any thread may read and replace them.
#pragma once

#include "foundation/quor.hpp"

#include <string>
#include <string_view>

namespace Quor
{

struct RemoteStoreConfiguration
{
    /// A JSON object of the four members.
    static constexpr std::string_view ResourcePath = "Data/Config/RemoteStores";

    /// Scheme and host, such as "https://store.example".
    std::string KvStoreAddress;
    std::string DriveProxyAddress;
    std::string DriveProxyUsername;
    std::string DriveProxyPassword;

    /// The one last given to Use, or else the packaged one, or else an empty one. A bad file throws ContentException.
    static RemoteStoreConfiguration Current();
    static void Use(RemoteStoreConfiguration configuration);

    static void Describe(Type<RemoteStoreConfiguration>& type);
};

} // namespace Quor
