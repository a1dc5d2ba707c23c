/*
 * Answers asset requests from a cache first and from a provider otherwise. GetRecord serves single
 * requests from the provider that ChooseProvider picks, while GetAll asks the main provider alone.
 * Both store what they fetch in a later promise step, which may run on the provider's thread and
 * so works on copies. OnConstructed fills the provider map and picks the main provider;
 * AddProvider, RemoveProvider and SetProvider change that choice afterwards.
 */
#include "data/assets/asset_manager.hpp"

#include "foundation/text/string_utils.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/format.h>

#include <unordered_set>

namespace Quor
{
namespace
{

using Utils::StringUtils::Tag;

// Insertion succeeds for the first sighting of a path alone, so the order is kept: a, b, a gives
// a, b.
std::vector<std::string> Distinct(const std::vector<std::string>& paths)
{
    std::unordered_set<std::string> seen;
    std::vector<std::string> distinct;
    std::ranges::copy_if(paths, std::back_inserter(distinct),
                         [&seen](const std::string& path) { return seen.insert(path).second; });
    return distinct;
}

// Reads Path from every record, so the list must hold no null; GetAll puts in nothing but cache
// hits that it has tested.
Exception OnlyCached(const std::vector<AssetPointer>& cached)
{
    std::vector<std::string> paths;
    paths.reserve(cached.size());
    for (const AssetPointer& asset : cached)
        paths.push_back(asset->Path);
    return Exception(
        fmt::format("Could not retrieve all assets. Only cached assets [{}] could be retrieved, but partial "
                    "retrieval was not allowed so they won't be returned.",
                    fmt::join(paths, ", ")));
}

} // namespace

AssetManager::AssetManager()
{
    SetConfig({"asset-manager", Color::Cyan()});
}

void AssetManager::OnConstructed()
{
    // Has to come before the loop, which makes its providers from this container.
    assetProviderContainer.LoadFromAssembly(false);
    const auto configuration = BaseEngine()->Configuration();
    for (const std::string& id : configuration->Assets.Providers)
    {
        if (!providers.TryAdd(id, assetProviderContainer.Instantiate(id)))
            throw ArgumentException("The configuration names the asset provider " + id + " twice");
    }
    if (!providers.empty())
        mainProvider = providers.begin()->second;
}

void AssetManager::AddProvider(const std::shared_ptr<IAssetProvider>& provider)
{
    // A null provider throws, but a taken id is merely logged and the earlier provider stays. The
    // main provider is filled in only after a successful addition.
    if (!provider)
        throw ArgumentException("There is no asset provider to add");
    const std::string id = provider->Id();
    if (!providers.TryAdd(id, provider))
        Log::Warning(Tag("Provider " + id + " already exists in the asset manager. It will not be added.", *this));
    else if (!mainProvider)
        mainProvider = provider;
}

bool AssetManager::RemoveProvider(const std::string& providerId)
{
    // The main provider is recognised by its own Id(). If its removal succeeds, the first provider
    // left takes over, or none when the map is empty.
    const bool wasMain = mainProvider && mainProvider->Id() == providerId;
    if (!providers.Remove(providerId))
        return false;
    if (wasMain)
        mainProvider = providers.empty() ? nullptr : providers.begin()->second;
    return true;
}

AssetManager& AssetManager::SetProvider(const std::string& providerId)
{
    // An empty id is logged and leaves the main provider as it was.
    if (providerId.empty())
        Log::Error(Tag("Cannot set provider from a null ID", *this));
    else
        mainProvider = providers.At(providerId);
    return *this;
}

bool AssetManager::IsProviderIdValid(const std::string& providerId) const
{
    // An empty id passes even when there is no main provider; ChooseProvider tests for that
    // separately.
    return providerId.empty() || providers.Contains(providerId);
}

std::shared_ptr<IAssetProvider> AssetManager::ChooseProvider(const std::string& providerId,
                                                             const std::string& assetPath) const
{
    if (!IsProviderIdValid(providerId))
    {
        throw ArgumentException(Tag(
            fmt::format("Provider ID [{}] is invalid. Cannot get asset at path [{}]", providerId, assetPath), *this));
    }
    // At finds its entry here, because unknown ids have been turned away above. The result can
    // still be null: there may be no main provider, or a configured id may have no class.
    auto provider = providerId.empty() ? mainProvider : providers.At(providerId);
    if (!provider)
    {
        throw InvalidOperationException(
            fmt::format("Attempted to get asset [{}] but no valid provider could be used", assetPath));
    }
    return provider;
}

IPromise<AssetPointer> AssetManager::GetRecord(const std::string& assetPath, const std::string& providerId,
                                               bool cacheAsset)
{
    // A null pointer stands for "do not cache", so one test covers both the lookup here and the
    // store after the fetch.
    const std::shared_ptr<CachingManager> cache = cacheAsset ? cachingManager : nullptr;
    // A hit returns before a provider is chosen, so neither the provider id nor the main provider
    // is checked for a cached path.
    if (AssetPointer cached = cache ? cache->Get(assetPath) : nullptr)
        return Promise<AssetPointer>::Resolved(std::move(cached));

    // Starting from a settled promise turns an exception from ChooseProvider or Get into a
    // rejection. This step runs before GetRecord returns, so it may capture by reference; the next
    // one may run later and must own its captures.
    return Promise<>::Resolved()
        .Then([&] { return ChooseProvider(providerId, assetPath)->Get(assetPath); })
        .Then(
            [cache, assetPath](const AssetPointer& asset)
            {
                // A null asset is passed on but not cached, so the next request asks the provider
                // again.
                if (asset && cache)
                    cache->Cache(assetPath, asset);
                return asset;
            });
}

IPromise<AssetList> AssetManager::GetAll(const std::vector<std::string>& assetPaths)
{
    return GetAll(true, true, assetPaths);
}

IPromise<AssetList> AssetManager::GetAll(bool cacheAssets, bool allowPartial,
                                         const std::vector<std::string>& assetPaths)
{
    if (assetPaths.empty())
        return Promise<AssetList>::Resolved(std::nullopt);
    const std::vector<std::string> paths = Distinct(assetPaths);
    // Comes before the cache lookup: without a main provider the whole request is rejected, even
    // if every path is cached.
    if (!mainProvider)
    {
        return Promise<AssetList>::Rejected(InvalidOperationException(
            fmt::format("Attempted to get assets [{}] but no valid provider could be used", fmt::join(paths, ", "))));
    }

    const std::shared_ptr<CachingManager> cache = cacheAssets ? cachingManager : nullptr;
    std::vector<AssetPointer> assets;
    std::vector<std::string> toFetch;
    // With a, b, c requested and b cached, assets starts as b and toFetch becomes a, c, so a full
    // result is b, a, c.
    for (const std::string& path : paths)
    {
        if (AssetPointer cached = cache ? cache->Get(path) : nullptr)
            assets.push_back(std::move(cached));
        else
            toFetch.push_back(path);
    }

    // The providers here answer an empty request with no list, so a missing list counts as a
    // failure only if something was left to fetch. It is worked out now because the later step
    // does not hold toFetch.
    const bool needsList = !allowPartial && !toFetch.empty();
    return Promise<>::Resolved()
        .Then([&, provider = mainProvider] { return provider->GetAll(toFetch, allowPartial); })
        .Then(
            [cache, needsList, assets = std::move(assets)](const AssetList& fetched) mutable
            {
                // Reached only when the provider resolves without a list. If it rejects, this step
                // is skipped and its own error goes to the caller, again without the cached
                // assets.
                if (!fetched && needsList)
                    throw OnlyCached(assets);
                for (const AssetPointer& asset : fetched.value_or(std::vector<AssetPointer>()))
                {
                    // A fetched record is stored under its own Path, as the list does not say
                    // which request it answers. Null entries stay in the result uncached.
                    if (asset && cache)
                        cache->Cache(asset->Path, asset);
                    assets.push_back(asset);
                }
                // Moving empties the captured list, so this step can give its result only once.
                return AssetList(std::move(assets));
            });
}

IPromise<bool> AssetManager::Exists(const std::string& assetPath, const std::string& providerId)
{
    // The provider is chosen inside the step, so a bad id rejects the promise instead of throwing
    // at the caller.
    return Promise<>::Resolved().Then([&] { return ChooseProvider(providerId, assetPath)->Exists(assetPath); });
}

void AssetManager::Describe(Type<AssetManager>& type)
{
    // The cache arrives by injection through this entry. Requests test it for null and go straight
    // to the provider without it.
    type.Base<CoreBase>().Field("cachingManager", &AssetManager::cachingManager, InjectAttribute{}, NonPublic{});
}

} // namespace Quor
