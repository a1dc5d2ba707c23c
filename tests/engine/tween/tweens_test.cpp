/*
 * Runs tweens in a test world for measured times and checks values, completion counts and errors.
 * A tween is started on an image or a transform, the world's frames move it on, and the fixture's
 * counter records which completions were reported. Values in midair are compared with a tolerance,
 * end values exactly.
 */
#include "engine/tween/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

constexpr float Close = 1e-3f;

struct TweensTest : testing::Test
{
    // The world has to come first: image and transform are made in it.
    Testing::TestWorld world;
    Ref<Image> image = world.Spawn<Image>();
    Transform& transform = world.Scenes().CreateObject("Mover").GetTransform();
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };

    float X() const { return transform.LocalPosition().x; }
};

TEST(Easing, EveryCurveRunsWithoutAJumpFromNoughtToOne)
{
    for (const auto& curve : TypeOf<Ease>().Enumerators())
    {
        const auto ease = static_cast<Ease>(curve.Number);
        // An even curve moves 0.01 per step, so 0.05 leaves room for steep stretches but not for a
        // jump.
        for (int step = 0; step < 100; ++step)
            EXPECT_NEAR(Eased(ease, step / 100.0f), Eased(ease, (step + 1) / 100.0f), 0.05f) << curve.Name;
    }
    // Half way in time, InSine is at about 0.29 and OutSine at about 0.71. OutBack overshoots its
    // goal before settling.
    EXPECT_LT(Eased(Ease::InSine, 0.5f), 0.4f);
    EXPECT_GT(Eased(Ease::OutSine, 0.5f), 0.6f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweensTest, WaitsThenStartsFromTheValueOfThatMomentAndEndsExactly)
{
    const Tween tween =
        Tweens::MoveLocal(transform, {0.1f, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(count);
    world.RunFor(0.25);
    // This move falls into the delay. One second after the start the tween is half through its
    // run, and from 10.1 to 0.1 that is 5.1; a start value taken at creation would give 0.1.
    transform.SetLocalPosition({10.1f, 0});
    world.RunFor(0.75);
    EXPECT_NEAR(X(), 5.1f, Close);

    // Half a second is left, which is 30 frames at 60 a second, so the end must come with the
    // thirtieth and not before.
    world.RunFrames(29);
    EXPECT_EQ(completions, 0);
    world.RunFrames(1);
    EXPECT_EQ(X(), 0.1f);
    EXPECT_FALSE(tween.IsRunning());
    // Further frames show that a finished tween does not report again.
    world.RunFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, OnlyRealTimeGoesOnWhileTheGameIsPaused)
{
    world.GetClock().SetTimeScale(0);
    Tweens::Move(transform, {4, 0}, 0.5f);
    Tweens::Fade(*image, 0, 0.5f).UseRealTime();
    world.RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(image->Color, Color::White().WithAlpha(0));
}

TEST_F(TweensTest, LoopsEndWhereTheirLastRunDoes)
{
    // After 1.25 seconds the second run is a quarter done: Restart is at 1, and BackAndForth, on
    // its way back from 4, is at 3. An even number of runs back and forth ends at 0, an odd one at
    // 4.
    const struct
    {
        int Loops;
        LoopType Type;
        float InSecondRun;
        float End;
    } cases[] = {{2, LoopType::Restart, 1, 4}, {2, LoopType::BackAndForth, 3, 0}, {3, LoopType::BackAndForth, 3, 4}};
    for (const auto& each : cases)
    {
        transform.SetLocalPosition({});
        Tweens::MoveLocal(transform, {4, 0}, 1).SetEase(Ease::Linear).SetLoops(each.Loops, each.Type);
        world.RunFor(1.25);
        EXPECT_NEAR(X(), each.InSecondRun, Close);
        world.RunFor(2);
        EXPECT_EQ(X(), each.End);
    }
}

TEST_F(TweensTest, AnEndlessPunchPulsesFromTheSameSizeUntilItIsStopped)
{
    Tweens::PunchScale(transform, Vector3::One() * 0.4f, 1, 0, 0).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    // This is the middle of the sixth pulse, at its peak of 1 + 0.4. Pulses that started from
    // wherever the last one stood could drift from that.
    world.RunFor(5.5);
    EXPECT_NEAR(transform.LocalScale().x, 1.4f, Close);
    Tweens::Complete(transform);
    EXPECT_EQ(transform.LocalScale(), Vector3::One());

    // A run without length repeated for ever must end at once, or a single frame would never
    // finish.
    Tweens::PunchScale(transform, Vector3::One(), 0).SetLoops(Tween::Forever);
    world.RunFrames();
    EXPECT_EQ(transform.LocalScale(), Vector3::One());
    EXPECT_FALSE(Tweens::IsTweening(transform));
}

TEST_F(TweensTest, RelativeChangesAddUpWithEachOtherAndWithOutsideMoves)
{
    Tweens::MoveBy(transform, {1, 0}, 0.5f);
    Tweens::MoveBy(transform, {2, 0}, 1);
    Tweens::ScaleBy(transform, {-0.25f, 0}, 0.5f);
    world.RunFor(0.25);
    // The tweens may add only their own progress to the current value. Writing absolute positions
    // would wipe out these 10; as it is, 1 + 2 + 10 makes 13.
    transform.SetLocalPosition(transform.LocalPosition() + Vector3{10, 0});
    world.RunFor(1);
    EXPECT_NEAR(X(), 13, Close);
    EXPECT_NEAR(transform.LocalScale().x, 0.75f, Close);
}

TEST_F(TweensTest, KillingLeavesATargetWhereItIsAndCompletingTakesItToTheEnd)
{
    Tweens::Move(transform, {4, 0}, 1).SetEase(Ease::Linear).OnComplete(count);
    Tweens::Tint(*image, Color::Red(), 1).SetDelay(9).OnComplete(count);
    world.RunFor(0.5);
    Tweens::Kill(transform);
    EXPECT_TRUE(Tweens::IsTweening(*image));
    // The tint is still in its delay of nine seconds, and completing it must skip that too.
    Tweens::Complete(*image);
    EXPECT_EQ(image->Color, Color::Red());

    world.RunFor(1);
    EXPECT_NEAR(X(), 2, Close);
    // Only the completed tween reports. The killed one stays silent and leaves its target at 2,
    // half way to 4.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, ASequencePlaysItsStepsInTurnAndDiesWithItsTargetsTweens)
{
    const auto toast = [&]
    {
        // Without this the earlier sequence would go on and fade the image against the new one.
        Tweens::Kill(*image);
        image->Color.a = 0;
        Tweens::StartSequence(*image)
            .Append(Tweens::Fade(*image, 1, 0.25f))
            .AppendInterval(2)
            .Append(Tweens::Fade(*image, 0, 0.5f).SetEase(Ease::Linear))
            .OnComplete(count);
    };
    toast();
    world.RunFor(2);
    toast();
    world.RunFor(2);
    // The second toast is two seconds old, within the interval that lasts from 0.25 to 2.25. The
    // fade after it is half done at 2.5 and over at 2.75.
    EXPECT_EQ(image->Color.a, 1);
    world.RunFor(0.5);
    EXPECT_NEAR(image->Color.a, 0.5f, Close);
    EXPECT_EQ(completions, 0);
    world.RunFor(0.25);
    EXPECT_EQ(image->Color.a, 0);
    // The first toast was killed after two seconds, so only the second one counts.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, NothingRunsOnADeadTargetOrForADeadOwner)
{
    Tweens::Fade(*image, 0, 1).OnComplete(count);
    // The image owns the callback but is not the target. Once it is destroyed the move still
    // reaches 4, only without its report.
    Tweens::Move(transform, {4, 0}, 1).OnComplete(*image, count);
    world.RunFor(0.5);
    image->GetObject().Destroy();
    world.RunFor(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, CallbacksMayThrowAndMayStartOrStopOthers)
{
    Tweens::Fade(*image, 0, 0.5f).OnComplete([] { throw InvalidOperationException("broken"); });
    Tweens::Move(transform, {4, 0}, 0.5f)
        .OnComplete(
            [&]
            {
                Tweens::Kill(transform);
                Tweens::Move(transform, {-4, 0}, 0.5f);
            });
    // This tween is due in the same frame as the move, but the move's callback kills it first, so
    // the counter stays at 0. The new move then has half a second to reach -4.
    Tweens::Scale(transform, {}, 0.5f).OnComplete(count);
    world.RunFor(1);
    EXPECT_EQ(X(), -4);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
} // namespace Vessa
