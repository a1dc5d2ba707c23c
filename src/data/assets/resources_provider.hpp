// Provides the packaged resources by their paths, each as what its file is: a sprite, a sound or a font by its
// extension; a JSON file as the asset that its "Type" names, or as a template; and anything else as a TextAsset. Main
// thread only. Every promise is settled when it is returned.
#pragma once

#include "data/assets/base_asset_provider.hpp"

namespace Quor
{

class ResourcesProvider : public BaseAssetProvider
{
public:
    using IAssetProvider::GetAll;

    std::string Id() const override { return "resources.provider"; }

    /// In a partial result, a missing resource has a record without data.
    IPromise<AssetList> GetAll(const std::vector<std::string>& assetPaths, bool allowPartial = true) override;
    IPromise<AssetPointer> Get(const std::string& assetPath) override;
    IPromise<bool> Exists(const std::string& assetPath) override;
};

} // namespace Quor
