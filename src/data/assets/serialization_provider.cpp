/*
 * Reads data files as text through the injected service and wraps the text in asset records. The
 * reading is done within the call, so the promises come back settled. The methods differ on a file
 * without text: GetAll skips it or rejects, Get still returns a record, and Exists gives false.
 */
#include "data/assets/serialization_provider.hpp"

namespace Quor
{

IPromise<AssetList> SerializationProvider::GetAll(const std::vector<std::string>& assetPaths, bool allowPartial)
{
    if (assetPaths.empty())
        return Promise<AssetList>::Resolved(std::nullopt);

    std::vector<AssetPointer> assets;
    for (const std::string& path : assetPaths)
    {
        const auto text = serializationService->LoadDefinitionFromFile<std::string>(path);
        // Missing and empty count alike. If b is empty, a partial request for a, b, c gives a, c;
        // a strict one rejects at b and drops the record of a.
        if (text && !text->empty())
            assets.push_back(Assets::Asset::FromData(*text, Self(), path));
        else if (!allowPartial)
            return Promise<AssetList>::Rejected(ContentException("Failed to load asset [" + path + "]"));
    }
    return Promise<AssetList>::Resolved(std::move(assets));
}

IPromise<AssetPointer> SerializationProvider::Get(const std::string& assetPath)
{
    const auto text = serializationService->LoadDefinitionFromFile<std::string>(assetPath);
    // Unlike in GetAll, an empty text is kept as data here; only a missing one gives an empty
    // value.
    return Promise<AssetPointer>::Resolved(Assets::Asset::FromData(text ? Value(*text) : Value(), Self(), assetPath));
}

IPromise<bool> SerializationProvider::Exists(const std::string& assetPath)
{
    // No text and empty text both become "" and give false, while an exception from the read
    // rejects.
    return Promise<>::Resolved().Then([&] { return !serializationService->ReadJson(assetPath).value_or("").empty(); });
}

void SerializationProvider::Describe(Type<SerializationProvider>& type)
{
    type.Base<BaseAssetProvider>().Field("serializationService", &SerializationProvider::serializationService,
                                         InjectAttribute{}, NonPublic{});
}

} // namespace Quor
