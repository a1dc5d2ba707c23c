/*
 * Boots a kernel in a fresh test world for each case and checks what comes out: the configuration
 * layers, the server's life, the optional services, the editor variant and the rules of
 * CoreEngine. A world made with Boots off holds a kernel that is not initialised until a startup
 * component or Boot builds it. Many checks read the captured log, and errors are taken out of it
 * so that later checks see only new ones. Several of the small classes at the top are registered
 * through the world's options to fill places that the kernel leaves empty.
 */
#include "engine/storage/resources.hpp"
#include "foundation/random/random_generator.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/startup/core_editor_startup.hpp"
#include "kernel/startup/profile_utils.hpp"
#include "kernel/startup/quor_helper.hpp"
#include "kernel/startup/quor_settings.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::MatchesRegex, testing::SizeIs, testing::StartsWith;
using Testing::KernelWorld;

constexpr std::string_view ConfigurationFile = "resources/Data/Config/Framework.Configuration.json";

/// Stands in for the server of the layer above, and tells the console what is asked of it.
class TalkativeServer : public CoreBase, public IWebServer
{
public:
    // The int comes from the container and is the configured ListeningPort: ListenOn(81) makes
    // this server say "start 81".
    explicit TalkativeServer(int port) : port(port) {}

    void Start() override { Say("start"); }
    void Stop() override { Say("stop"); }
    void Dispose() override { Say("dispose"); }

    static void Describe(Type<TalkativeServer>& type)
    {
        type.Base<CoreBase>().Implements<IWebServer>().Constructor<int>();
    }

private:
    // Spoken as warnings, so the tests can read the server's calls apart from the kernel's own
    // lines at Log level.
    void Say(const std::string& what) const { Log::Warning(what + " " + std::to_string(port)); }

    int port;
};

class Shouter : public CoreBase, public ILocalizationService
{
public:
    std::string Translate(const std::string& key, const std::string&) override { return key + "!"; }

    static void Describe(Type<Shouter>& type) { type.Base<CoreBase>().Implements<ILocalizationService>(); }
};

class Automaton : public CoreBaseBehaviour, public IAutomationManager
{
public:
    static void Describe(Type<Automaton>& type) { type.Base<CoreBaseBehaviour>().Implements<IAutomationManager>(); }
};

struct IKnobs
{
    virtual ~IKnobs() = default;
};

struct Knobs : CoreBase, IKnobs
{
    static void Describe(Type<Knobs>& type)
    {
        // The attribute alone has the kernel bind IKnobs to Knobs; the test registers the class
        // and nothing else.
        type.Base<CoreBase>().Implements<IKnobs>().Attribute(SettingsManagerAttribute{TypeOf<IKnobs>});
    }
};

struct ImpatientStartup : CoreStartup
{
    void Configure(FrameworkConfiguration& configuration) override
    {
        // Halving, unlike assigning, depends on what was there before, so it shows that the file's
        // 800 was already in place.
        configuration.Networking.Timeout /= 2;
        configuration.WebServer.ListeningPort = 1;
    }
};

struct SpecialEngine : CoreEngine
{
};

void AddServer(TypeRegistry& types)
{
    types.Add<TalkativeServer>();
}

ConfigurationOverrides::Change ListenOn(int port)
{
    // Replaces the whole WebServer record, so its other fields go back to their defaults, and with
    // those the server does start. A test world otherwise has listening turned off.
    return [port](FrameworkConfiguration& configuration) { configuration.WebServer = {.ListeningPort = port}; };
}

