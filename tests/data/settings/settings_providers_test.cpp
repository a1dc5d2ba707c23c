/*
 * Checks the JSON and preferences providers one at a time, mostly by comparing the raw saved file
 * or a newly started provider with what was set before. The fixture keeps a content folder and a
 * save folder on disk, and Restart rebuilds the world over them, so whatever survives must have
 * been flushed. Values live in a provider's memory until a flush merges its changes into the
 * store. The tests follow that path through missing, damaged and concurrently changed files, type
 * conversion, removal, disposal and exit.
 */
#include "data/settings/json_settings_provider.hpp"
#include "data/settings/player_prefs_settings_provider.hpp"
#include "data/settings/settings_manager.hpp"
#include "engine/storage/files.hpp"
#include "tests/data/data_world.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quor::Settings::Providers
{
namespace
{

using namespace Testing;
using testing::StartsWith;

// Relative to the save folder, and the same for both data sources; only the path of the packaged
// file depends on the source.
constexpr const char* SavedFile = "Resources/data/config/settings.json";

/// The content and the save folder outlast the application, which a test may start again.
class SettingsProviders : public testing::Test
{
protected:
    SettingsProviders() { Restart(); }

    void Restart(DataSource source = DataSource::StreamingAssets)
    {
        // The old world goes first, with whatever its destruction saves, so that the new one
        // starts from the final state of the folders.
        world.reset();
        world.emplace(KernelWorldOptions{.Configure = [source](FrameworkConfiguration& all)
                                         { all.Serialization.DataSource = source; },
                                         .Adjust =
                                             [this](WorldOptions& options)
                                         {
                                             options.ContentFolders = {content.Path()};
                                             options.SaveFolder = saves.Path();
                                         }});
    }

    // With alwaysFlush a Set reaches the file before it returns, which lets tests read the file
    // right after it. FlushOnDestroy is off, so dropping a provider writes nothing and each change
    // of the file comes from a call in the test.
    static std::shared_ptr<JsonSettingsProvider> StartJson(std::string mockData = {}, bool alwaysFlush = true)
    {
        const auto configuration = std::make_shared<JsonConfigurationSettings>();
        configuration->DataPath = "config/settings.json";
        configuration->MockData = std::move(mockData);
        configuration->AlwaysFlush = alwaysFlush;
        configuration->FlushOnDestroy = false;
        auto provider = Make<JsonSettingsProvider>();
        provider->Init(configuration);
        return provider;
    }

    static std::shared_ptr<PlayerPrefsSettingsProvider> StartPrefs()
    {
        auto provider = Make<PlayerPrefsSettingsProvider>();
        provider->Init(std::make_shared<PlayerPrefsConfigurationSettings>());
        return provider;
    }

    // Both folders are declared before the world and so destroyed after it, which leaves them in
    // place while the world shuts down.
    TempFolder content;
    TempFolder saves;
    std::optional<DataWorld> world;
};

TEST_F(SettingsProviders, SavedValuesLieOverThePackagedOnesAndOnlyTheyAreSaved)
{
    for (const auto& [source, file] : {std::pair{DataSource::StreamingAssets, "data/config/settings.json"},
                                       {DataSource::Resources, "resources/data/config/settings.json"}})
    {
        // The saved file is shared by both passes, so without this the second would start with the
        // 0.8 saved by the first.
        std::filesystem::remove_all(saves / "Resources");
        content.Write(file, R"({"volume": 0.5, "language": "en"})");
        Restart(source);
        EXPECT_EQ(StartJson()->Get<float>("volume").Value, 0.5f);
        StartJson()->Set("volume", 0.8f);
        // Only the changed setting is written. Had "language" been saved too, its old "en" would
        // hide the later packaged "de" below.
        EXPECT_EQ(Files::Read(saves / SavedFile), "{\n  \"volume\": 0.8\n}");

        // A later version changes one packaged setting and adds another: both are seen, the saved one still wins.
        const std::string later = R"({"volume": 0.5, "language": "de", "difficulty": 2})";
        content.Write(file, later);
        Restart(source);
        const auto json = StartJson();
        EXPECT_EQ(json->Get<float>("volume").Value, 0.8f);
        EXPECT_EQ(json->Get<std::string>("language").Value, "de");
        EXPECT_EQ(json->Get<int>("difficulty").Value, 2);
        json->Set("difficulty", 3);
        EXPECT_EQ(Files::Read(saves / SavedFile), "{\n  \"volume\": 0.8,\n  \"difficulty\": 3\n}");
        EXPECT_EQ(Files::Read(content / file), later);
    }
}

TEST_F(SettingsProviders, WithoutAFileAWriteStartsOne)
{
    const auto json = StartJson();
    // The missing file is logged once at the start but does not block later writes, unlike a
    // damaged one.
    EXPECT_EQ(world->TakeErrors().size(), 1u);
    // The JSON provider ignores the default of 1 and throws for a missing name. Falling back to a
    // default is left to the caller.
    EXPECT_THROW(json->Get<int>("a", 1), KeyNotFoundException);
    EXPECT_EQ(StateOf(json->GetAsync<int>("a")), "rejected: Not found");
    // Nothing has changed yet, so even a forced flush creates no file.
    json->ForceFlush();
    EXPECT_FALSE(std::filesystem::exists(saves / SavedFile));

    json->Set("a", 1.0);
    // Unlike Set, Remove does not flush by itself even with AlwaysFlush on, so the file keeps "a"
    // until ForceFlush.
    json->Remove("a");
    EXPECT_EQ(Files::Read(saves / SavedFile), "{\n  \"a\": 1.0\n}");
    json->ForceFlush();
    EXPECT_EQ(Files::Read(saves / SavedFile), "{}");
}

TEST_F(SettingsProviders, MockDataStandForTheSavedFileAndAFlushWritesThemWhole)
{
    for (const auto& [mockData, written] : {std::pair{"{}", "{}"}, {R"({"a": 1})", "{\n  \"a\": 1\n}"}})
    {
        saves.Write(SavedFile, R"({"older": 1})");
        const auto json = StartJson(mockData, false);
        EXPECT_FALSE(json->Contains("older").IsContained);
        // No setting was changed, yet the flush writes the mock data and drops "older" from the
        // file. Packaged values, by contrast, are never copied into the saved file.
        EXPECT_EQ(StateOf(json->Flush()), "resolved");
        EXPECT_EQ(Files::Read(saves / SavedFile), written);
    }
}

TEST_F(SettingsProviders, ADamagedFileRefusesWritesAndStaysAsItIs)
{
    // Covers the whole refusal: one logged error at the start, an exception from Set, a rejection
    // from SetAsync, and a flush that resolves because there is nothing to write.
    const auto expectRefusal = [this]
    {
        const auto json = StartJson();
        EXPECT_EQ(world->TakeErrors().size(), 1u);
        EXPECT_THROW(json->Set("a", 1), InvalidOperationException);
        EXPECT_THAT(StateOf(json->SetAsync("a", 1)), StartsWith("rejected"));
        EXPECT_EQ(StateOf(json->Flush()), "resolved");
    };
    content.Write("data/config/settings.json", "{");
    expectRefusal();
    EXPECT_FALSE(std::filesystem::exists(saves / SavedFile));

    // Makes the packaged file valid again, so that the refusals below come from the saved file
    // alone.
    content.Write("data/config/settings.json", "{}");
    // A text that is cut off, valid JSON that is not an object, and 100,000 nested brackets, which
    // must end in a refusal and not exhaust the stack.
    for (const std::string& damaged : {std::string(R"({"a": 1)"), std::string("[]"), std::string(100'000, '[')})
    {
        saves.Write(SavedFile, damaged);
        expectRefusal();
        // Compared inside EXPECT_TRUE so that a failure does not print the 100,000 characters.
        EXPECT_TRUE(Files::Read(saves / SavedFile) == damaged);
    }

    saves.Write(SavedFile, "{}");
    const auto json = StartJson();
    // Damaged after a good start: the flush reads the file again before writing, so it finds the
    // damage, throws another exception than above and leaves the file alone.
    saves.Write(SavedFile, "damaged since");
    EXPECT_THROW(json->Set("a", 1), ContentException);
    EXPECT_EQ(Files::Read(saves / SavedFile), "damaged since");
}

TEST_F(SettingsProviders, AFailedFlushIsReportedAndTheValueStays)
{
    saves.Write("Resources", "a file where the folder should be");
    const auto json = StartJson("{}");
    EXPECT_THROW(json->Set("a", 1), IOException);
    EXPECT_THAT(StateOf(json->SetAsync("b", 2)), StartsWith("rejected: Could not make the folder"));
    // The sum is 3 only if both values, 1 and 2, stayed in memory after their flushes failed.
    EXPECT_EQ(json->Get<int>("a").Value + json->Get<int>("b").Value, 3);
}

TEST_F(SettingsProviders, JsonScalarsConvertAndNothingElseDoes)
{
    const auto json = StartJson(R"({"3": 3, "2.5": 2.5, "3.5": 3.5, "text": "12", "yes": true, "word": "True",
                                    "huge": 1e30, "null": null, "object": {"x": 1}})");
    EXPECT_EQ(json->Get<float>("3").Value, 3);
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(json->Get<int>("2.5").Value, 2);
    EXPECT_EQ(json->Get<int>("3.5").Value, 4);
    EXPECT_EQ(json->Get<int>("text").Value, 12);
    EXPECT_EQ(json->Get<int>("yes").Value, 1);
    EXPECT_EQ(json->Get<std::string>("2.5").Value, "2.5");
    EXPECT_TRUE(json->Get<bool>("word").Value && json->Get<bool>("2.5").Value);
    EXPECT_EQ(json->Get<std::optional<int>>("3").Value, 3);
    EXPECT_EQ(json->Get<std::optional<int>>("null").Value, std::nullopt);
    // Each fails for its own reason: "True" is no number, 1e30 does not fit an int, null needs an
    // optional, and an object is no scalar. GetAsync throws directly here instead of rejecting.
    for (const char* name : {"word", "huge", "null", "object"})
        EXPECT_THROW(json->GetAsync<int>(name), InvalidCastException) << name;
    EXPECT_THROW(json->Get<Point>("object"), InvalidCastException);
    // Mock data that is not an object fails already in Init, whereas a damaged file lets the
    // provider start and refuses writes later.
    EXPECT_THROW(StartJson("[1]"), FormatException);
}

TEST_F(SettingsProviders, RecordsAreWrittenWithTheirTypeAndComeBackWithout)
{
    content.Write("data/config/settings.json", "{}");
    const auto json = StartJson("", false);
    // Flushes as a side effect, so each use also saves what was set before it.
    const auto saved = [&]
    {
        json->ForceFlush();
        return ParseJson(Files::Read(saves / SavedFile));
    };
    json->Set("home", Point{1, 2});
    json->Set("list", std::vector{7});
    // Works because the provider still holds the Point that was set. Read back from a file, such
    // an object is refused, as the conversion test shows.
    EXPECT_EQ(json->Get<Point>("home").Value, (Point{1, 2}));
    EXPECT_EQ(WriteJson(saved()["home"]), R"({"$type":"Testing.Point","x":1,"y":2})");
    EXPECT_EQ(WriteJson(saved()["list"]["$values"]), "[7]");

    json->Set("unflushed", 1);
    // Drops "unflushed" and loads the file again. The type names are not kept on loading, so the
    // next flush writes a plain object and a plain list.
    json->Reset();
    EXPECT_EQ(WriteJson(saved()), R"({"home":{"x":1,"y":2},"list":[7]})");
}

TEST_F(SettingsProviders, AnEnumerationComesBackFromTheFile)
{
    content.Write("data/config/settings.json", R"({"fraction": 0.5})");
    StartJson()->Set("source", DataSource::StreamingAssets);
    Restart();
    EXPECT_EQ(StartJson()->Get<DataSource>("source").Value, DataSource::StreamingAssets);
    // An int would round a fraction, but an enumeration refuses it.
    EXPECT_THROW(StartJson()->Get<DataSource>("fraction"), InvalidCastException);
}

TEST_F(SettingsProviders, AnOlderProviderFlushesOnlyItsOwnChangesOverANewerOnes)
{
    content.Write("data/config/settings.json", "{}");
    // The same steps run for both kinds of provider, each time with two providers alive over one
    // store.
    const std::function<ProviderPointer()> kinds[] = {[] { return StartJson(); }, StartPrefs};
    for (const auto& start : kinds)
    {
        const ProviderPointer older = start();
        SCOPED_TRACE(older->Id());
        older->Set("both", 1);
        older->Set("removed", 1);
        start()->Set("both", 2);
        start()->Set("newer", 30);

        // Must not bring back the older provider's 1 over the newer 2.
        older->Flush();
        older->Remove("removed");
        older->Set("older", 400);
        older->Flush();

        const ProviderPointer next = start();
        // 2 + 30 + 400: each value has its own decimal place, so a wrong sum shows which one was
        // lost. A restored 1 would give 431.
        EXPECT_EQ(next->Get<int>("both").Value + next->Get<int>("newer").Value + next->Get<int>("older").Value, 432);
        EXPECT_FALSE(next->Contains("removed").IsContained);
    }
}

TEST_F(SettingsProviders, PreferenceEntriesAreTextsThatOutlastARestart)
{
    {
        const auto prefs = StartPrefs();
        prefs->Set("language", "de");
        prefs->Set("volume", 0.8f);
        prefs->Set("source", DataSource::StreamingAssets);
        prefs->Set("points", std::vector{Point{1, 2}});
        prefs->Set("nothing", nullptr);
        // Until the restart the provider holds the float itself and refuses another type.
        // Afterwards only the text "0.8" is left, which reads as a double of exactly 0.8.
        EXPECT_THROW(prefs->Get<double>("volume"), InvalidCastException);
    }
    Restart();
    const auto prefs = StartPrefs();
    for (const auto& [name, entry] : {std::pair{"language", "de"},
                                      {"volume", "0.8"},
                                      {"source", "1"},
                                      {"nothing", "null"},
                                      {"points", R"([{"$type":"Testing.Point","x":1,"y":2}])"}})
        EXPECT_EQ(prefs->Get<std::string>(name).Value, entry);
    EXPECT_EQ(prefs->Get<double>("volume").Value, 0.8);
    EXPECT_EQ(prefs->Get<DataSource>("source").Value, DataSource::StreamingAssets);
    EXPECT_EQ(prefs->Get<std::vector<Point>>("points").Value.at(0), (Point{1, 2}));
    // A text that does not parse gives 0, not the default of 5 and not an exception, and the entry
    // still counts as existing.
    const ProviderSetting<int> unreadable = prefs->Get<int>("language", 5);
    EXPECT_TRUE(unreadable.Value == 0 && unreadable.ExistsInProvider);
}

TEST_F(SettingsProviders, APreferencesRemovalWaitsForTheFlush)
{
    const auto prefs = StartPrefs();
    prefs->Set("a", 1);
    prefs->Remove("a");
    // The removal is only noted: Contains still finds the entry while Get already answers with the
    // default. Reset forgets the note, so the 1 returns.
    EXPECT_TRUE(prefs->Contains("a").IsContained);
    EXPECT_EQ(prefs->Get<int>("a", 5).Value, 5);
    prefs->Reset();
    EXPECT_EQ(prefs->Get<int>("a").Value, 1);

    prefs->Remove("a");
    prefs->Flush();
    EXPECT_FALSE(prefs->Contains("a").IsContained);
    prefs->Set("a", 2);
    EXPECT_EQ(world->Get<Preferences>().GetString("a"), "2");
}

TEST_F(SettingsProviders, ADisposedProviderDoesNotFlushAgain)
{
    auto prefs = StartPrefs();
    // With automatic flushing off, "before" can reach the preferences only through Dispose, and
    // "after" only through a flush that must no longer happen when the last pointer goes.
    prefs->CurrentConfiguration()->AlwaysFlush = false;
    prefs->Set("before", 1);
    prefs->Dispose();
    prefs->Set("after", 1);
    prefs = nullptr;
    EXPECT_THAT(world->Get<Preferences>().Keys(), testing::ElementsAre("before"));
}

TEST_F(SettingsProviders, WhatIsUnflushedAtTheExitIsSavedIfSoConfigured)
{
    content.Write("data/data/config/settings.json", "{}");
    // The order matters: the true pass leaves saved values in the folders, which a later false
    // pass would read as 3 instead of 0.
    for (const bool flushOnDestroy : {false, true})
    {
        SettingsConfiguration configuration;
        for (const ProviderConfiguration& provider : configuration.ProviderConfigurations)
        {
            // The reference is const, but Settings points to a shared object, so the change still
            // reaches the configuration.
            provider.Settings->AlwaysFlush = false;
            provider.Settings->FlushOnDestroy = flushOnDestroy;
        }
        // A raw pointer, so the test does not keep the manager alive past Restart. It dangles
        // afterwards and has to be resolved again.
        ISettingsManager* settings = world->Resolve<SettingsManager>().get();
        settings->Init(configuration);
        settings->Set("file", 1);
        settings->Set("entry", 2, "settings.provider.player.prefs");

        Restart();
        settings = world->Resolve<SettingsManager>().get();
        settings->Init();
        // 1 from the file plus 2 from the preferences, or the two defaults of 0. A sum of 1 or 2
        // would mean that only one provider saved.
        EXPECT_EQ(settings->Get<int>("file") + settings->Get<int>("entry"), flushOnDestroy ? 3 : 0);
    }
}

} // namespace
} // namespace Quor::Settings::Providers
