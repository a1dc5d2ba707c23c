/*
 * Checks the settings manager against a JSON settings file and the player preferences, and against
 * a stub provider whose promises the test settles itself. TwoProviders seeds the file in its
 * constructor and the preferences in Start, which then initialises the manager; tests write
 * through the manager or an observable and compare what each provider holds, rendered as one short
 * text. This shows which provider a read, write or removal reaches, when listeners are called, and
 * how errors come back. Some tests skip Start and work on a manager with no providers, or with a
 * stub added by hand.
 */
#include "data/settings/player_prefs_settings_provider.hpp"
#include "data/settings/settings_manager.hpp"
#include "tests/data/data_world.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

namespace Quor::Settings
{
namespace
{

using namespace Testing;
using namespace Providers;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* PrefsId = "settings.provider.player.prefs";

struct Options : CoreBase
{
    // Filled by injection through the interface when Make builds the object, so each Options shows
    // which manager the container hands out.
    std::shared_ptr<ISettingsManager> Manager;

    static void Describe(Type<Options>& type)
    {
        type.Base<CoreBase>().Field("Manager", &Options::Manager, InjectAttribute{});
    }
};

/// Answers when the test says so.
struct SlowProvider : PlayerPrefsSettingsProvider
{
    // One promise for each flush asked for, in call order. The size tells how many flushes were
    // started, and settling an element settles what that caller is waiting for.
    std::vector<Promise<>> Flushes;
    // Shared by all containment questions, whatever the name. It stays pending until the test
    // settles it, and assigning {} makes it pending again.
    Promise<ProviderContainsResult> Containment;

    IPromise<> Flush() override { return Flushes.emplace_back(); }
    IPromise<ProviderContainsResult> ContainsAsync(const std::string&) override { return Containment; }
};

// Kept apart from testing::Test so that the policy table can build a fresh one for each case,
// while the fixtures inherit it.
struct TwoProviders
{
    TwoProviders() { world.AddFile("data/data/config/settings.json", R"({"both": 1})"); }

    /// The file holds "both"; the preferences hold "both" and "second".
    void Start(ProviderUpdatePolicy policy = ProviderUpdatePolicy::FirstProviderOnly)
    {
        // The policy has to be set before the kernel loads, and the preferences filled before Init
        // starts the providers.
        world.Configure([policy](FrameworkConfiguration& all) { all.Settings.ProviderUpdatePolicy = policy; });
        world.LoadWithKernel();
        world.Get<Preferences>().SetString("both", "2");
        world.Get<Preferences>().SetString("second", "2");
        settings->Init();
    }

    /// What each provider holds, such as "1 -".
    std::string Held(const std::string& name) const
    {
        std::string held;
        for (const ProviderPointer& provider : settings->Providers())
        {
            held += held.empty() ? "" : " ";
            // Contains is asked first because the JSON provider throws from Get when it lacks the
            // name. The file comes first and the preferences second, so after Start "both" gives
            // "1 2" and "second" gives "- 2".
            held += provider->Contains(name).IsContained ? std::to_string(provider->Get<int>(name).Value) : "-";
        }
        return held;
    }

    std::shared_ptr<ObservableSettingOf<int>> Observe(const std::string& name, int defaultValue = 0)
    {
        std::shared_ptr<ObservableSettingOf<int>> observable;
        // The callback fills a local by reference, so the promise must already be settled when
        // Then is called. If it was rejected, the result is null.
        settings->GetObservable<int>(name, defaultValue).Then([&](const auto& found) { observable = found; });
        return observable;
    }

