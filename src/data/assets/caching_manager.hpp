// The assets that have been loaded, by their paths. Nothing leaves by itself. Any thread may use it.
#pragma once

#include "data/assets/asset.hpp"
#include "kernel/components/core_base.hpp"

#include <mutex>
#include <unordered_map>

namespace Quor
{

class CachingManager : public CoreBase
{
public:
    /// Replaces an entry with that id.
    void Cache(const std::string& assetId, AssetPointer asset);

    bool IsCached(const std::string& assetId) const;
    bool IsCached(const AssetPointer& asset) const;

    /// Null when there is none.
    AssetPointer Get(const std::string& assetId) const;

    void Clear();

    /// Tells whether there was such an entry.
    bool Expire(const std::string& assetId);

private:
    mutable std::mutex mutex;
    std::unordered_map<std::string, AssetPointer> cachedAssets;
};

} // namespace Quor
