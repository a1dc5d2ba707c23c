/*
 * Plays animation clips on a small figure and checks how they move its parts, fade into one
 * another and raise events. Load builds the figure from JSON with an Animator, a StepCounter and
 * one child called Body; a test then runs frames and compares Body with its pose at rest. Clip
 * events reach StepCounter by method name, and its hook lets a test act in the middle of an event.
 */
#include "engine/graphics/animator.hpp"
#include "engine/types/type.hpp"
#include "tests/engine/graphics/picture_world.hpp"

namespace Vessa
{
namespace
{

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Stands for a game component that a clip calls. The count goes up before Then runs, so a step
// that destroys the figure has already been counted.
class StepCounter : public Component
{
public:
    int Steps = 0;
    std::function<void()> Then;

    void OnStep()
    {
        ++Steps;
        if (Then)
            Then();
    }

    // Registers the method under the name that the clips use in their events.
    static void Describe(Type<StepCounter>& type) { type.Base<Component>().Method("OnStep", &StepCounter::OnStep); }
};

class AnimatorTest : public ::testing::Test
{
protected:
    // The clips are pasted into the one single pair of braces; the doubled ones are literal JSON.
    // At rest Body is at (1, 2), turned by 10 degrees, scaled by 2 and yellow, and the numbers
    // expected below start from there.
    Animator& Load(std::string_view clips)
    {
        world.LoadObjects(
            fmt::format(R"([{{"Name": "Figure", "Components": {{"Animator": {{"Clips": [{}]}}, "StepCounter": {{}}}},
            "Children": [{{"Name": "Body", "Position": [1, 2], "Rotation": 10, "Scale": [2, 2],
                           "Components": {{"SpriteRenderer": {{"Sprite": "white", "Color": "#ffff00"}}}}}}]}}])",
                        clips));
        return world.The<Animator>();
    }

    SpriteRenderer& Body() { return world.The<SpriteRenderer>(); }
    float BodyX() { return Body().GetTransform().LocalPosition().x; }

    PictureWorld world{{.Types = [](TypeRegistry& types) { types.Add<StepCounter>(); }}};
};

TEST_F(AnimatorTest, MovesPartsRelativeToRestAndPutsThemBack)
{
    // This clip has no tracks, so entering it returns the parts to rest, and a Fade of 0 makes
    // that immediate.
    world.AddFile("resources/Clips/idle.json", R"({"Loop": true, "Fade": 0})");
    Animator& animator = Load(R"("Clips/idle", {"Name": "hop", "Next": "idle", "Ease": "Linear", "Tracks": {"Body": {
        "Position": [[0, [0, 0]], [1, [4, 0], "InQuad"]], "Rotation": [[0, 0], [1, 40]],
        "Scale": [[0.75, [2, 0.5]]], "Color": [[0, "#00ffff"]], "Alpha": [[0, 1], [1, 0]],
        "Sprite": [{"Time": 0.25, "Value": "flag"}], "Active": [[0.75, false]]}}})");
    animator.Play("hop");
    // Half a second. InQuad gives 4 * 0.5 * 0.5 = 1, so x is 1 + 1. The rotation is 10 + 20 and
    // the scale 2 * 2 by 2 * 0.5, since a single key also holds before its time. Yellow times cyan
    // leaves green.
    world.RunFrames(30);
    const Transform& body = Body().GetTransform();
    EXPECT_NEAR(BodyX(), 2, 1e-3);
    EXPECT_NEAR(body.LocalRotation().EulerAngles().z, 30, 1e-2);
    EXPECT_EQ(body.LocalScale().XY(), (Vector2{4, 1}));
    EXPECT_THAT(Color32::From(Body().Color), IsAbout(Green));
    EXPECT_NEAR(Body().Color.a, 0.5, 1e-3);
    EXPECT_EQ(Body().Sprite->Name(), "flag");
    // Frame 50 is at 0.83 seconds, past the key at 0.75 that switches Body off.
    world.RunFrames(20);
    EXPECT_FALSE(Body().GetObject().ActiveSelf());

    // Frame 61 is past the last key at one second, so hop has ended and Next has taken over.
    world.RunFrames(11);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_EQ(body.LocalPosition(), Vector3(1, 2));
    EXPECT_EQ(body.LocalScale().XY(), (Vector2{2, 2}));
    EXPECT_EQ(Body().Color, (Color{1, 1, 0}));
    EXPECT_EQ(Body().Sprite->Name(), "white");
    EXPECT_TRUE(Body().GetObject().ActiveSelf());

    Body().Color = Color::Red();
    world.RunFrames();
    EXPECT_EQ(Body().Color, Color::Red()) << "what the clip does not move belongs to others";
}

