/*
 * Sends asset requests over REST and turns the replies into records or plain success. Every
 * request goes through Send; Record then wraps the reply's text, while Succeeds drops it. GetAll
 * chains calls of Get that add to one shared list. Replies may arrive after the call has returned,
 * so the later steps own copies of what they use.
 */
#include "data/assets/rest_provider.hpp"

#include "engine/core/console.hpp"

namespace Quor
{
namespace
{

/// A body that has no JSON rejects, like any other failure.
IPromise<std::string> Send(const std::function<RestResponse()>& makeRequest)
{
    // The request is made inside the step, so that an exception while making it rejects. The step
    // runs before Send returns, which lets callers capture their arguments by reference.
    return Promise<>::Resolved().Then(
        [&] { return makeRequest().AsPromise(RestResponse::ProcessResponseTarget::CurrentThread); });
}

IPromise<bool> Succeeds(const IPromise<std::string>& reply)
{
    // A failed request skips this step and reaches the caller as a rejection.
    return reply.Then([](const std::string&) { return true; });
}

} // namespace

IPromise<AssetPointer> RestProvider::Record(const IPromise<std::string>& reply, const std::string& assetPath)
{
    // Holding self keeps the provider alive until the reply comes, when the record needs it.
    return reply.Then([self = Self(), assetPath](const std::string& text)
                      { return Assets::Asset::FromData(text, self, assetPath); });
}

IPromise<AssetList> RestProvider::GetAll(const std::vector<std::string>& assetPaths, bool allowPartial)
{
    if (assetPaths.empty())
        return Promise<AssetList>::Resolved(std::nullopt);

    // Shared, because the steps fill it after this call has returned.
    const auto assets = std::make_shared<std::vector<AssetPointer>>();
    std::vector<std::function<IPromise<>()>> steps;
    steps.reserve(assetPaths.size());
    for (const std::string& path : assetPaths)
    {
        // Each step is a function that has not yet sent anything, so the sequence can start one
        // request after the previous one has finished.
        steps.emplace_back(
            [self = Self(), assets, path]
            { return self->Get(path).Then([assets](const AssetPointer& asset) { assets->push_back(asset); }); });
    }
    IPromise<> fetched = Promise<>::Sequence(std::move(steps));
    // Catching the failure lets the last step run with what has been gathered. For a, b, c where b
    // fails, the result is a, and c is not requested; without the catch the whole promise rejects.
    if (allowPartial)
        fetched = fetched.Catch(Log::Exception);
    return fetched.Then([assets] { return AssetList(*assets); });
}

IPromise<AssetPointer> RestProvider::Get(const std::string& assetPath)
{
    return Record(Send([&] { return restService->Get(assetPath); }), assetPath);
}

IPromise<bool> RestProvider::Exists(const std::string& assetPath)
{
    // Fetches the asset in full and ignores its text.
    return Succeeds(Send([&] { return restService->Get(assetPath); }));
}

IPromise<AssetPointer> RestProvider::AddOrModify(const std::string& assetPath, const Value& asset)
{
    return Record(Send([&] { return restService->Post(assetPath, asset); }), assetPath);
}

IPromise<AssetPointer> RestProvider::Modify(const std::string& assetPath, const AssetPointer& asset)
{
    // Turned away here, because the last step dereferences the record.
    if (!asset)
        return Promise<AssetPointer>::Rejected(ArgumentException("There is no asset to modify"));
    return Send([&] { return restService->Post(assetPath, asset); })
        .Then(
            [asset](const std::string&)
            {
                // Runs after a successful reply only, and changes the caller's own record, on the
                // thread where the reply settles.
                asset->SetLastModified(std::chrono::system_clock::now());
                return asset;
            });
}

IPromise<bool> RestProvider::Delete(const std::string& assetPath, const Value& asset)
{
    // Serializing inside the step makes its failure a rejection as well.
    return Succeeds(Send([&] { return restService->Delete(assetPath, Serialize(asset)); }));
}

void RestProvider::Describe(Type<RestProvider>& type)
{
    type.Base<BaseAssetProvider>().Field("restService", &RestProvider::restService, InjectAttribute{}, NonPublic{});
}

} // namespace Quor
