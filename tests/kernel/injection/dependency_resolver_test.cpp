/*
 * Spawns or makes small local types whose Describe functions mark fields for injection, then reads
 * what arrived in the fields and what was logged. Services are shared or made anew according to
 * their attribute, while components are looked up in the scene and made under a runtime container
 * when none is found. Further tests cover cycles, lists, the injection graph, other threads and
 * the attribute that adds a component. Each test builds its own KernelWorld, and settings that the
 * resolver should see must be in place before the kernel starts.
 */
#include "foundation/random/random_generator.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/startup/engine_statistics.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

#include <future>

namespace Quor
{
namespace
{

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr,
    testing::IsSupersetOf, testing::MatchesRegex, testing::SizeIs, testing::StartsWith;
using Testing::KernelWorld;

/// A component with one injected member, and one that takes it from the object "Player".
template <class Member, bool FromPlayer = false>
struct Needs : CoreBaseBehaviour
{
    // Filled by the time Spawn returns, so a test can read it at once. It stays empty when the
    // resolver gives up.
    Member Got;

    static void Describe(Type<Needs>& type)
    {
        // Every instantiation takes the same name, so log lines say "Needs.Got" and graph edges
        // end in "Needs" whatever the type of the member is.
        type.Named("Needs").template Base<CoreBaseBehaviour>().Field("Got", &Needs::Got,
                                                                     InjectAttribute{FromPlayer ? "Player" : ""});
    }
};

// Goes through the field of a newly spawned component instead of asking the resolver directly, so
// a failure ends as an empty pointer and a logged error.
template <class Service>
std::shared_ptr<Service> Inject(KernelWorld& world)
{
    return world.Spawn<Needs<std::shared_ptr<Service>>>()->Got;
}

struct Bank : CoreBase
{
    std::shared_ptr<IRandomGenerator> Dice;
    // Would stay false if set-up ran before the fields were injected.
    bool HadDiceInSetUp = false;

    void OnConstructed() override { HadDiceInSetUp = Dice != nullptr; }

    static void Describe(Type<Bank>& type) { type.Base<CoreBase>().Field("Dice", &Bank::Dice, InjectAttribute{}); }
};

struct Ticket
{
    static void Describe(Type<Ticket>& type) { type.Attribute(InjectableAttribute{InjectableInstanceType::Transient}); }
};

// Abstract and bound to no implementation, so the resolver has nothing it could make.
struct IVault
{
    virtual ~IVault() = default;
    virtual void Open() = 0;
};

// Can be constructed but fails in its set-up, which must not let the exception out of the
// injection.
struct Brittle : CoreBase
{
    void OnConstructed() override { throw Exception("snapped"); }
};

struct Radar : Component
{
};

// Transient, so each request makes another one, and the name in the attribute becomes the name of
// the new object.
struct Flare : Component
{
    static void Describe(Type<Flare>& type)
    {
        type.Base<Component>().Attribute(InjectableAttribute{InjectableInstanceType::Transient, "Signal"});
    }
};

// Needed where JSON names "Radar", because a scene or template can only refer to a registered
// type. Tests that use Radar from C++ alone do without it.
void AddRadar(TypeRegistry& types)
{
    types.Add<Radar>();
}

TEST(Injection, AServiceIsSharedAndIsItselfInjectedBeforeItsSetUp)
{
    KernelWorld world;
    const auto bank = Inject<Bank>(world);

    EXPECT_EQ(Inject<Bank>(world), bank);
    EXPECT_TRUE(bank->HadDiceInSetUp);
    // Bank asked for the interface and this asks for the class, yet both get one instance.
    EXPECT_EQ(Inject<RandomGenerator>(world), bank->Dice);
    EXPECT_NE(Inject<Ticket>(world), Inject<Ticket>(world));
    // An object made from its type, outside the shared services, is also injected before its
    // set-up.
    EXPECT_TRUE(Make(TypeOf<Bank>()).As<Bank>()->HadDiceInSetUp);
}

TEST(Injection, TheFirstRelationAndTheFirstInstanceDecide)
{
    KernelWorld world;
    const auto loaded = std::make_shared<RandomGenerator>(6);
    // The kernel has its own relation for the interface already, so this later one has no effect.
    // If it had, the resolver would turn to Bank, which is no IRandomGenerator.
    world.Kernel()->Container()->Bind<IRandomGenerator>().To<Bank>();
    world.Kernel()->Resolver()->Preload(loaded);
    world.Kernel()->Resolver()->Preload(std::make_shared<RandomGenerator>());

    EXPECT_EQ(Inject<IRandomGenerator>(world), loaded);
}

TEST(Injection, WhatCannotBeMadeIsLoggedCountedAndLeftEmpty)
{
    KernelWorld world;
    // Read first, so that the test depends only on the difference: three failed attempts still add
    // 3.
    const std::int64_t before = EngineStatistics::Current().InjectionsCount;

    EXPECT_FALSE(Inject<IVault>(world));
    EXPECT_FALSE(Inject<Brittle>(world));
    EXPECT_FALSE(Inject<Brittle>(world));

    // "snapped" comes twice because a failed service is not remembered: the second request tries
    // to make it again.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("IVault"), HasSubstr("snapped"), HasSubstr("snapped")));
    EXPECT_THAT(EngineStatistics::Current().Dump(),
                StartsWith("Injections Count: " + std::to_string(before + 3) + "\nInjections time: "));
}

struct Egg;

struct Hen : CoreBase
{
    std::shared_ptr<Egg> Next;
    static void Describe(Type<Hen>& type);
};

struct Egg : CoreBase
{
    std::shared_ptr<Hen> Next;
    static void Describe(Type<Egg>& type) { type.Base<CoreBase>().Field("Next", &Egg::Next, InjectAttribute{}); }
};

// Defined below Egg, so that Egg is a complete type when Field is given a pointer to it.
void Hen::Describe(Type<Hen>& type)
{
    type.Base<CoreBase>().Field("Next", &Hen::Next, InjectAttribute{});
}

// Being transient, it cannot be satisfied by an instance that exists already: each Mirror would
// need a further one without end if the resolver did not stop at the repeated type.
struct Mirror : CoreBaseBehaviour
{
    Ref<Mirror> Next;

