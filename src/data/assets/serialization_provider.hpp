// Provides the text of the JSON data files. Every promise is settled when it is returned.
#pragma once

#include "data/assets/base_asset_provider.hpp"
#include "data/files/base_serialization_service.hpp"

namespace Quor
{

class SerializationProvider : public BaseAssetProvider
{
public:
    using IAssetProvider::GetAll;

    std::string Id() const override { return "serialization.provider"; }

    /// A partial result leaves out the files that are missing or empty.
    IPromise<AssetList> GetAll(const std::vector<std::string>& assetPaths, bool allowPartial = true) override;

    /// A missing file gives a record without data.
    IPromise<AssetPointer> Get(const std::string& assetPath) override;

    /// Rejected for a file that is missing from a local data folder.
    IPromise<bool> Exists(const std::string& assetPath) override;

    static void Describe(Type<SerializationProvider>& type);

private:
    std::shared_ptr<BaseSerializationService> serializationService;
};

} // namespace Quor