TEST_F(AnimatorTest, FadesBetweenStatesAndRestartsOnlyWhenAsked)
{
    Animator& animator = Load(R"({"Name": "left", "Tracks": {"Body": {"Position": [[0, [-1, 0]]]}}},
                                 {"Name": "right", "Fade": 0.2, "Tracks": {"Body": {"Position": [[0, [1, 0]]]}}})");
    // No Play is needed: the first clip starts by itself and puts x at 1 - 1 = 0.
    world.RunFrames();
    EXPECT_EQ(BodyX(), 0);
    for (int frame = 0; frame < 6; ++frame)
    {
        // Asking each frame for the state already playing must not start it again, or Time would
        // not reach 0.1.
        animator.Play("right");
        world.RunFrames();
    }
    // Halfway through the fade of 0.2 seconds, x is halfway between 0 and 2.
    EXPECT_NEAR(BodyX(), 1, 1e-3);
    EXPECT_NEAR(animator.Time(), 0.1, 1e-3);

    world.GetClock().SetTimeScale(0);
    world.RunFrames(10);
    EXPECT_NEAR(BodyX(), 1, 1e-3);
    world.GetClock().SetTimeScale(1);
    world.RunFor(1);
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_EQ(BodyX(), 2);
    // A state that has finished does start again when asked for.
    animator.Play("right");
    EXPECT_EQ(animator.Time(), 0);
}

TEST_F(AnimatorTest, RaisesEachEventOnceInEachRoundAtAnyFrameRate)
{
    for (const int rate : {24, 60, 144})
    {
        Load(R"({"Name": "walk", "Length": 0.5, "Loop": true, "Events": [
            {"Time": 0, "Method": "OnStep"}, {"Time": 0.25, "Method": "OnStep"}, {"Time": 0.5, "Method": "OnStep"}]})");
        // About 2.1 seconds, which is four rounds of half a second and the start of a fifth.
        for (int frame = 0; frame < rate * 21 / 10; ++frame)
            world.Step(1.0 / rate);
        // Four rounds of three events, plus the one at time 0 of the fifth. The event at 0.5 lies
        // on the seam between rounds and must be neither lost nor doubled.
        EXPECT_EQ(world.The<StepCounter>().Steps, 4 * 3 + 1) << rate;
    }
}

TEST_F(AnimatorTest, AnEventMayChangeTheStateOrDestroyTheFigure)
{
    Animator& animator = Load(R"({"Name": "a", "Length": 0.1, "Next": "a", "Events": [
        {"Time": 0.1, "Method": "OnStep"}, {"Time": 0.1, "Method": "OnStep"}]}, {"Name": "b"})");
    StepCounter& counter = world.The<StepCounter>();
    // Both events are due at the same moment. The first leaves the state, so the second must not
    // be raised and Steps stays at 1.
    counter.Then = [&] { animator.Play("b"); };
    world.RunFor(0.3);
    EXPECT_EQ(animator.CurrentState(), "b");
    EXPECT_EQ(counter.Steps, 1);

    animator.Play("a");
    // The figure goes while its own Animator is raising the event. Afterwards animator and counter
    // refer to destroyed components, so only the scene is asked.
    counter.Then = [&] { animator.GetObject().DestroyImmediate(); };
    world.RunFor(0.3);
    EXPECT_EQ(world.Scenes().Find("Figure"), nullptr);
}

TEST_F(AnimatorTest, ReportsMistakes)
{
    // A looping clip of length 0 must not keep the animator going round for ever within one frame.
    Animator& animator = Load(R"({"Name": "idle", "Length": 0, "Loop": true,
                                  "Tracks": {"Tail": {}, "Body": {"Rotation": [[1, 0], [0, 5]]}}})");
    world.RunFrames(2);
    // Two frames have run, but each mistake is reported once.
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr(R"("Tail" of "idle" leads to no)"), HasSubstr("out of order")));
    animator.Play("fly");
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_THAT(world.Logged(LogType::Warning), ElementsAre(HasSubstr("fly")));
    // A key with a time but no value is refused while loading, not when it is played.
    EXPECT_THROW(Load(R"({"Tracks": {"Body": {"Rotation": [[1]]}}})"), ContentException);
}

} // namespace
} // namespace Vessa
