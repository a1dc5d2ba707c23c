/*
 * Draws widgets and world objects, takes pictures of the screen and checks single pixels or counts
 * of a colour. The helpers take a new picture on every call, so a changed property can be checked
 * straight away, while animated looks and freshly loaded scenes get some frames first. Flat
 * colours on a black background make areas predictable to the pixel.
 */
#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/screen_capture.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/text_mesh.hpp"
#include "tests/engine/widgets/widget_fixture.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

constexpr Color32 Black{0, 0, 0};
constexpr Color32 White{255, 255, 255};
constexpr Color32 Red{255, 0, 0};

struct WidgetDrawingTest : Testing::WidgetFixture
{
    WidgetDrawingTest() : WidgetFixture({.ShippedContent = true}) {}

    Color32 At(Vector2 point) { return ScreenCapture::Take(world).At(point); }
    // The picture holds premultiplied colours, so the wanted one is converted before comparing.
    // Only exact matches count; blended edge pixels do not.
    std::ptrdiff_t Count(Color32 color)
    {
        const Bitmap picture = ScreenCapture::Take(world);
        return std::ranges::count(picture.Pixels(), Bitmap::Premultiply(color));
    }

    // A square that is red all over, so the number of red pixels equals the area drawn.
    const std::shared_ptr<Sprite> redSquare = Sprite::Parse(
        R"(<svg width="10" height="10" viewBox="0 0 10 10"><rect width="10" height="10" fill="#ff0000"/></svg>)");
};

TEST_F(WidgetDrawingTest, LaterSiblingsAreInFrontAndScaleAndAlphaPassDown)
{
    SceneObject& parent = Add(canvas, "Parent", {100, 100, 100, 100});
    Add<Image>(parent, "White", {0, 0, 100, 100});
    // Red covers the left half of White and was added after it, so it must win where both lie.
    Add(parent, "Red", {0, 0, 50, 100}).AddComponent<Image>()->Color = Red;
    EXPECT_EQ(At({110, 150}), Red);
    EXPECT_EQ(At({240, 150}), Black);

    parent.GetTransform().SetLocalScale({2, 2, 1});
    parent.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    canvas.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Doubled in size, the parent now reaches this point with its white part. The two groups
    // multiply: 0.5 times 0.5 of 255 is about 64.
    EXPECT_NEAR(At({240, 150}).g, 64, 1);
}

TEST_F(WidgetDrawingTest, AnImageIsStretchedContainedOrCovers)
{
    const auto image = Add(canvas, "Image", {200, 200, 200, 100}).AddComponent<Image>();
    image->Sprite = redSquare;
    EXPECT_EQ(Count(Red), 200 * 100);
    image->Fit = ImageFit::Contain;
    // The frame is 200 by 100 and the picture square, so containing it leaves 100 by 100. Covering
    // takes 200 by 200 and is not cut off at the frame.
    EXPECT_EQ(Count(Red), 100 * 100);
    image->Fit = ImageFit::Cover;
    EXPECT_EQ(Count(Red), 200 * 200);
}

TEST_F(WidgetDrawingTest, AButtonShowsTheRingOnlyForKeysAndAPressOnlyInItsLook)
{
    canvas.GetComponent<Canvas>()->FocusRing = redSquare;
    const Button& button = AddButton(canvas, "Button", {100, 100, 200, 100});
    player.Press(Key::Down);
    // The button begins at x = 100, so this point lies in the ring around it.
    EXPECT_EQ(At({95, 150}), Red);

    player.PointerDown({200, 150}, 0);
    world.RunFor(0.5);
    EXPECT_EQ(Count(Red), 0);
    // Two pixels inside the button's edge it is black: the pressed look is drawn smaller. The
    // transform's scale stays at one, so the change is one of drawing only.
    EXPECT_EQ(At({102, 150}), Black);
    EXPECT_EQ(At({200, 150}), Color32::From(button.PressedTint));
    EXPECT_EQ(button.GetTransform().LocalScale(), Vector3::One());

    player.PointerUp({200, 150}, 0);
    world.RunFor(0.5);
    EXPECT_EQ(At({102, 150}), White);
}

TEST_F(WidgetDrawingTest, TextShowsItsMarkupAndOutlineAndFadesAsOne)
{
    const auto text = Add(canvas, "Text", WholeScreen).AddComponent<RichText>();
    text->Style = {.FontSize = 100, .OutlineWidth = 4, .OutlineColor = Color::Blue()};
    text->SetText("Plain");
    // This makes sure that the red counted next comes from the markup.
    EXPECT_EQ(Count(Red), 0);
    text->SetText("Plain <color=red>red</color>");
    for (const Color32 color : {White, Red, Color32{0, 0, 255}})
        EXPECT_GT(Count(color), 500);

    text->Color.a = 0;
    // The outline has a colour of its own and would stay visible if only the letters faded.
    EXPECT_EQ(Count(Black), 1280 * 720);
}

TEST_F(WidgetDrawingTest, PromptsAndPricesStandInTheWorld)
{
    // With this camera, 7.2 units fill 720 pixels, so a unit is 100 pixels and the scale of 0.01
    // makes one canvas unit one pixel. The image lies 2 units from the camera on both axes, at 640
    // + 200 and 360 + 200.
    world.LoadObjects(R"([
        {"Position": [10, 0], "Components": {"Camera": {"OrthographicSize": 3.6}}},
        {"Position": [12, 1], "Scale": [0.01, 0.01], "Components": {"WorldCanvas": {}}, "Children": [
            {"Components": {"RectTransform": {"AnchoredPosition": [0, 100], "SizeDelta": [40, 20]},
                            "Image": {"Color": "red"}}}]},
        {"Position": [8, 0], "Components": {"TextMesh": {"Text": "25", "FontSize": 1, "Bold": true}}}])");
    world.RunFrames();
    EXPECT_EQ(Count(Red), 40 * 20);
    EXPECT_EQ(At({840, 560}), Red);
    EXPECT_GT(Count(White), 500);
    EXPECT_NEAR(world.The<TextMesh>().WorldBounds().Center.x, 8, 1e-3f);
}

TEST_F(WidgetDrawingTest, AWorldCanvasIsRasterisedAtTheSizeThatItHasOnTheScreen)
{
    world.AddFile("resources/dot.svg", R"(<svg width="40" height="40"><circle cx="20" cy="20" r="20"/></svg>)");
    world.LoadObjects(R"([{"Components": {"Camera": {"OrthographicSize": 3.6}}},
        {"Scale": [0.01, 0.01], "Components": {"WorldCanvas": {}, "RectTransform": {"SizeDelta": [40, 40]},
                                               "Image": {"Sprite": "dot"}}}])");
    world.RunFrames();
    const DrawList list = world.Get<Graphics>().Compose(RasterNeed::Exact);
    // Forty canvas units at 0.01 and 100 pixels per unit are 40 pixels, so the drawing is
    // rasterised one to one, without later scaling.
    EXPECT_EQ(list.Quads().back().Source.Width(), 40);
}

TEST_F(WidgetDrawingTest, ATinyWindowStillWorks)
{
    AddButton(canvas, "Button", WholeScreen).GetObject().AddComponent<Text>()->SetText("Play");
    world.SetScreenSize(2, 1);
    // The middle of a screen of two pixels by one, where rounding sizes down to nothing would lose
    // the button.
    player.Click(Vector2{1, 0.5f});
    EXPECT_EQ(ScreenCapture::Take(world).Width(), 2);
    EXPECT_THAT(clicks, testing::ElementsAre("Button"));
}

} // namespace
} // namespace Vessa