TEST(Startup, BuildsTheKernelBeforeTheComponentsThatComeEarlierInTheScene)
{
    KernelWorld world({.Boots = false});
    EXPECT_FALSE(world.Kernel()->IsInitialized());

    // The engine comes first in the scene on purpose: it would find no initialised kernel if
    // startup ran in scene order.
    world.LoadObjects(R"([{"Components": {"CoreEngine": {}}}, {"Components": {"CoreStartup": {}}}])");

    const auto lines = world.Logged(LogType::Log);
    EXPECT_EQ(lines.at(0), "[core-startup]: Starting up framework");
    EXPECT_EQ(lines.at(1), "[core-startup]: Ready to go!");
    EXPECT_EQ(world.Kernel()->MainThreadId(), std::this_thread::get_id());
    EXPECT_EQ(world.Resolve<BaseEngine>(), world.Kernel());
    EXPECT_EQ(world.Engine().Vessa, world.Kernel()->Vessa());
    EXPECT_THAT(world.Engine().Analyzer->GetValue("version").ToString(), MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST(Startup, TheAssetComesFirstThenConfigureThenTheApplicationAndNoneOfThemLastsIntoTheNextScene)
{
    KernelWorld world({.Boots = false});
    world.AddFile(ConfigurationFile, R"({"Networking": {"Timeout": 800}, "WebServer": {"PrivateKey": "sesame"}})");
    world.Configure([](FrameworkConfiguration& configuration) { configuration.WebServer.ListeningPort = 2; });

    world.Spawn<ImpatientStartup>();
    // The second startup builds another kernel from the file afresh. It must end with the same 400
    // and the same two providers, not with 200 or a longer list.
    world.Spawn<ImpatientStartup>();

    const auto configuration = world.Kernel()->Configuration();
    EXPECT_EQ(configuration->Networking.Timeout, 400);
    EXPECT_EQ(configuration->Networking.UserAgent, "Vessa3d / RestService");
    EXPECT_EQ(configuration->WebServer.PrivateKey, "sesame");
    EXPECT_EQ(configuration->WebServer.ListeningPort, 2);
    EXPECT_THAT(configuration->Settings.ProviderConfigurations, SizeIs(2));
}

TEST(Startup, AMalformedConfigurationIsNamedAndTheDefaultsApply)
{
    // Each text also sets Tracing to true. That it stays false shows that one bad entry rejects
    // the file as a whole. 70000 is above 65535, the highest port number; the last text lacks a
    // closing brace, so the file is named in place of a field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"UI": {"Tracing": true}, "WebServer": {"ListeningPort": "many"}})", "ListeningPort"},
        {R"({"UI": {"Tracing": true}, "WebServer": {"ListeningPort": 70000}})", "ListeningPort"},
        {R"({"UI": {"Tracing": true}, "Logging": {"DisplayNothing": true}})", "DisplayNothing"},
        {R"({"UI": {"Tracing": true}, "Injection": {"SceneObjectsFinder": "Guess"}})", "SceneObjectsFinder"},
        {R"({"UI": {"Tracing": true)", "Framework.Configuration"},
    };
    for (const auto& [text, named] : cases)
    {
        KernelWorld world({.Boots = false});
        world.AddFile(ConfigurationFile, text);
        world.Boot();

        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(named))) << text;
        EXPECT_TRUE(world.Kernel()->IsInitialized());
        EXPECT_FALSE(world.Kernel()->Configuration()->UI.Tracing);
    }
}

TEST(Startup, TheShippedConfigurationIsWellFormedAndCarriesNoKey)
{
    const KernelWorld world({.Boots = false, .ShippedContent = true});
    const auto configuration = Utils::QuorHelper::GetFrameworkConfiguration();
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->WebServer.PrivateKey, "");
}

TEST(Startup, EachSceneReplacesTheServerAndQuittingStopsIt)
{
    KernelWorld world({.Types = AddServer, .Configure = ListenOn(81)});
    // Takes effect with the next kernel, so the running server keeps port 81 until the scene is
    // loaded.
    world.Configure(ListenOn(82));
    world.LoadWithKernel();
    world.Quit();

    // The order matters: the old server is stopped and disposed of before its successor starts.
    EXPECT_THAT(world.Logged(LogType::Warning),
                ElementsAre("start 81", "stop 81", "dispose 81", "start 82", "stop 82", "dispose 82"));
    EXPECT_THAT(world.Logged(LogType::Log), Contains("[core-startup] Shutting down framework"));
}

TEST(Startup, TheServerIsMadeButNotStartedInTestModeOrWhenNotListening)
{
    KernelWorld world({.Types = AddServer});
    EXPECT_TRUE(world.Kernel()->WebServer());
    world.Kernel()->Shutdown();
    EXPECT_THAT(world.Logged(LogType::Warning), IsEmpty());

    world.Configure(ListenOn(81));
    world.Kernel()->SetIsTesting(true);
    world.LoadWithKernel();
    world.Kernel()->Dispose();
    // No start appears for either server. 8181 belongs to the first one, made before ListenOn(81)
    // was given.
    EXPECT_THAT(world.Logged(LogType::Warning), ElementsAre("stop 8181", "dispose 8181", "dispose 81"));
}

TEST(Startup, TheSocketsAreEmptyUntilALayerRegistersTheirClasses)
{
    {
        // In a block of its own, so that this world ends before the next one begins. With no
        // localization service registered, T falls back to its second argument.
        const KernelWorld bare;
        EXPECT_FALSE(bare.Engine().AutomationManager);
        EXPECT_FALSE(bare.Kernel()->WebServer());
        EXPECT_EQ(CoreBaseBehaviour::T("hello", "Hi"), "Hi");
    }

    const KernelWorld world({.Types = [](TypeRegistry& types) { types.Add<Shouter, Automaton, Knobs>(); }});
    EXPECT_TRUE(world.Engine().AutomationManager.As<Automaton>());
    EXPECT_EQ(CoreBaseBehaviour::T("hello", "Hi"), "hello!");
    // TypeOf yields one object per type, so equal addresses mean the same type.
    EXPECT_EQ(&world.Kernel()->Container()->GetResolvedFor(TypeOf<IKnobs>()), &TypeOf<Knobs>());
}

