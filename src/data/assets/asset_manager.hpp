// Loads assets through interchangeable providers, and caches them. Ask on the main thread. A promise settles where its
// provider's does: before the call returns for resources and data files, and on a worker thread for REST.
//
//     assets->Get<Level>("levels/cove", AssetManager::AssetProviders::SERIALIZATION).Then(...);
#pragma once

#include "data/assets/asset_provider.hpp"
#include "data/assets/caching_manager.hpp"
#include "engine/core/ordered_map.hpp"
#include "kernel/injection/instantiation_container.hpp"

namespace Quor
{

class AssetManager : public CoreBase
{
public:
    using ProviderMap = OrderedMap<std::string, std::shared_ptr<IAssetProvider>>;

    struct AssetProviders
    {
        static constexpr const char* RESOURCES = "resources.provider";
        static constexpr const char* REST = "rest.provider";
        static constexpr const char* SERIALIZATION = "serialization.provider";
    };

    AssetManager();

    /// At first those that the configuration names; an id that no class has holds null.
    const ProviderMap& Providers() const { return providers; }

    /// It becomes the main provider if there is none.
    void AddProvider(const std::shared_ptr<IAssetProvider>& provider);
    bool RemoveProvider(const std::string& providerId);

    /// Chooses the main provider. Throws KeyNotFoundException for an id that is not registered.
    AssetManager& SetProvider(const std::string& providerId);

    /// An empty id stands for the main provider. The cache knows an asset by its path alone.
    template <class T>
    IPromise<AssetValue<T>> Get(const std::string& assetPath, const std::string& providerId = {},
                                bool cacheAsset = true)
    {
        return GetRecord(assetPath, providerId, cacheAsset)
            .Then([](const AssetPointer& asset) { return asset ? asset->Data<T>() : AssetValue<T>(); });
    }

    /// The flag's type is deduced, so that a text literal is never taken for it.
    template <class T, std::same_as<bool> Flag>
    IPromise<AssetValue<T>> Get(const std::string& assetPath, Flag cacheAsset)
    {
        return Get<T>(assetPath, std::string(), cacheAsset);
    }

    /// Each path once, from the main provider; the cached ones come first.
    IPromise<AssetList> GetAll(const std::vector<std::string>& assetPaths);
    IPromise<AssetList> GetAll(bool cacheAssets, bool allowPartial, const std::vector<std::string>& assetPaths);

    /// Asks the provider, and never the cache.
    IPromise<bool> Exists(const std::string& assetPath, const std::string& providerId = {});

    static void Describe(Type<AssetManager>& type);

private:
    /// Throws ArgumentException when the configuration names an id twice.
    void OnConstructed() override;

    bool IsProviderIdValid(const std::string& providerId) const;
    std::shared_ptr<IAssetProvider> ChooseProvider(const std::string& providerId, const std::string& assetPath) const;
    IPromise<AssetPointer> GetRecord(const std::string& assetPath, const std::string& providerId, bool cacheAsset);

    ProviderMap providers;
    std::shared_ptr<CachingManager> cachingManager;
    InstantiationContainer<IAssetProvider> assetProviderContainer;
    std::shared_ptr<IAssetProvider> mainProvider;
};

} // namespace Quor
