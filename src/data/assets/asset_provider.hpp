// A source of assets behind the asset manager. A class that the configuration names by its id must be registered.
#pragma once

#include "data/assets/asset.hpp"
#include "foundation/promises/promise.hpp"
#include "kernel/injection/instantiable.hpp"

namespace Quor
{

class IAssetProvider : public virtual IInstantiable
{
public:
    /// What a partial result holds is up to the provider. Where none is allowed, the first failure rejects.
    virtual IPromise<AssetList> GetAll(const std::vector<std::string>& assetPaths, bool allowPartial = true) = 0;

    template <std::same_as<bool> Flag, std::convertible_to<std::string>... Paths>
    IPromise<AssetList> GetAll(Flag allowPartial, const Paths&... assetPaths)
    {
        return GetAll(std::vector<std::string>{std::string(assetPaths)...}, allowPartial);
    }

    virtual IPromise<AssetPointer> Get(const std::string& assetPath) = 0;
    virtual IPromise<bool> Exists(const std::string& assetPath) = 0;
};

} // namespace Quor
