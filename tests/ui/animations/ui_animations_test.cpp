/*
 * Drives style-sheet animations the way a style does: a rule is parsed and applied to a label, the
 * world runs for a set time, and the label's position or scale is compared with worked-out values.
 * Tests on the fixture share one styled world, and some stop its clock to tell game time from real
 * time. The last test leaves the fixture and checks how the manager collects animation classes by
 * type and finds them by name.
 */
#include "engine/tween/tweens.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/text_mesh.hpp"
#include "tests/foundation/promises/promise_probe.hpp"
#include "tests/ui/styles/styled_world.hpp"
#include "ui/animations/kinora_extensions.hpp"
#include "ui/animations/ui_animation_manager.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

// Both x and y are non-zero, so a slide along one axis also shows that the other one is left
// alone.
constexpr Vector3 Place{10, 20, 0};

struct UIAnimations : testing::Test
{
    UIAnimations() { Label.GetTransform().SetLocalPosition(Place); }

    void Play(const std::string& animation) { World.Style(Label, "text { animation: " + animation + " }").Apply(); }
    Vector3 Position() const { return Label.GetTransform().LocalPosition(); }
    float Scale() const { return Label.GetTransform().LocalScale().x; }

    Testing::StyledWorld World;
    // Declared after World because its initializer spawns into it.
    SceneObject& Label = World.Spawn<Text>("Label")->GetObject();
};

TEST_F(UIAnimations, ASlideStartsScreensAwayAndEndsInPlace)
{
    // The order matters: a distance holds until another is given.
    const std::pair<std::string, Vector3> starts[] = {
        {"", {1290, 20, 0}},    {"(sideways)", {1290, 20, 0}}, {"(up)", {10, 740, 0}},     {"(above)", {0, 0, 0}},
        {"(below)", {0, 0, 0}}, {"(LEFT, 2)", {-2550, 20, 0}}, {"(down)", {10, -1420, 0}}, {"(left, far)", Place},
    };
    // Screens here are 1280 by 720: "up" starts at 20 + 720 = 740, and "(LEFT, 2)" at 10 - 2 *
    // 1280 = -2550. The 2 then carries over to "(down)", giving 20 - 2 * 720 = -1420.
    for (const auto& [parameters, start] : starts)
    {
        Play("slide-in" + parameters + " 0.1s");
        // No frame has run yet, so applying the style must itself move the label to its start.
        EXPECT_EQ(Position(), start) << parameters;
        World.RunFor(0.2);
        EXPECT_EQ(Position(), Place) << parameters;
    }
}

TEST_F(UIAnimations, ASlideKeepsItsDelayAndEasingWhileTheGameStandsStill)
{
    World.GetClock().SetTimeScale(0);
    Play("slide-in(up) 1s in-sine 0.5s");
    // 0.45 s is still inside the 0.5 s delay. The next 0.55 s bring the total to 1 s, which is
    // halfway through the 1 s slide.
    World.RunFor(0.45);
    EXPECT_EQ(Position().y, 740);
    World.RunFor(0.55);
    EXPECT_NEAR(Position().y, 740 - 720 * Eased(Ease::InSine, 0.5f), 1);
}

TEST_F(UIAnimations, OnlyARectangleCanSlide)
{
    SceneObject& plain = World.Scenes().CreateObject("Plain");
    World.Styles->ParseCorvel("transform { animation: slide-in 1s }");
    World.Styles->StyleTagger.TagObjectWithComponent<Transform>(plain);
    EXPECT_THROW(plain.GetComponent<StyleContext>()->Apply(), InvalidCastException);
    EXPECT_EQ(plain.GetTransform().LocalPosition(), Vector3{});
}

TEST_F(UIAnimations, PulsesRepeatInGameTimeAndNeverBuildUp)
{
    Label.GetTransform().SetLocalScale({2, 2, 2});
    Play("pulsate 1s");
    World.RunFor(2.5);
    // 2.5 s is the middle of the third pulse, where the scale peaks at 2 * 1.2 = 2.4. Pulses that
    // built on each other would be larger by now.
    EXPECT_NEAR(Scale(), 2.4f, 0.01f);

    Play("pulsate(0.1) 1s linear 0s 1");
    World.GetClock().SetTimeScale(0);
    World.RunFor(0.25);
    // The new pulse replaces one that was at its peak, so a scale of exactly 2 shows that it
    // starts from the original scale, not from 2.4.
    EXPECT_EQ(Scale(), 2);
    World.GetClock().SetTimeScale(1);
    World.RunFor(0.5);
    EXPECT_NEAR(Scale(), 2.1f, 0.01f);
    // That makes 1.5 s of game time, past the single pulse that was asked for, so the scale is
    // back at 2.
    World.RunFor(1);
    EXPECT_FLOAT_EQ(Scale(), 2);
}

TEST_F(UIAnimations, ATweenOfAWorldTextEndsAsAPromise)
{
    TextMesh& text = *World.Spawn<TextMesh>();
    KinoraExtensions::KinoraColor(text, Color::Red(), 0.1f);
    const IPromise<> faded = KinoraExtensions::AsPromise(KinoraExtensions::KinoraFade(text, 0.25f, 1));
    World.RunFor(0.5);
    EXPECT_EQ(Testing::StateOf(faded), "pending");
    World.RunFor(0.6);
    EXPECT_EQ(Testing::StateOf(faded), "resolved");
    // The shorter colour tween has set red and the fade has changed only the alpha, so two tweens
    // can run on one text.
    EXPECT_EQ(text.Color, Color::Red().WithAlpha(0.25f));
}

// Has no Register of its own, which the manager reports as a warning instead of failing.
struct Forgetful : UIAnimation
{
};

struct Wobble : UIAnimation
{
    using UIAnimation::UIAnimation;
    static List Register() { return {std::make_shared<Wobble>("wobble"), std::make_shared<Wobble>("pulsate")}; }
};

TEST(UIAnimationManager, FindsEveryRegisteredClassAndPrefersTheFirstOfAName)
{
    Testing::KernelWorld world({.Types = [](TypeRegistry& types)
                                {
                                    RegisterUITypes(types);
                                    types.Add<Forgetful, Wobble>();
                                }});
    const auto manager = Make<UIAnimationManager>();
    EXPECT_THAT(world.Logged(LogType::Warning), testing::Contains(testing::HasSubstr("type Forgetful doesn't have")));

    manager->RegisterAnimations();
    // Two built-in animations come first and Wobble's two follow. Registering again must not
    // append them a second time.
    ASSERT_EQ(manager->Animations.size(), 4u);
    EXPECT_EQ(manager->Get("pulsate"), manager->Animations[0]);
    EXPECT_EQ(manager->Get("wobble"), manager->Animations[2]);
    // Names are matched with their case, unlike the direction in a slide's parameters.
    EXPECT_EQ(manager->Get("Slide-In"), nullptr);
}

} // namespace
} // namespace Quor