    static void Describe(Type<Mirror>& type)
    {
        type.Base<CoreBaseBehaviour>()
            .Attribute(InjectableAttribute{InjectableInstanceType::Transient})
            .Field("Next", &Mirror::Next, InjectAttribute{});
    }
};

TEST(Injection, ACycleIsNamedAndBroken)
{
    KernelWorld world;
    const auto hen = Inject<Hen>(world);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Dependency cycle: Hen -> Egg -> Hen")));
    // The first Next is the Egg, which was made. Its own Next would have closed the circle, so
    // that is the field left empty.
    EXPECT_FALSE(hen->Next->Next);

    world.Spawn<Mirror>();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Dependency cycle: Mirror -> Mirror")));
}

struct Tower : CoreBase
{
    Ref<Needs<std::shared_ptr<Tower>>> Pilot;

    static void Describe(Type<Tower>& type) { type.Base<CoreBase>().Field("Pilot", &Tower::Pilot, InjectAttribute{}); }
};

TEST(Injection, AServiceAndAComponentMayNeedEachOther)
{
    const KernelWorld world;
    const auto tower = world.Resolve<Tower>();
    // The circle runs through a component here, and it closes instead of being broken as with Hen
    // and Egg: the Pilot holds the very Tower that holds it.
    EXPECT_EQ(tower->Pilot->Got, tower);
}

TEST(Injection, AMissingComponentIsMadeOnceUnderTheContainerAndAgainWhenItIsGone)
{
    KernelWorld world;
    const Ref<Radar> radar = world.Spawn<Needs<Ref<Radar>>>()->Got;
    EXPECT_EQ(radar->GetObject().Path(), "Runtime Resolve Container/Radar");
    EXPECT_EQ(world.Spawn<Needs<Ref<Radar>>>()->Got, radar);
    EXPECT_EQ(world.Resolve<Radar>(), radar);

    DependencyResolver::ClearResolveContainer();
    // The frame lets the clearing finish. The old Ref then tests false, and the next request makes
    // a new Radar under a new container.
    world.RunFrames();
    EXPECT_FALSE(radar);
    EXPECT_EQ(world.Spawn<Needs<Ref<Radar>>>()->Got->GetObject().Path(), "Runtime Resolve Container/Radar");

    const Ref<Flare> flare = world.Spawn<Needs<Ref<Flare>>>()->Got;
    EXPECT_EQ(flare->Name(), "Signal");
    EXPECT_NE(world.Spawn<Needs<Ref<Flare>>>()->Got, flare);
}

TEST(Injection, AKeptContainerIsMovedIntoTheActiveScene)
{
    KernelWorld world;
    world.RunFrames();
    // Puts the container among the objects that outlive a scene change, so that it is outside
    // Level when Radar is requested below.
    world.Scenes().KeepAcrossScenes(*world.Scenes().Find("Runtime Resolve Container"));
    const Scene& level = world.LoadWithKernel("[]", "Level");

    // Radar is made under the container, which is moved into the active scene, so the component
    // belongs to Level.
    EXPECT_EQ(&world.Resolve<Radar>()->GetObject().GetScene(), &level);
    EXPECT_THAT(world.Logged(LogType::Log),
                Contains(AllOf(StartsWith("[dependency-resolver] Moving the 'Runtime Resolve Container' out of the "),
                               EndsWith(" into Level"))));
}

TEST(Injection, FindsTheFirstComponentOrTheOneOnTheNamedObject)
{
    using FromPlayer = Needs<Ref<Radar>, true>;
    KernelWorld world({.Types = AddRadar});
    // The names differ only in case. The inactive "player" has the Radar and the active "Player"
    // has none.
    world.LoadWithKernel(R"([{"Name": "player", "Active": false, "Components": {"Radar": {}}}, {"Name": "Player"}])");
    // A search without a name also accepts a component on an inactive object.
    EXPECT_EQ(world.Spawn<Needs<Ref<Radar>>>()->Got->Name(), "player");

    // The name is compared exactly, so "Player" is found and lacks the component. That is an
    // error, and no Radar is added to it or made elsewhere.
    EXPECT_FALSE(world.Spawn<FromPlayer>()->Got);
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("Injection error: Attempted to inject Needs.Got[Radar] from object Player, but that object "
                            "doesn't have a component of type [Radar]. Injection will be skipped"));

