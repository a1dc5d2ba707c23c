/*
 * Makes assets from loaded data and defines how they are described to the type system. The
 * provider matters beyond its id, because its class decides whether the data is read as JSON.
 */
#include "data/assets/asset.hpp"

#include "data/assets/rest_provider.hpp"
#include "data/assets/serialization_provider.hpp"

#include <fmt/chrono.h>

namespace Quor::Assets
{
namespace
{

std::string LocalTimeText(const Asset& asset)
{
    constexpr std::size_t MinuteDigits = 2;
    const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(asset.LastModified()));
    // The format %z writes the offset without a colon, so one is put before its last two digits:
    // "+0530" becomes "+05:30".
    std::string text = fmt::format("{:%FT%T%z}", local);
    return text.insert(text.size() - MinuteDigits, ":");
}

std::optional<std::string> ProviderId(const Asset& asset)
{
    return asset.Provider ? std::optional(asset.Provider->Id()) : std::nullopt;
}

} // namespace

AssetPointer Asset::FromData(Value data, std::shared_ptr<IAssetProvider> provider, std::string path)
{
    auto asset = std::make_shared<Asset>();
    asset->data = std::move(data);
    asset->Provider = std::move(provider);
    asset->Path = std::move(path);
    return asset;
}

AssetPointer Asset::FromData(Value data, std::string path)
{
    return FromData(std::move(data), nullptr, std::move(path));
}

bool Asset::HoldsJson() const
{
    // The cast of a null pointer gives null, so an asset without a provider never counts as JSON.
    return dynamic_cast<const RestProvider*>(Provider.get()) ||
           dynamic_cast<const SerializationProvider*>(Provider.get());
}

void Asset::Describe(Type<Asset>& type)
{
    type.Field("Path", &Asset::Path)
        .Property("LastModified", LocalTimeText, nullptr)
        .Property("Provider", ProviderId, nullptr);
}

} // namespace Quor::Assets
