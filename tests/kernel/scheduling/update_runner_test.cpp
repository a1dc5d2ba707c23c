/*
 * Checks the component that calls updatables in the fixed, normal and late phases of a frame.
 * Members that a component declares as updatable run without being registered by hand, while the
 * other tests register their entries with a runner directly. Ticker reports the phase as a letter
 * and Sampler counts its calls, so results can be read from a string and a number.
 */
#include "kernel/scheduling/updatable_attribute.hpp"
#include "kernel/scheduling/update_runner.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

struct Ticker : IUpdatable
{
    std::function<void(char kind)> OnUpdate = [](char) {};

    void Update() override { OnUpdate('u'); }
    void FixedUpdate() override { OnUpdate('f'); }
    void LateUpdate() override { OnUpdate('l'); }

    static void Describe(Type<Ticker>& type) { type.Implements<IUpdatable>(); }
};

struct Sampler : IDynamicFrameUpdatable
{
    int Samples = 0;

    void Update() override { ++Samples; }
    float FrameUpdateInterval() const override { return 0.21f; }

    static void Describe(Type<Sampler>& type) { type.Implements<IDynamicFrameUpdatable>(); }
};

struct Host : CoreBaseBehaviour
{
    Ticker InPlace;
    std::shared_ptr<Sampler> Shared = std::make_shared<Sampler>();

    static void Describe(Type<Host>& type)
    {
        type.Base<CoreBaseBehaviour>()
            .Field("InPlace", &Host::InPlace, UpdatableAttribute{})
            .Field("Shared", &Host::Shared, UpdatableAttribute{});
    }
};

TEST(UpdateRunner, RunsDeclaredMembersForAsLongAsTheirComponentLives)
{
    Testing::KernelWorld world;
    EXPECT_FALSE(world.Scenes().FindComponent<UpdateRunner>());
    const auto host = world.Spawn<Host>();
    // Keeps the sampler alive beyond its host, so that its count can still be read after the
    // component is gone.
    const auto sampler = host->Shared;
    std::string calls;
    host->InPlace.OnUpdate = [&](char kind) { calls += kind; };

    world.RunFrames();
    EXPECT_EQ(calls, "ful");
    EXPECT_EQ(sampler->Samples, 1);
    world.RunFor(0.5);
    // At an interval of 0.21, half a second holds two more samples, at 0.42, but not a third, at
    // 0.63.
    EXPECT_EQ(sampler->Samples, 3);

    host->DestroyImmediate();
    calls.clear();
    world.RunFor(0.5);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(sampler->Samples, 3);
}

TEST(UpdateRunner, EntriesMayComeAndGoDuringAWalk)
{
    Testing::TestWorld world;
    const auto runner = world.Spawn<UpdateRunner>();
    std::string calls;
    const auto named = [&](char name)
    {
        auto ticker = std::make_shared<Ticker>();
        ticker->OnUpdate = [&calls, name](char) { calls += name; };
        return ticker;
    };
    const auto changer = std::make_shared<Ticker>();
    const std::shared_ptr<IFrameUpdatable> a = named('a');
    const std::shared_ptr<IFrameUpdatable> b = named('b');
    // Captures changer by reference; a copy of the pointer would make the ticker own itself.
    changer->OnUpdate = [&](char)
    {
        runner->Unregister(*changer);
        runner->Unregister(*b);
        // The runner has to hold this one, as no other pointer to it remains.
        runner->Register(std::shared_ptr<IFrameUpdatable>(named('n')));
    };
    for (const auto& each : {a, std::shared_ptr<IFrameUpdatable>(changer), b, a})
        runner->Register(each);

    world.RunFrames(2);
    // First frame: a runs, changer removes itself and b, and n has to wait. Second frame: a, then
    // n. The repeated registration of a is ignored.
    EXPECT_EQ(calls, "aan");
}

TEST(UpdateRunner, LogsOnlyTheFirstFailureOfEachKind)
{
    Testing::TestWorld world;
    const auto runner = world.Spawn<UpdateRunner>();
    const auto broken = std::make_shared<Ticker>();
    const auto sampler = std::make_shared<Sampler>();
    broken->OnUpdate = [](char kind) { throw InvalidOperationException(std::string("broken ") + kind); };
    // The cast picks the phase: broken is registered for the normal and late phases but not for
    // the fixed one.
    runner->Register(std::shared_ptr<IFrameUpdatable>(broken));
    runner->Register(std::shared_ptr<IFrameUpdatable>());
    runner->Register(sampler);
    runner->Register(std::shared_ptr<ILateUpdatable>(broken));

    world.RunFrames(3);
    const std::string notice = "Updatable error encountered. No other error will be shown to prevent log flood.";
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("broken u"), notice, HasSubstr("broken l"), notice));
    // The sampler still gets its turn behind an entry that throws and one that is null.
    EXPECT_EQ(sampler->Samples, 1);
}

} // namespace
} // namespace Quor