    // With no object of that name left, the resolver makes one called "Player" under the
    // container, and the next request finds it by its name.
    world.Scenes().Find("Player")->DestroyImmediate();
    const Ref<Radar> made = world.Spawn<FromPlayer>()->Got;
    EXPECT_EQ(made->GetObject().Path(), "Runtime Resolve Container/Player");
    EXPECT_EQ(world.Spawn<FromPlayer>()->Got, made);
}

TEST(Injection, WithoutANameTheFirstInTheSearchOrderIsSuppliedEveryTime)
{
    KernelWorld world;
    SceneObject& first = world.Scenes().CreateObject("first");
    SceneObject& second = world.Scenes().CreateObject("second");
    second.CreateChild("deep").AddComponent<Radar>();
    // Spawns a new component at each call, so the answer must follow the hierarchy as it stands
    // and not an earlier result.
    const auto supplied = [&world] { return world.Spawn<Needs<Ref<Radar>>>()->Got->GetObject().Path(); };
    EXPECT_EQ(supplied(), "second/deep");

    // Each change of what comes first: a component before it, a move in front, a move to the kept objects, a parent.
    first.AddComponent<Radar>();
    EXPECT_EQ(supplied(), "first");
    second.SetSiblingIndex(0);
    EXPECT_EQ(supplied(), "second/deep");
    // Kept objects are searched after those of the scene, so "first" wins although "second" was
    // moved in front of it.
    world.Scenes().KeepAcrossScenes(second);
    EXPECT_EQ(supplied(), "first");
    // Takes "first" along to the kept objects as a child of "deep". A parent is searched before
    // its children, so "deep" wins.
    first.SetParent(&second.Child(0));
    EXPECT_EQ(supplied(), "second/deep");
    second.Child(0).GetComponent<Radar>()->Destroy();
    world.RunFrames();
    EXPECT_EQ(supplied(), "second/deep/first");
}

TEST(Injection, TheResourcesSearchTakesTheNewestOrATemplate)
{
    KernelWorld world({.Types = AddRadar, .Configure = [](FrameworkConfiguration& configuration) {
                           configuration.Injection.SceneObjectsFinder = DependencyResolverSceneFinder::ResourcesSearch;
                       }});
    world.AddFile("resources/Player.json", R"({"Components": {"Radar": {}}})");
    world.Spawn<Radar>();
    const auto newest = world.Spawn<Radar>();
    EXPECT_EQ(world.Spawn<Needs<Ref<Radar>>>()->Got, newest);

    // No object in the scene is called "Player", so the search goes on to the resources and
    // supplies the Radar of the template itself, not of a copy.
    const Ref<Radar> packaged = world.Spawn<Needs<Ref<Radar>, true>>()->Got;
    EXPECT_TRUE(packaged->GetObject().IsTemplate());
    // Once loaded, the template's Radar is within reach of the search without a name too, and
    // comes before both spawned ones.
    EXPECT_EQ(world.Spawn<Needs<Ref<Radar>>>()->Got, packaged);
}

TEST(Injection, AListTakesEveryActiveComponentOrThoseOfOneObject)
{
    using Radars = std::vector<Ref<Radar>>;
    KernelWorld world({.Types = AddRadar});
    // Unlike a single component, a list asked from an object that does not exist makes nothing and
    // logs an error.
    world.Spawn<Needs<Radars, true>>();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("'Player'")));

    // Takes effect from the next start-up on, so it has to come before LoadWithKernel, which
    // rebuilds the kernel.
    world.Configure([](auto& configuration) { configuration.Logging.DisplayInjectionLogs = true; });
    world.LoadWithKernel(R"([{"Name": "Player", "Components": {"Radar": {}, "Radar#2": {}}, "Children": [
        {"Name": "Hat", "Components": {"Radar": {}}}, {"Active": false, "Components": {"Radar": {}}}]}])");
    // Two on Player and one on Hat make three. The Radar on the inactive child is left out.
    EXPECT_THAT(world.Spawn<Needs<Radars>>()->Got, SizeIs(3));
    // Only the two on Player itself count, not those of its children.
    EXPECT_THAT((world.Spawn<Needs<Radars, true>>()->Got), SizeIs(2));
    EXPECT_THAT(world.Logged(LogType::Log),
                IsSupersetOf({"Injecting array of 3 elements into Needs at field Got",
                              "> Injecting object Radar (GameObject: 'Hat').",
                              "Bindings: Injecting object Publisher into BaseEngine at property Publisher",
                              "Bindings: Injecting behaviour object VessaService into CoreEngine at field Vessa"}));
}

