// Provides the text behind any http or https address. Its promises settle on worker threads.
#pragma once

#include "data/assets/base_asset_provider.hpp"
#include "data/rest/rest_service.hpp"

namespace Quor
{

class RestProvider : public BaseAssetProvider
{
public:
    using IAssetProvider::GetAll;

    std::string Id() const override { return "rest.provider"; }

    /// One after another. A partial result ends before the first failure, which is logged.
    IPromise<AssetList> GetAll(const std::vector<std::string>& assetPaths, bool allowPartial = true) override;
    IPromise<AssetPointer> Get(const std::string& assetPath) override;

    /// Never false: a missing asset rejects, like any failed request.
    IPromise<bool> Exists(const std::string& assetPath) override;

    /// Posts a text as it is, and anything else as its JSON. The record holds the reply.
    IPromise<AssetPointer> AddOrModify(const std::string& assetPath, const Value& asset);

    /// Posts the record's own JSON, and on success marks the record as modified now.
    IPromise<AssetPointer> Modify(const std::string& assetPath, const AssetPointer& asset);

    IPromise<bool> Delete(const std::string& assetPath, const Value& asset = {});

    static void Describe(Type<RestProvider>& type);

private:
    IPromise<AssetPointer> Record(const IPromise<std::string>& reply, const std::string& assetPath);

    std::shared_ptr<RestService> restService;
};

} // namespace Quor
