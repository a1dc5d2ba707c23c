/*
 * Exercises AssetManager and its providers with files of a test world and a local HTTP server:
 * conversion, caching, partial lists, the choice of provider and shutdown. The number of requests
 * the server has seen tells a cached answer from a fetched one. A promise is read with StateOf
 * where it settles at once, and with world.Outcome where workers and a frame are needed first.
 */
#include "data/assets/asset_manager.hpp"
#include "data/assets/rest_provider.hpp"
#include "engine/graphics/sprite.hpp"
#include "tests/data/data_world.hpp"
#include "tests/support/http_server.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Ids = AssetManager::AssetProviders;

const std::string LogPrefix = "[<color=#00FFFFFF>asset-manager</color>]: ";

/// Has no list to give.
struct EmptyProvider : IAssetProvider
{
    std::string Id() const override { return "empty"; }
    IPromise<AssetList> GetAll(const std::vector<std::string>&, bool) override
    {
        // The promise succeeds but its list is absent, so a caller has to manage with what the
        // cache holds.
        return Promise<AssetList>::Resolved(std::nullopt);
    }
    IPromise<AssetPointer> Get(const std::string&) override { return Promise<AssetPointer>::Resolved(nullptr); }
    // Throws instead of returning a rejected promise; the manager is expected to turn this into a
    // rejection.
    IPromise<bool> Exists(const std::string&) override { throw Exception("thrown"); }
};

class AssetManagerThreads : public testing::Test
{
protected:
    /// The paths of the records, with "!" behind one that has no data.
    std::string Listed(const IPromise<AssetList>& promise)
    {
        // Turns the list into one text, so that order, repeats and gaps show in a single
        // comparison. The server's address is cut off, so its /a and /b appear as "a;b;", and an
        // absent list becomes "none".
        return world.Outcome(promise.Then(
            [this](const AssetList& list)
            {
                std::string paths = list ? "" : "none";
                for (const AssetPointer& asset : list.value_or(std::vector<AssetPointer>()))
                    paths += ReplaceAll(asset->Path, server.Url(), "") + (asset->Data().IsNull() ? "!" : "") + ";";
                return paths;
            }));
    }

    template <class T>
    AssetValue<T> Loaded(const std::string& path)
    {
        // The callback writes to a local variable, so this suits only loads that settle before
        // Then returns, such as resources and cached assets. A failure is logged and leaves the
        // value empty.
        AssetValue<T> loaded;
        assets->Get<T>(path).Then([&loaded](const AssetValue<T>& value) { loaded = value; }).Catch(Log::Exception);
        return loaded;
    }

    // Declared before the world and therefore destroyed after it, so the server is still there
    // while the world shuts down.
    const HttpServer server{[](const HttpRequest& request)
                            { return HttpServer::Reply(request.Target == "/missing" ? 404 : 200, R"({"x":1})"); }};
    DataWorld world;
    std::shared_ptr<AssetManager> assets = Make<AssetManager>();
};