TEST(Injection, TheGraphCountsEachPairAndAppearsOnceThereIsAnEngineComponent)
{
    KernelWorld world({.Boots = false});
    world.Spawn<CoreStartup>();
    const auto analyzer = world.Kernel()->Analyzer();
    // Happens before there is an engine component, when the graph is not yet shown, but it is
    // counted all the same: together with the request below it gives the 2 on the edge.
    Inject<IRandomGenerator>(world);
    EXPECT_TRUE(analyzer->GetValue("di_graph").IsNull());

    world.Spawn<CoreEngine>();
    Inject<IRandomGenerator>(world);
    const std::string graph = analyzer->GetValue("di_graph").ToString();
    EXPECT_THAT(graph, StartsWith("graph TB;Logger--->Publisher;Publisher--->BaseEngine;"));
    EXPECT_THAT(graph, HasSubstr(";IRandomGenerator-- 2 -->Needs;"));
    // Each edge ends in a semicolon and so does the heading "graph TB;", hence the one taken off.
    // A graph "graph TB;A--->B;" has two semicolons and one edge.
    EXPECT_EQ(analyzer->GetValue("di_amount").As<int>(), std::ranges::count(graph, ';') - 1);
    EXPECT_THAT(analyzer->GetValue("di_time").ToString(), MatchesRegex("[0-9]+\\.[0-9][0-9]"));
}

struct Lookout : CoreBase
{
    Ref<Radar> Screen;

    static void Describe(Type<Lookout>& type)
    {
        type.Base<CoreBase>().Field("Screen", &Lookout::Screen, InjectAttribute{});
    }
};

TEST(InjectionThreads, AnotherThreadSharesTheServicesButNeverSearchesTheScene)
{
    KernelWorld world;
    const auto elsewhere = [](auto work) { return std::async(std::launch::async, work); };
    auto bank = elsewhere([] { return KernelWorld::Resolve<Bank>(); });
    // The main thread asks while the other may still be making the Bank, and both must end up with
    // one instance.
    EXPECT_EQ(world.Resolve<Bank>(), bank.get());

    const auto makeLookout = [] { return Make<Lookout>(); };
    // Radar has not been resolved yet, so it would take a search of the scene. Off the main thread
    // that is refused and the field stays empty.
    EXPECT_FALSE(elsewhere(makeLookout).get()->Screen);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Only the main thread")));

    const Ref<Radar> radar = makeLookout()->Screen;
    // Now that the main thread has resolved Radar, the other thread is given the same one without
    // a search.
    EXPECT_EQ(elsewhere(makeLookout).get()->Screen, radar);
}

// Height is deliberately no component. It stands before Own to show that a field which is skipped
// does not stop the next one.
struct Builder : CoreBaseBehaviour
{
    int Height = 3;
    Ref<Radar> Own;

    static void Describe(Type<Builder>& type)
    {
        type.Base<CoreBaseBehaviour>()
            .Field("Height", &Builder::Height, AddComponentAttribute{})
            .Field("Own", &Builder::Own, AddComponentAttribute{});
    }
};

TEST(AddComponentResolver, AddsANewComponentAndSkipsWhatIsNone)
{
    KernelWorld world;
    const auto earlier = world.Spawn<Radar>("Site");
    const auto builder = earlier->GetObject().AddComponent<Builder>();

    // The object has a Radar already, but the attribute adds a second one instead of taking the
    // first.
    EXPECT_THAT(earlier->GetObject().GetComponents<Radar>(), ElementsAre(earlier, builder->Own));
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(AllOf(StartsWith("Failed to add component for [Site.Height]: typeof("),
                                  EndsWith(") is not a subclass of Vessa.Component. Skipping..."))));
}

} // namespace
} // namespace Quor
