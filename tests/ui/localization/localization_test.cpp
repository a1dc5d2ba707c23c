/*
 * Checks which text comes back for a key when language tables are loaded on demand. The fixture
 * takes the localization service from a kernel world and either writes language files into that
 * world or swaps in another provider. A translation loads its language by itself and turns
 * failures into the default text, while a direct load returns a promise whose state names the
 * reason. The last two tests need no world.
 */
#include "engine/core/thread_pool.hpp"
#include "tests/foundation/promises/promise_probe.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "ui/localization/file_localization_providers.hpp"
#include "ui/localization/localization_service.hpp"
#include "ui/localization/localization_utils.hpp"
#include "ui/localization/plain_localization_provider.hpp"
#include "ui/register_types.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Quor
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::StateOf;

// Ignores the language it is asked for and runs Answer at every load, so a test can hand out a
// promise that it settles later, or throw from inside the load.
struct ScriptedProvider : ILocalizationProvider
{
    std::function<IPromise<LocalizationItems>()> Answer;

    IPromise<LocalizationItems> LoadLanguage(const std::string&) override { return Answer(); }
};

struct Localization : testing::Test
{
    void Package(const std::string& language, std::string_view text)
    {
        World.AddFile("resources/data/Localization/" + language + ".json", text);
    }

    void Provide(std::function<IPromise<LocalizationItems>()> answer)
    {
        const auto provider = std::make_shared<ScriptedProvider>();
        provider->Answer = std::move(answer);
        Service->SetProvider(provider);
    }

    // Must stay above Service, whose initializer resolves from it: members are built in this order
    // and destroyed in reverse.
    Testing::KernelWorld World{{.Types = RegisterUITypes}};
    std::shared_ptr<LocalizationService> Service = World.Resolve<LocalizationService>();
};

using LocalizationThreads = Localization;

TEST_F(Localization, ComponentsGetTheTextsOfTheCurrentLanguage)
{
    // In this raw string, \\n is a JSON backslash followed by an n, and \n a real line break; the
    // service turns both into line breaks. Keys ignore case, so the second spelling is a
    // duplicate: the first text wins and 2 of 3 entries remain.
    Package("en", R"({"HelloWorld": "one\\ntwo\nthree", "helloworld": "second", "Only": "English"})");
    Package("de", R"({"HelloWorld": "Grüß dich"})");
    // An empty key is answered without a load, so "en" is still absent on the next line.
    EXPECT_EQ(CoreBaseBehaviour::T("", "default"), "default");
    EXPECT_FALSE(Service->IsLoaded("en"));

    EXPECT_EQ(CoreBaseBehaviour::T("HELLOWORLD", "default"), "one\ntwo\nthree");
    EXPECT_THAT(World.Logged(LogType::Log),
                testing::IsSupersetOf(
                    {"Duplicate key 'helloworld' found for language 'en'. Skipping!", "Loaded 2 entries for 'en'"}));

    Service->CurrentLanguage = " DE ";
    EXPECT_EQ(CoreBaseBehaviour::T("helloWorld", "default"), "Grüß dich");
    EXPECT_EQ(CoreBaseBehaviour::T("Only", "default"), "default");
    EXPECT_EQ(Service->Translate("Only", "default", "EN"), "English");
}

TEST_F(Localization, KeysWithoutATextAreRecordedOnceWhenAskedTo)
{
    Package("en", R"({"empty": "", "null": null, "there": "yes"})");
    Service->Translate("early", "");
    Service->RecordMissingKeys = true;
    // Empty texts and nulls count as missing, just like absent keys. Repeats add nothing, and the
    // list keeps the order of first requests.
    for (const char* key : {"empty", "absent", "null", "empty", "absent"})
        EXPECT_EQ(Service->Translate(key, "default"), "default");
    Service->Translate("there", "");
    EXPECT_THAT(Service->MissingKeys, ElementsAre("empty", "absent", "null"));
}