TEST_F(AssetManagerThreads, AResourceIsWhatItsFileIs)
{
    // Three of these files end in .json, so the extension cannot decide what they become: one is
    // plain text, one a scene object and one a typed record.
    world.AddFile("resources/note.json", R"({"x": 1})");
    world.AddFile("resources/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    world.AddFile("resources/coin.json", R"({"Name": "Coin", "Components": {}})");
    world.AddFile("resources/record.json", R"({"Type": "FrameworkConfiguration", "Networking": {"Timeout": 3}})");
    ASSERT_TRUE(Loaded<TextAsset>("note") && Loaded<FrameworkConfiguration>("record"));
    EXPECT_EQ(Loaded<TextAsset>("note")->Text, R"({"x": 1})");
    EXPECT_EQ(Loaded<FrameworkConfiguration>("record")->Networking.Timeout, 3);
    EXPECT_EQ(Loaded<SceneObject>("coin")->Name(), "Coin");
    EXPECT_TRUE(Loaded<Sprite>("dot"));
    EXPECT_FALSE(Loaded<Sprite>("note"));
    // The text of this file would fit a Point, but a resource is not converted from its text as a
    // fetched asset is in the next test.
    EXPECT_FALSE(Loaded<Point>("note"));

    EXPECT_EQ(StateOf(assets->Get<TextAsset>("missing")), "rejected: Asset at path missing was not found");
    EXPECT_EQ(StateOf(assets->Exists("dot")) + StateOf(assets->Exists("missing")), "resolved trueresolved false");
}

TEST_F(AssetManagerThreads, ACachedAssetIsConvertedAnewWithoutAsking)
{
    const std::string url = server.Url("/a");
    // The text {"x":1} is no int, so the promise is rejected, but the reply is cached by then. The
    // two reads below need no further request, nor do they name a provider: the path alone finds
    // the cached text.
    EXPECT_THAT(world.Outcome(assets->Get<int>(url, Ids::REST)), StartsWith("rejected"));
    EXPECT_EQ(StateOf(assets->Get<Point>(url)), R"(resolved {"x":1,"y":0})");
    EXPECT_EQ(Loaded<std::string>(url), R"({"x":1})");
    EXPECT_EQ(server.Requests().size(), 1u);

    // With false the cache is neither read nor filled. Both calls send a request, which makes 1 +
    // 2 = 3, and once the entry has expired the second call does not bring it back.
    world.Outcome(assets->Get<Point>(url, Ids::REST, false));
    EXPECT_TRUE(world.Resolve<CachingManager>()->Expire(url));
    world.Outcome(assets->Get<Point>(url, Ids::REST, false));
    EXPECT_FALSE(world.Resolve<CachingManager>()->IsCached(url));
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(AssetManagerThreads, EachProviderHasItsOwnPartialResult)
{
    for (const char* file : {"resources/a.txt", "resources/b.txt", "data/a.json", "data/b.json"})
        world.AddFile(file, "1");
    struct Case
    {
        std::string Id, Prefix, Partial, Failure;
    };
    // For a path that is missing, resources keeps a record without data, serialization leaves the
    // record out, and REST stops there, so b is not reached. The second a in the request gives no
    // second record.
    const Case cases[] = {
        {Ids::RESOURCES, "", "a;missing!;b;",
         "Resources provider could not find asset at path [missing]. It will not provide any asset."},
        {Ids::SERIALIZATION, "", "a;b;", "Failed to load asset [missing]"},
        {Ids::REST, server.Url(), "a;", "The server answered with status 404"},
    };
    for (const Case& each : cases)
    {
        const std::vector paths{each.Prefix + "a", each.Prefix + "missing", each.Prefix + "b", each.Prefix + "a"};
        // The first flag lets the cache answer and the second accepts a partial result. The cache
        // stays off because two of the cases use the same paths and would otherwise see each
        // other's assets.
        EXPECT_EQ(Listed(assets->SetProvider(each.Id).GetAll(false, true, paths)), "resolved \"" + each.Partial + "\"");
        EXPECT_EQ(Listed(assets->GetAll(false, false, paths)), "rejected: " + each.Failure);
        EXPECT_EQ(Listed(assets->Providers().At(each.Id)->GetAll(true)), R"(resolved "none")");
    }
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("missing.json"), HasSubstr("missing.json"), HasSubstr("404")));
    // REST asks for a and then for missing in both calls, 2 * 2 = 4, and does not go on to b.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(AssetManagerThreads, GetAllFetchesOnlyWhatIsNotCached)
{
    const std::string a = server.Url("/a");
    const std::string b = server.Url("/b");
    assets->SetProvider(Ids::REST);
    EXPECT_EQ(Listed(assets->GetAll({})), R"(resolved "none")");
    EXPECT_EQ(Listed(assets->GetAll({b})), R"(resolved "b;")");
    // Here b comes from the cache and a is fetched, and cached assets are listed first. Once both
    // are cached, the next call keeps the order of the request. The two requests are the first
    // fetch of b and that of a.
    EXPECT_EQ(Listed(assets->GetAll({a, b})), R"(resolved "b;a;")");
    EXPECT_EQ(Listed(assets->GetAll(true, false, {a, b})), R"(resolved "a;b;")");
    EXPECT_EQ(server.Requests().size(), 2u);

    assets->AddProvider(std::make_shared<EmptyProvider>());
    // The cache has a, and the provider has nothing for c. The default accepts the partial list,
    // whereas the strict call below rejects and names what was cached.
    EXPECT_EQ(Listed(assets->SetProvider("empty").GetAll({a, "c"})), R"(resolved "a;")");
    EXPECT_THAT(Listed(assets->GetAll(true, false, {a, "c"})), HasSubstr("Only cached assets [" + a + "] could"));
    EXPECT_EQ(StateOf(assets->Get<Point>("c")), "resolved null");
    EXPECT_EQ(StateOf(assets->Exists("c")), "rejected: thrown");
}

TEST_F(AssetManagerThreads, TheMainProviderIsTheFirstThatIsLeft)
{
    world.AddFile("data/a.json", R"({"y": 2})");
    EXPECT_THROW(assets->SetProvider("unknown"), KeyNotFoundException);
    assets->SetProvider("");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(LogPrefix + "Cannot set provider from a null ID"));
    // Adding a second provider with a known id is only a warning, not an exception.
    assets->AddProvider(Make<RestProvider>());
    EXPECT_THAT(world.Logged(LogType::Warning).back(), StartsWith(LogPrefix + "Provider rest.provider already exists"));

    // With these two gone, serialization is the main provider without having been set, so a is
    // read from data/a.json: y is 2 and the absent x stays 0.
    EXPECT_TRUE(assets->RemoveProvider(Ids::REST) && assets->RemoveProvider(Ids::RESOURCES));
    EXPECT_FALSE(assets->RemoveProvider(Ids::REST));
    EXPECT_EQ(StateOf(assets->Get<Point>("a", false)), R"(resolved {"x":0,"y":2})");
    EXPECT_EQ(StateOf(assets->Exists("a")), "resolved true");
    // A provider that is named but gone is not replaced by the main one, although that one could
    // serve this path.
    EXPECT_EQ(StateOf(assets->Get<Point>("a", "rest.provider")),
              "rejected: " + LogPrefix + "Provider ID [rest.provider] is invalid. Cannot get asset at path [a]");
}

