/*
 * Checks what a sheet does to a button, its background and its two kinds of label. A test builds a
 * world with a "Play" button in it and hands a sheet to the world's Style method, which installs
 * the rules, tags the object and returns its StyleContext. Calling Apply on that context writes
 * the properties and starts the animations, and the test then reads the widgets back. The preview
 * and extremes tests build their own worlds, because they need options that the shared fixture
 * does not set.
 */
#include "engine/graphics/screen_capture.hpp"
#include "engine/storage/files.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "tests/ui/styles/styled_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

/// A button named "Play" with a background and a label of either kind.
struct PlayButton
{
    // Object must stay the first member: members are initialised in the order of their
    // declaration, and the other three are reached through it. They are references into the world,
    // so the world has to outlive this struct.
    explicit PlayButton(Testing::StyledWorld& world)
        : Object(world.Spawn<Canvas>()->GetObject().CreateChild("Play")),
          Background(*Object.AddComponent<Image>()),
          Plain(*Object.CreateChild("Plain").AddComponent<Text>()),
          Rich(*Object.CreateChild("Rich").AddComponent<RichText>())
    {
        Object.AddComponent<Button>();
    }

    SceneObject& Object;
    Image& Background;
    Text& Plain;
    RichText& Rich;
};

struct StyleApplication : testing::Test
{
    // Declared before Play, which is built from it.
    Testing::StyledWorld World;
    PlayButton Play{World};
};

TEST_F(StyleApplication, TheNameOverridesTheTagWhichOverridesTheElement)
{
    Play.Object.SetTag("Menu");
    Play.Plain.Style.Italic = true;
    // The sheet lists its rules from strongest to weakest, so a later rule winning by position
    // alone would give red and not blue. The size 20.7 is cut to 20, not rounded to 21. The rule
    // for the tag "Other" does not match, so the weight 500 stands and gives bold, while the
    // italic set beforehand is left alone.
    StyleContext& context = World.Style(Play.Object, R"(
        #Play { color: blue; animation: third }
        button[tag="Menu"] { color: lime; font-size: 20.7; animation: second }
        button[tag=Other] { font-weight: 100 }
        button { color: red; font-size: 10; font-weight: 500; background-color: black; animation: first })");
    context.Apply();

    for (const TextGraphic* label : std::initializer_list<TextGraphic*>{&Play.Plain, &Play.Rich})
    {
        EXPECT_EQ(label->Color, Color::Blue());
        EXPECT_EQ(label->Style.FontSize, 20);
        EXPECT_TRUE(label->Style.Bold);
    }
    EXPECT_TRUE(Play.Plain.Style.Italic);
    EXPECT_EQ(Play.Background.Color, Color::Black());
    // Unlike properties, animations add up instead of replacing one another, from the weakest rule
    // to the strongest.
    EXPECT_THAT(context.Style->Animations,
                testing::ElementsAre(UIAnimationStyle{"first"}, UIAnimationStyle{"second"}, UIAnimationStyle{"third"}));
    // The new sheet's animation stands alone; none of the three earlier ones is carried over.
    EXPECT_EQ(World.Style(Play.Object, "#Play { animation: only }").Style->Animations.size(), 1u);
    // With no matching rule the button still has its context, but the context has no style.
    EXPECT_FALSE(World.Style(Play.Object, "text {}").Style);
}

TEST_F(StyleApplication, APseudoStyleIsAppliedAloneOrNotAtAll)
{
    Play.Plain.Style.Bold = true;
    Play.Rich.Style.Bold = true;
    Play.Rich.GetObject().SetActive(false);
    StyleContext& context = World.Style(Play.Object, "button { color: red } #Play :click { font-weight: 400 }");

    // The sheet has no rule for ":show", so nothing changes, not even through the plain button
    // rule.
    context.Apply(":show");
    EXPECT_TRUE(Play.Plain.Style.Bold);
    context.Apply(":click");
    EXPECT_FALSE(Play.Plain.Style.Bold);
    // Still white: the red of the plain button rule is not applied together with the pseudo style.
    EXPECT_EQ(Play.Plain.Color, Color::White());
    EXPECT_THAT(World.Logged(LogType::Log), testing::Contains("\t\t [ui] Applying on Play :click"));

    // The inactive label is passed over: it stays bold and gets no context of its own.
    EXPECT_TRUE(Play.Rich.Style.Bold);
    EXPECT_FALSE(Play.Rich.GetComponent<StyleContext>());
}

TEST_F(StyleApplication, ARuleForTextsOnlyAnimatesThem)
{
    World.Style(Play.Plain.GetObject(), "text { color: red; animation: pulsate 1s }").Apply();
    EXPECT_EQ(Play.Plain.Color, Color::White());
    EXPECT_TRUE(Tweens::IsTweening(Play.Plain.GetTransform()));
}

TEST_F(StyleApplication, AContextKeepsItsFirstPoseAndItsCustomValues)
{
    Play.Object.GetTransform().SetLocalPosition({5, 6, 0});
    StyleContext& context = World.Style(Play.Object, "button {}");
    context.SetCustom("count", 3);
    // Moving the object after its first styling shows that the second call to Style finds the same
    // context and does not record the pose again.
    Play.Object.GetTransform().SetLocalPosition({7, 8, 0});

    EXPECT_EQ(&World.Style(Play.Object, "button {}"), &context);
    EXPECT_EQ(context.InitialPosition, (Vector3{5, 6, 0}));
    EXPECT_EQ(context.GetCustom<int>("count"), 3);
    // An unknown key gives an empty result, whereas a known key asked for as the wrong type
    // throws.
    EXPECT_FALSE(context.GetCustom<int>("other"));
    EXPECT_THROW(context.GetCustom<std::string>("count"), InvalidCastException);
}

TEST(StylePreview, SetsPropertiesButPlaysNothing)
{
    Testing::StyledWorld world([](WorldOptions& options) { options.IsPlaying = false; });
    const PlayButton play(world);
    world.Style(play.Object, "button { color: red; animation: pulsate 1s }").Apply();
    EXPECT_EQ(play.Plain.Color, Color::Red());
    EXPECT_FALSE(Tweens::IsTweening(play.Object.GetTransform()));
}

TEST(StyleExtremes, NoValueStopsThePicture)
{
    // Values near the largest float (about 3.4e38), negative, zero and tiny ones. The test asks
    // that drawing does not throw; it does not check what the picture shows.
    for (const char* declaration :
         {"font-size: 3e38", "font-size: 100000", "font-size: -5", "font-size: 0", "animation: pulsate",
          "animation: pulsate(3e38) 0.1s", "animation: pulsate(-9) -1s linear -1s 0", "animation: pulsate 1e-30s",
          "animation: pulsate 3e38s linear 0s 2000000000", "animation: slide-in(up, 3e38) 1s"})
    {
        SCOPED_TRACE(declaration);
        // A fresh world for each declaration keeps one extreme value from affecting the next.
        Testing::StyledWorld world([](WorldOptions& options)
                                   { options.ContentFolders.push_back(Files::ExecutableFolder() + "/content"); });
        world.SetScreenSize(320, 180);
        const PlayButton play(world);
        play.Plain.SetText("Play");
        world.Style(play.Object, std::string("button { ") + declaration + " }").Apply();
        world.RunFrames(2);
        EXPECT_NO_THROW(ScreenCapture::Take(world));
    }
}

} // namespace
} // namespace Quor
