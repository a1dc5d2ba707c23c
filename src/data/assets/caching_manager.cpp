/*
 * Keeps asset records in a hash map behind one mutex. Each method holds the lock for its whole
 * body, but a lookup followed by a store is two separate steps.
 */
#include "data/assets/caching_manager.hpp"

#include <algorithm>

namespace Quor
{

void CachingManager::Cache(const std::string& assetId, AssetPointer asset)
{
    const std::scoped_lock lock(mutex);
    // The replaced record moves into the parameter, which outlives the lock, so its release
    // happens outside the mutex.
    cachedAssets[assetId].swap(asset);
}

bool CachingManager::IsCached(const std::string& assetId) const
{
    const std::scoped_lock lock(mutex);
    return cachedAssets.contains(assetId);
}

bool CachingManager::IsCached(const AssetPointer& asset) const
{
    const std::scoped_lock lock(mutex);
    // Compares pointers, not contents, and walks the whole map if need be.
    return std::ranges::any_of(cachedAssets, [&asset](const auto& entry) { return entry.second == asset; });
}

AssetPointer CachingManager::Get(const std::string& assetId) const
{
    const std::scoped_lock lock(mutex);
    const auto found = cachedAssets.find(assetId);
    return found == cachedAssets.end() ? nullptr : found->second;
}

void CachingManager::Clear()
{
    const std::scoped_lock lock(mutex);
    cachedAssets.clear();
}

bool CachingManager::Expire(const std::string& assetId)
{
    const std::scoped_lock lock(mutex);
    return cachedAssets.erase(assetId) > 0;
}

} // namespace Quor