TEST_F(AssetManagerThreads, TheConfigurationMayNameAnUnknownProviderButNoneTwice)
{
    // The configuration takes effect when the kernel scene is loaded, so the manager is made after
    // that.
    const auto configured = [this](std::vector<std::string> ids)
    {
        world.Configure([ids](FrameworkConfiguration& configuration) { configuration.Assets.Providers = ids; });
        world.LoadWithKernel();
        return Make<AssetManager>();
    };
    // The unknown id comes first and REST does not step in for it, so requests that name no
    // provider are rejected. The message below lists the repeated a once.
    assets = configured({"unknown", Ids::REST});
    EXPECT_EQ(StateOf(assets->Exists("a")), "rejected: Attempted to get asset [a] but no valid provider could be used");
    EXPECT_EQ(Listed(assets->GetAll({"a", "b", "a"})),
              "rejected: Attempted to get assets [a, b] but no valid provider could be used");
    EXPECT_THROW(configured({Ids::REST, Ids::REST}), ArgumentException);
}

TEST_F(AssetManagerThreads, TheRestProviderAlsoWrites)
{
    const auto provider = Make<RestProvider>();
    const auto sent = [this] { return server.Requests().back().Method + " " + server.Requests().back().Body; };
    EXPECT_THAT(world.Outcome(provider->AddOrModify(server.Url(), Point{1, 2})), StartsWith("resolved"));
    EXPECT_EQ(sent(), R"(POST {"x":1,"y":2})");
    EXPECT_EQ(world.Outcome(provider->Delete(server.Url())), "resolved true");
    EXPECT_EQ(sent(), "DELETE null");
    // A 404 rejects here, whereas the manager answered false for a resource that does not exist.
    EXPECT_THAT(world.Outcome(provider->Exists(server.Url("/missing"))), StartsWith("rejected"));

    const AssetPointer asset = Assets::Asset::FromData("unsent", provider, "a");
    // Resets the time to its default, which is written with a zone offset and may thus read 1969
    // or 1970. The pattern below allows both: 19 and eight more characters, such as 70-01-01. It
    // matches the whole body, so the data of the asset is shown to stay behind.
    asset->SetLastModified({});
    world.Outcome(provider->Modify(server.Url(), asset));
    EXPECT_THAT(sent(), testing::MatchesRegex(R"(POST \{"Path":"a","LastModified":"19[-0-9]{8}T[0-9:]{8}[-+]..:..",)"
                                              R"("Provider":"rest.provider"\})"));
    // The body carried the old time; the asset itself has a newer one afterwards.
    EXPECT_GT(asset->LastModified(), Assets::Asset::TimePoint());
}

TEST_F(AssetManagerThreads, AFetchOutlastsItsManagerAndEndsWithTheApplication)
{
    const HttpServer stalling([](const HttpRequest&) { return std::nullopt; });
    const auto fetched = assets->SetProvider(Ids::REST).GetAll(true, false, {stalling.Url("/a"), stalling.Url("/b")});
    // Makes sure that the fetch is under way before its manager is released. One request is
    // awaited, not two, since the first is never answered.
    ASSERT_TRUE(stalling.WaitForRequests(1));
    assets = nullptr;
    world.LoadWithKernel();
    world.Quit();
    // The reason is the cancellation by Quit, not the loss of the manager or the scene change
    // before it.
    EXPECT_EQ(StateOf(fetched), "rejected: The request was cancelled");
}

} // namespace
} // namespace Quor