TEST_F(Localization, AValueThatIsNotAStringIsItsJsonText)
{
    // Numbers, booleans and containers become compact JSON, so [1, "a"] loses its space, while
    // null counts as no text.
    Package("en", R"({"lives": 3, "speed": -1.5, "on": true, "off": false, "none": null, "list": [1, "a"],)"
                  R"( "more": {"x": {}}, "text": "still here"})");
    const std::pair<std::string, std::string> cases[] = {
        {"lives", "3"},      {"speed", "-1.5"},      {"on", "true"},          {"off", "false"},
        {"none", "default"}, {"list", R"([1,"a"])"}, {"more", R"({"x":{}})"}, {"text", "still here"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Service->Translate(key, "default"), text) << key;
}

TEST_F(Localization, ABrokenOrMissingFileGivesTheDefaultsAndIsTriedAgain)
{
    // Language, file content and part of the expected reason. The 100,000 open brackets would
    // exhaust the stack of a parser that recursed without a limit. An empty object parses, but
    // still counts as a failed load.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"cut", R"({"key": "text", "oth)", "parse error"},
        {"list", R"(["key"])", "must be one JSON object"},
        {"deep", std::string(100'000, '['), "nested more than"},
        {"bare", "{}", "No localization items for language 'bare'"},
    };
    for (const auto& [language, text, reason] : cases)
    {
        Package(language, text);
        EXPECT_EQ(Service->Translate("key", "default", language), "default");
        EXPECT_THAT(StateOf(Service->LoadLanguage(language)), HasSubstr(reason));
    }
    EXPECT_THAT(World.Logged(LogType::Log), Contains("No localization item doaded for 'bare'"));

    EXPECT_EQ(Service->Translate("key", "default", " "), "default");
    EXPECT_EQ(StateOf(Service->LoadLanguage("")), "rejected: Requested language is null");
    EXPECT_EQ(StateOf(Service->LoadLanguage("en")), "rejected: Language file not found data/Localization/en");
    // The file turns up after "en" has already failed, and is found because a failed load is not
    // remembered.
    Package("en", R"({"key": "text"})");
    EXPECT_EQ(Service->Translate("key", "default"), "text");
}

TEST_F(Localization, ProvidersCanBeExchangedAndALoadReplacesTheTable)
{
    const auto plain = std::make_shared<PlainLocalizationProvider>();
    plain->AddEntry("en", "Old", "from code");
    // The provider keeps the language as given, while the service asks for it in lower case, so
    // "FR" is never matched.
    plain->AddEntry("FR", "Old", "never found");
    Service->SetProvider(plain);
    EXPECT_EQ(Service->Translate("old", ""), "from code");
    EXPECT_EQ(StateOf(Service->LoadLanguage("FR")), "rejected: Language not found");

    World.AddFile("data/Texts/en", R"({"New": "from a file"})");
    Service->SetProvider(std::make_shared<StreamingAssetsFileLocalizationProvider>("Texts"));
    // A new provider leaves loaded tables in place. The explicit load below replaces the whole
    // table instead of merging, which is why "old" is gone afterwards.
    EXPECT_EQ(Service->Translate("old", ""), "from code");
    EXPECT_EQ(StateOf(Service->LoadLanguage("EN ")), "resolved");
    EXPECT_EQ(Service->Translate("old", "gone") + Service->Translate("new", ""), "gonefrom a file");
    EXPECT_THAT(StateOf(Service->LoadLanguage("fr")), HasSubstr("Texts/fr"));

    Provide([]() -> IPromise<LocalizationItems> { throw Exception("out of order"); });
    EXPECT_EQ(Service->Translate("key", "default", "fr"), "default");
    EXPECT_THAT(World.TakeErrors(), ElementsAre(HasSubstr("out of order")));

    Service->SetProvider(nullptr);
    EXPECT_EQ(StateOf(Service->LoadLanguage("fr")), "rejected: No localization provider selected");
}

TEST_F(LocalizationThreads, ATranslationWaitsForASlowProviderButNotForEver)
{
    Provide(
        [&]
        {
            const Promise<LocalizationItems> items;
            World.Threads().Run([items] { items.Resolve({{"key", "from a thread"}}); });
            return items;
        });
    EXPECT_EQ(Service->Translate("key", "default"), "from a thread");

    const Promise<LocalizationItems> late;
    Provide([late] { return late; });
    Service->Settings.BlockingLoadTimeout = 0;
    EXPECT_EQ(Service->Translate("key", "default", "fr"), "default");

    // A second service waits on the same pending answer and is destroyed before it comes.
    // Resolving must then fill the surviving service and reject the promise of the destroyed one.
    auto shortLived = Make<LocalizationService>();
    shortLived->SetProvider(Service->Provider);
    const IPromise<> abandoned = shortLived->LoadLanguage("fr");
    shortLived.reset();

    late.Resolve({{"key", "enfin"}});
    EXPECT_TRUE(Service->IsLoaded("fr"));
    EXPECT_EQ(abandoned.CurState(), PromiseState::Rejected);
}

TEST(LocalizationUtils, NamesTheLanguageFileOfTheDevice)
{
    const char* set = std::getenv("LC_ALL");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string before = set ? set : "";
    // Region, encoding and modifier are cut off, then some codes are renamed: "he" gives "iw", and
    // "zh" gives "ch" with a region but stays "zh" alone.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "de"}, {"be_BY@latin", "by"}, {"he_IL", "iw"}, {"nb_NO", "no"}, {"zh", "zh"},
        {"zh_CN.UTF-8", "ch"}, {"zh_TW", "ch"},       {"cy_GB", "en"}, {"C", "en"}};
    for (const auto& [locale, code] : cases)
    {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(LocalizationService::GetSystemLanguage(), code) << locale;
    }
    setenv("LC_ALL", before.c_str(), 1);
}

TEST(LocalizationUtils, NamesSpreadsheetColumns)
{
    // Letters count in base 26 without a zero digit: 28 is 1*26 + 2, hence AB, and 52 is 1*26 +
    // 26, hence AZ. Zero and negative numbers have no letters.
    const std::pair<int, const char*> cases[] = {{-1, ""},   {0, ""},    {1, "A"},    {26, "Z"},
                                                 {28, "AB"}, {52, "AZ"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [number, letters] : cases)
        EXPECT_EQ(LocalizationUtils::ColumnNumberToLetter(number), letters);
}

} // namespace
} // namespace Quor
