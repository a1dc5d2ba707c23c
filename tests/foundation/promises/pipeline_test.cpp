/*
 * Runs a pipeline of two counting steps, with a null step between them, and checks how one data
 * bag travels through it. Each step changes the bag at once but hands back a promise that the test
 * settles by hand, so the test decides when the next step may start. The last test leaves the
 * pipeline aside and looks at how the bag itself keys and serializes its values.
 */
#include "engine/core/color.hpp"
#include "foundation/promises/pipeline.hpp"
#include "tests/foundation/promises/promise_probe.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Test;
using namespace Testing;

struct CountingStep : IPipelineStep
{
    Promise<> Work;
    int Increment = 0;

    void Configure() override { Increment = 1; }
    IPromise<> Execute(const std::shared_ptr<PipelineData>& input) override
    {
        // Increment stays 0 until Configure has run, so a final count of 2 also proves that both
        // steps were configured.
        input->Set(input->Get<int>() + Increment);
        return Work;
    }
};

struct PipelineOfTwo : Test
{
    PipelineOfTwo()
    {
        pipeline.AddStep(first);
        // The null entry must be passed over: it neither stops the run nor adds to the count.
        pipeline.AddStep(nullptr);
        pipeline.AddStep(second);
    }

    TestWorld world;
    Pipeline pipeline;
    std::shared_ptr<CountingStep> first = std::make_shared<CountingStep>();
    std::shared_ptr<CountingStep> second = std::make_shared<CountingStep>();
};

TEST_F(PipelineOfTwo, RunsItsStepsOverOneBag)
{
    const auto count = pipeline.Execute().Then([](const auto& data) { return data->template Get<int>(); });
    first->Work.Resolve();
    EXPECT_EQ(StateOf(count), "pending");
    second->Work.Resolve();
    EXPECT_EQ(StateOf(count), "resolved 2");
}

TEST_F(PipelineOfTwo, AFailingStepIsLoggedAndRejectsTheResult)
{
    const auto data = std::make_shared<PipelineData>();
    const auto result = pipeline.Execute(data);
    first->Work.Reject(Failure("jammed"));

    EXPECT_EQ(StateOf(result), "rejected: jammed");
    // Only the first step has touched the bag. A 2 here would mean that the second ran despite the
    // rejection.
    EXPECT_EQ(data->Get<int>(), 1);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST(PipelineData, HoldsOneValueForEachTypeName)
{
    PipelineData data;
    data.Set(Color::Red());
    data.Set(Vector2{1, 2});
    data.Set(Vector2{3, 4});
    // Keys ignore case, so this replaces the value stored under "Color" yet keeps that spelling
    // and its first place in the JSON. The text is no colour, hence the default from Get<Color>.
    data.Data().Set("COLOR", "not a colour");

    EXPECT_EQ(data.Get<Vector2>(), (Vector2{3, 4}));
    EXPECT_EQ(data.Get<Color>(), Color());
    EXPECT_TRUE(data.Get(TypeOf<Vector3>()).IsEmpty());
    EXPECT_EQ(data.ToJson(), R"({"Color":"not a colour","Vector2":{"x":3.0,"y":4.0}})");
}

} // namespace
} // namespace Quor