    // Must be declared before the manager pointer: Make runs in that member's initializer and
    // needs the world, which also has to outlive it.
    DataWorld world;
    std::shared_ptr<ISettingsManager> settings = Make<Options>()->Manager;
};

class SettingsManagerTest : public testing::Test, public TwoProviders
{
};

TEST_F(SettingsManagerTest, IsOneSharedServiceThatStartsWithoutProviders)
{
    EXPECT_EQ(Make<Options>()->Manager, settings);
    settings->Init(std::nullopt);
    EXPECT_FALSE(settings->IsInitialized());
    // Without a provider, reads answer with the default, containment is false and a flush has
    // nothing to do. Calls that need a provider throw at once, and the asynchronous ones do so too
    // instead of returning a rejected promise.
    EXPECT_EQ(settings->Get<int>("a", 4), 4);
    EXPECT_FALSE(settings->ContainsSetting("a"));
    EXPECT_EQ(StateOf(settings->FlushSettingsAsync()), "resolved");
    EXPECT_THROW(settings->Set("a", 1), InvalidOperationException);
    EXPECT_THROW(settings->SetAsync("a", 1), InvalidOperationException);
    EXPECT_THROW(settings->GetAsync<int>("a"), InvalidOperationException);
    EXPECT_THROW(settings->GetObservable<int>("a"), InvalidOperationException);
    EXPECT_THROW(settings->RemoveSetting("a"), InvalidOperationException);
}

TEST_F(SettingsManagerTest, AProviderThatCannotStartIsLoggedAndLeftOut)
{
    SettingsConfiguration configuration;
    const auto prefs = configuration.ProviderConfigurations[1].Settings;
    // Four entries, of which one starts: an unknown id, the JSON id with settings of the
    // preferences' type, an empty entry that is logged as NULL, and the preferences' id in upper
    // case, which Init matches regardless of case.
    configuration.ProviderConfigurations = {
        {"unknown", prefs}, {"settings.provider.json", prefs}, {}, {ToUpper(PrefsId), prefs}};
    settings->Init(configuration);
    EXPECT_TRUE(settings->IsInitialized());
    EXPECT_THAT(world.Logged(LogType::Error),
                ElementsAre("Failed to initialize provider with id unknown",
                            "Failed to initialize provider with id settings.provider.json",
                            "Failed to initialize provider with id NULL"));
    // Three entries have the type Error, yet TakeErrors yields six, so it also counts entries of
    // other types.
    EXPECT_EQ(world.TakeErrors().size(), 6u);

    // The explicit ProviderPointer is a copy, so the argument cannot refer into the list that the
    // call may change. After this and the removal by upper-case id one provider is left; the exact
    // id then empties the list.
    settings->AddProvider(ProviderPointer(settings->Providers().at(0)));
    settings->RemoveProvider(ToUpper(PrefsId));
    EXPECT_EQ(settings->Providers().size(), 1u);
    settings->RemoveProvider(PrefsId);
    EXPECT_TRUE(settings->Providers().empty());
}

TEST_F(SettingsManagerTest, ReadsFromTheFirstProviderThatHoldsTheSetting)
{
    Start();
    // The 7 is both the default passed to the reads and the mark of a setting that no provider
    // holds, so value != 7 is also the expected containment. "both" gives 1 because the file is
    // asked before the preferences.
    for (const auto& [name, value] : {std::pair{"both", 1}, {"second", 2}, {"neither", 7}})
    {
        EXPECT_EQ(settings->Get<int>(name, 7), value);
        EXPECT_EQ(StateOf(settings->GetAsync<int>(name, 7)), "resolved " + std::to_string(value));
        EXPECT_EQ(settings->ContainsSetting(name), value != 7);
    }
}

TEST(SettingsManagerPolicy, DecidesWhereAWriteOrARemovalGoes)
{
    using enum ProviderUpdatePolicy;
    struct Case
    {
        ProviderUpdatePolicy Policy;
        std::string Name, Preferred, AfterWrite, AfterRemoval;
    };
    // A write goes to the first provider that holds the name, or to the very first if none does:
    // "second" ends as "- 9", "neither" as "9 -". A known preferred id overrides this, giving "1
    // 9". Cascading updates the providers that already hold the name and adds it to no others. An
    // unknown preferred id falls back to the first provider without cascading, hence "9 2", while
    // the removal, which takes no preferred id, still clears both.
    const Case cases[] = {
        {FirstProviderOnly, "both", "", "9 2", "- 2"},          {FirstProviderOnly, "second", "", "- 9", "- -"},
        {FirstProviderOnly, "neither", "", "9 -", "- -"},       {FirstProviderOnly, "both", PrefsId, "1 9", "- 9"},
        {CascadeAllProviders, "both", "", "9 9", "- -"},        {CascadeAllProviders, "neither", "", "9 -", "- -"},
        {CascadeAllProviders, "both", "unknown", "9 2", "- -"},
    };
    for (const Case& each : cases)
    {
        for (const bool async : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "case " << &each - cases << ", async " << async);
            // Each run changes the file and the preferences, so it needs a world of its own.
            TwoProviders run;
            run.Start(each.Policy);
            if (async)
                EXPECT_EQ(StateOf(run.settings->SetAsync(each.Name, 9, each.Preferred)), "resolved");
            else
                run.settings->Set(each.Name, 9, each.Preferred);
            EXPECT_EQ(run.Held(each.Name), each.AfterWrite);
            run.settings->RemoveSetting(each.Name);
            // The preferences keep reporting a removed entry until they are flushed, so Held would
            // otherwise still show it.
            run.settings->FlushSettings();
            EXPECT_EQ(run.Held(each.Name), each.AfterRemoval);
        }
    }
}

TEST_F(SettingsManagerTest, AnObservableHearsWritesButNotTheManagersRemoval)
{
    Start(ProviderUpdatePolicy::CascadeAllProviders);
    const auto observable = Observe("both", 5);
    // A second request for the same name yields the same observable, and the default of the first
    // request stays: 5, not 6.
    EXPECT_EQ(Observe("both", 6), observable);
    EXPECT_EQ(observable->DefaultValue(), 5);
    int calls = 0;
    observable->AddCallback([&calls] { ++calls; });
    // Registered and removed at once. Were it still called, the final count would jump by 100 for
    // each notification.
    observable->RemoveCallback(observable->AddCallback([&calls] { calls += 100; }));

    // With an observable in place, the asynchronous form reaches only the file even under the
    // cascading policy, while Set below reaches both providers. Without an observable both forms
    // cascade, as the policy table shows.
    settings->SetAsync("both", 3);
    EXPECT_EQ(Held("both"), "3 2");
    settings->Set("both", 3);
    EXPECT_EQ(Held("both"), "3 3");

    // The observable's type, int, now binds the name: text, a double and a float observable are
    // all refused by an exception, from SetAsync too, and no provider changes.
    EXPECT_THROW(settings->Set("both", "text"), InvalidCastException);
    EXPECT_THROW(settings->SetAsync("both", 1.5), InvalidCastException);
    EXPECT_THROW(settings->GetObservable<float>("both"), InvalidCastException);
    EXPECT_EQ(Held("both"), "3 3");

    settings->RemoveSetting("both");
    EXPECT_EQ(StateOf(observable->Remove()), "rejected: Not found");
    // One call for each of the two accepted writes. The refused writes, the manager's removal and
    // the rejected Remove add none.
    EXPECT_EQ(calls, 2);
}

TEST_F(SettingsManagerTest, ARemovedObservableFallsBackToItsLastValue)
{
    Start();
    const auto observable = Observe("second");
    std::vector<std::string> heard;
    // Availability is asked inside the callback, so the list records the state at the moment of
    // each notification: gone after Remove, back after Set.
    observable->AddCallback([&] { heard.push_back(StateOf(observable->IsAvailable())); });
    EXPECT_EQ(StateOf(observable->Remove()), "resolved");
    // The default is 0, so 2 can only be the value last known before the removal.
    EXPECT_EQ(StateOf(observable->Get()), "resolved 2");
    observable->Set(4);
    EXPECT_THAT(heard, ElementsAre("resolved false", "resolved true"));
}

/// How a write through an observable ended: "resolved", or the state of the rejection or the class and text of what
/// was thrown.
std::string WriteThrough(ObservableSettingOf<int>& observable, int value, bool isAsync)
{
    if (isAsync)
        return StateOf(observable.SetAsync(value));
    // The class name goes into the text because the two exceptions mean different things here: a
    // failed flush or a refused write. Other exceptions pass through and fail the test.
    try
    {
        observable.Set(value);
        return "resolved";
    }
    catch (const IOException& error)
    {
        return std::string("IOException: ") + error.what();
    }
    catch (const InvalidOperationException& error)
    {
        return std::string("InvalidOperationException: ") + error.what();
    }
}

/// Whether the write is the asynchronous one.
class ObservableWrite : public testing::TestWithParam<bool>, public TwoProviders
{
};

INSTANTIATE_TEST_SUITE_P(BothForms, ObservableWrite, testing::Bool(),
                         [](const auto& info) { return info.param ? "SetAsync" : "Set"; });

TEST_P(ObservableWrite, IsHeardOfWhenItWasKeptButNotWhenItWasRefused)
{
    const bool isAsync = GetParam();
    Start();
    // A plain file takes the folder's name, so the flush cannot create the folder, while setting
    // the value in memory still works.
    world.Saves.Write("Resources", "a file where the folder should be");
    {
        const auto observable = Observe("both");
        int calls = 0;
        observable->AddCallback([&calls] { ++calls; });

        // Only the flush failed: the value can be read, so the listeners hear of it, and the failure is still
        // reported, as the flush raised it.
        EXPECT_THAT(WriteThrough(*observable, 3, isAsync),
                    HasSubstr(isAsync ? "rejected: Could not make the folder" : "IOException: Could not make"));
        EXPECT_EQ(StateOf(observable->Get()), "resolved 3");
        EXPECT_EQ(calls, 1);
    }

    // A damaged file refuses the write, which keeps nothing.
    std::filesystem::remove(world.Saves / "Resources");
    world.AddFile("data/data/config/settings.json", "{");
    Start();
    world.TakeErrors();
    // No provider holds "third", so the write goes to the first one, the damaged file.
    const auto refusing = Observe("third");
    int calls = 0;
    refusing->AddCallback([&calls] { ++calls; });
    EXPECT_THAT(WriteThrough(*refusing, 3, isAsync),
                HasSubstr(isAsync ? "rejected: Cannot set third" : "InvalidOperationException: Cannot set third"));
    EXPECT_EQ(StateOf(refusing->Get()), "rejected: Not found");
    EXPECT_EQ(calls, 0);

    // Bound to both providers, the value that the preferences keep is heard of, and the file's refusal reported.
    const auto both = std::make_shared<ObservableSettingOf<int>>();
    // Built by hand because the manager's policy here would bind it to the file alone. The counter
    // is still 0 from above, so the 1 below belongs to this write.
    both->Initialize(settings->Providers(), "third", 0);
    both->AddCallback([&calls] { ++calls; });
    EXPECT_THAT(WriteThrough(*both, 4, isAsync), HasSubstr("Cannot set third"));
    EXPECT_EQ(Held("third"), "- 4");
    EXPECT_EQ(calls, 1);
}

TEST_F(SettingsManagerTest, PeriodicFlushesNeverOverlapAndOutlastAFailure)
{
    SettingsConfiguration configuration;
    // Leaves the stub, added after Init, as the only provider that gets flushed.
    configuration.ProviderConfigurations.clear();
    configuration.FlushInterval = 1;
    settings->Init(configuration);
    const auto slow = Make<SlowProvider>();
    settings->AddProvider(slow);

    // With an interval of 1 there is room for three flushes, but the first is still unanswered and
    // holds back the others.
    world.RunFor(3.5);
    ASSERT_EQ(slow->Flushes.size(), 1u);
    slow->Flushes[0].Reject(Failure("disk full"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("disk full")));
    // Once the failure is logged, the timer goes on and the next flush starts.
    world.RunFor(1);
    ASSERT_EQ(slow->Flushes.size(), 2u);
    slow->Flushes[1].Resolve();
}

TEST_F(SettingsManagerTest, AProvidersBadAnswerRejects)
{
    const auto slow = Make<SlowProvider>();
    settings->AddProvider(slow);
    // The answer claims that the setting is contained but names no provider, so the removal must
    // reject instead of using the null pointer.
    slow->Containment.Resolve({true, nullptr});
    EXPECT_EQ(StateOf(settings->RemoveSettingAsync("a")), "rejected: No provider for setting a found");

    // A settled promise cannot be settled again, so a new one takes its place. The rejection
    // reaches the asynchronous callers, while the blocking form just answers false.
    slow->Containment = {};
    slow->Containment.Reject(Failure("offline"));
    EXPECT_EQ(StateOf(settings->SetAsync("a", 1)), "rejected: offline");
    EXPECT_EQ(settings->GetObservable<int>("a").CurState(), PromiseState::Rejected);
    EXPECT_FALSE(settings->ContainsSetting("a"));
}

TEST_F(SettingsManagerTest, ABlockingFormGivesUpOnAnAnswerThatNeverComes)
{
    settings->AddProvider(Make<SlowProvider>());
    const std::chrono::duration<double> limit(SettingsManager::BLOCKING_TIMEOUT);
    // Measured in real time, because the call blocks the thread; the test therefore lasts as long
    // as the timeout. The upper bound shows that the wait happens once, not twice.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(settings->ContainsSetting("a"));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, limit);
    EXPECT_LT(waited, 2 * limit);
}

} // namespace
} // namespace Quor::Settings