TEST(Startup, AfterDisposeThereIsANewKernelThatIsNotInitialised)
{
    KernelWorld world;
    // Weak, or the test itself would keep the old kernel alive.
    const std::weak_ptr<BaseEngine> disposed = world.Kernel();
    world.Kernel()->Dispose();
    world.RunFrames();
    world.TakeErrors();

    EXPECT_TRUE(disposed.expired());
    world.Spawn<CoreEngine>("Orphan");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(StartsWith("BaseEngine in Awake is not yet initialized for 'Orphan'")));

    world.LoadWithKernel();
    world.RunFrames();
    EXPECT_TRUE(world.Kernel()->IsInitialized());
}

TEST(Startup, TheEditorTwinBuildsTheSameKernel)
{
    KernelWorld world({.Boots = false});
    world.Spawn<Editors::CoreEditorStartup>();

    EXPECT_THAT(world.Logged(LogType::Log),
                ElementsAre("[<color=#00FFFFFF>core-editor-startup</color>]: Initializing editor framework...",
                            EndsWith("]: Finished initializing editor framework")));
    EXPECT_EQ(&world.Kernel()->Container()->GetResolvedFor(TypeOf<IRandomGenerator>()), &TypeOf<RandomGenerator>());
}

TEST(CoreEngine, StartsNothingWhileTheKernelIsMarkedAsNotInitialised)
{
    Testing::KernelWorld world;
    // Only the mark is changed on a kernel that has already booted; CoreEngine goes by the mark.
    world.Kernel()->SetIsInitialized(false);
    world.Spawn<CoreEngine>("Late");
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("not yet initialized for 'Late'")));
}

TEST(CoreEngine, ANewerOneDestroysTheObjectOfTheOlder)
{
    KernelWorld world;
    world.RunFrames();
    const Ref<CoreEngine> older = CoreEngine::Instance();
    // A registered engine of another type throws, whereas none registered gives an empty result,
    // as at the end of this test.
    EXPECT_THROW(older->GetSpecialized<SpecialEngine>(), InvalidCastException);

    const auto newer = world.Spawn<SpecialEngine>();
    world.RunFrames();

    EXPECT_FALSE(older);
    EXPECT_EQ(CoreEngine::Instance(), newer);
    EXPECT_EQ(newer->GetSpecialized<SpecialEngine>(), newer);
    newer->RegisterSpecializedEngine(nullptr);
    EXPECT_FALSE(newer->GetSpecialized<SpecialEngine>());
}

TEST(CoreEngine, KeptObjectsOutliveTheSceneAndAreListed)
{
    KernelWorld world;
    const Ref<SceneObject> kept = world.Scenes().CreateObject("Kept");
    CoreBaseBehaviour::DontDestroyOnLoad(*kept);
    world.LoadWithKernel();

    EXPECT_TRUE(kept);
    // The kernel asked here is the new one, built after the object was marked, so the list has to
    // survive the rebuild.
    EXPECT_THAT(world.Kernel()->DontDestroyOnLoadObjects(), ElementsAre(kept));
}

struct Kitchen
{
    // Profile takes the name for its log line from the function that calls it, here Kitchen.Bake;
    // calling it from another function would change the line.
    static void Bake(const std::function<void()>& recipe) { Utils::ProfileUtils::Profile(recipe); }
};

TEST(ProfileUtils, LogsOnlyWorkThatRanThrough)
{
    const Testing::TestWorld world;
    Kitchen::Bake(nullptr);
    EXPECT_THROW(Kitchen::Bake([] { throw Exception("burnt"); }), Exception);
    Kitchen::Bake([] {});

    // One line for three calls: the missing recipe and the one that throws leave none.
    EXPECT_THAT(world.Logged(LogType::Log), ElementsAre(MatchesRegex("\\[profile\\] Kitchen\\.Bake took [0-9]+ms")));
}

TEST(QuorSettings, EachRecordHasATokenOfItsOwn)
{
    // Two default-made records are compared, so a token that is fixed or shared between records
    // would fail.
    EXPECT_NE(QuorSettings().KvStoreToken, QuorSettings().KvStoreToken);
}

} // namespace
} // namespace Quor
