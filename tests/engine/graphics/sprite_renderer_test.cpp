/*
 * Follows a sprite from its JSON fields to the pixels of a capture, and looks at the raster cache
 * and the composed quads in between. SpriteObject writes the JSON for one object, PictureWorld
 * shows it, and the tests sample points chosen to tell the outcomes apart. Ten pixels make a unit
 * unless the screen size is changed, and a hundred SVG pixels make a unit as well.
 */
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/raster_cache.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/platform/images.hpp"
#include "tests/engine/graphics/picture_world.hpp"

namespace Vessa
{
namespace
{

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Both parts are pasted in as they are. A placement must therefore bring its own comma at the end,
// and fields added after the sprite must begin with one.
std::string SpriteObject(std::string_view placement, std::string_view fields)
{
    return fmt::format(R"({{"Name": "Thing", {} "Components": {{"SpriteRenderer": {{{}}}}}}})", placement, fields);
}

TEST(SpriteRenderer, MirrorsTurnsAndTints)
{
    struct Case
    {
        const char* Placement;
        const char* Fields;
        Color32 TopLeft;
        Color32 TopRight;
        Color32 BottomLeft;
    };
    // The scale applies before the rotation. Mirrored, the flag has green at the top left and red
    // at the top right; a quarter turn to the left then brings red to the top left, blue to the
    // top right and green to the bottom left. Tints multiply: 80 on the red channel halves 255 to
    // 128, and an alpha of 40 leaves 64 over black.
    const Case cases[] = {
        {"", "", Red, Green, Blue},
        {"", R"(, "FlipX": true)", Green, Red, Blue},
        {"", R"(, "FlipY": true)", Blue, Blue, Red},
        {R"("Scale": [-1, 1],)", "", Green, Red, Blue},
        {R"("Scale": [-1, 1],)", R"(, "FlipX": true)", Red, Green, Blue},
        {R"("Scale": [1.5, 0.8],)", "", Red, Green, Blue},
        {R"("Rotation": 90,)", "", Green, Blue, Red},
        {R"("Rotation": 90, "Scale": [-1, 1],)", "", Red, Blue, Green},
        {"", R"(, "Color": "#80ff00")", {128, 0, 0}, Green, Black},
        {R"("Rotation": 5,)", R"(, "Color": "#ffffff40")", {64, 0, 0}, {0, 64, 0}, {0, 0, 64}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} {}", each.Placement, each.Fields));
        PictureWorld world;
        world.Show(SpriteObject(each.Placement, std::string(R"("Sprite": "flag")") + each.Fields));
        const Bitmap picture = world.Capture();
        // The flag covers 80 to 120 by 30 to 70, so these points are the middles of three
        // quarters. They stay inside it at a scale of 0.8, which still reaches from 34 to 66.
        EXPECT_THAT(picture.At({90, 60}), IsAbout(each.TopLeft));
        EXPECT_THAT(picture.At({110, 60}), IsAbout(each.TopRight));
        EXPECT_THAT(picture.At({90, 40}), IsAbout(each.BottomLeft));
    }
}

TEST(SpriteRenderer, StandsOnItsPivotAndIsSharpAtEverySize)
{
    PictureWorld world;
    world.AddSvg("post", 100, 200, R"(data-pivot="0 200")", R"(<rect width="100" height="200" fill="#ffffff"/>)");
    world.Show(SpriteObject(R"("Position": [1, 2],)", R"("Sprite": "post")"));
    // The pivot is given in SVG pixels from the top, so "0 200" is the bottom left corner. The
    // post thus spans x 1 to 2 and y 2 to 4.
    EXPECT_EQ(world.The<SpriteRenderer>().WorldBounds(), (Bounds{{1.5f, 3}, {1, 2}}));
    EXPECT_EQ(LitArea(world.Capture()), (PixelRect{110, 70, 120, 90}));

    world.SetScreenSize(2340, 1080);
    const Bitmap large = world.Capture();
    // 1080 rows over 10 units give 108 pixels to a unit: 1170 + 108 = 1278 and 540 + 216 = 756.
    // The corner pixels must be fully white, which an enlarged small picture would blur.
    EXPECT_EQ(LitArea(large), (PixelRect{1278, 756, 1386, 972}));
    EXPECT_THAT(large.At({1278, 756}), IsAbout(White));
    EXPECT_THAT(large.At({1385, 971}), IsAbout(White));
}

TEST(SpriteRenderer, SortsByOrderThenAgeAndAGroupAsOne)
{
    PictureWorld world;
    world.Show(R"(
        {"Name": "Red", "Components": {"SpriteRenderer": {"Sprite": "white", "Color": "#f00", "SortingOrder": 2}}},
        {"Name": "Green", "Components": {"SpriteRenderer": {"Sprite": "white", "Color": "#0f0", "SortingOrder": 2}}},
        {"Name": "Figure", "Components": {"SortingGroup": {"SortingOrder": 1}}, "Children": [
            {"Name": "Blue", "Components": {"SpriteRenderer": {"Sprite": "white", "Color": "#00f", "SortingOrder": 9}}},
            {"Name": "White", "Components": {"SpriteRenderer": {"Sprite": "white", "SortingOrder": -9}}}]},
        {"Components": {"SpriteRenderer": {"Sprite": "flag"}}})");
    // The point lies inside all the sprites, so its colour tells which one is in front.
    const auto front = [&] { return world.Capture().At({102, 52}); };

    // Green and Red share order 2, and the later one wins. The group takes part as a whole with
    // order 1, so Blue's 9 cannot lift it above Red; inside the group it only puts Blue before
    // White.
    EXPECT_EQ(front(), Green);
    world.Named("Green").DestroyImmediate();
    EXPECT_EQ(front(), Red);
    world.Named("Red").GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(front(), Blue);
    world.Named("Figure/Blue").SetActive(false);
    EXPECT_EQ(front(), White);
}

TEST(SpriteRenderer, ABadSpriteIsLoggedOnceAndShowsAPlaceholder)
{
    for (const char* svg : {"", "<svg width='10' height='10'><g></svg>", "<html/>", "<svg width='0' height='10'/>",
                            "<svg width='10' height='10' data-pivot='5'/>",
                            "<svg width='10' height='10' data-border='6 0 6 0'/>", "missing"})
    {
        SCOPED_TRACE(svg);
        PictureWorld world;
        if (svg != std::string_view("missing"))
            world.AddFile("resources/Props/broken.svg", svg);
        const std::string object = SpriteObject("", R"("Sprite": "Props/broken")");
        // The same broken sprite is used twice, yet ElementsAre accepts a single error.
        world.Show(object + "," + object);
        EXPECT_THAT(world.Capture().At({100, 54}), IsAbout({255, 0, 255}));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Props/broken")));
    }
}

TEST(SpriteRenderer, RasterisesOnlyWhatIsSeenAndFewSizesOfIt)
{
    PictureWorld world;
    // The second sprite begins at x = 10.5, just beyond the right edge of the view at 10, so it
    // must never be rasterised. Running frames without a capture must rasterise nothing either.
    world.Show(SpriteObject("", R"("Sprite": "flag")") + "," +
               SpriteObject(R"("Position": [11, 0],)", R"("Sprite": "white")"));
    const RasterCache& rasters = world.Get<Graphics>().Rasters();
    world.RunFrames(3);
    EXPECT_EQ(rasters.Count(), 0U);

    world.Capture();
    EXPECT_EQ(rasters.Count(), 1U);
    // Some 45 different stretches may add only one more raster. One for each size would fill the
    // cache while something is being animated.
    for (float squash = 0.8f; squash < 1.25f; squash += 0.01f)
    {
        world.Named("Thing").GetTransform().SetLocalScale({squash, 1 / squash, 1});
        world.Capture();
    }
    EXPECT_EQ(rasters.Count(), 2U);
}

TEST(SpriteRenderer, OneThatRestsStretchedIsRasterisedToThePixel)
{
    PictureWorld world;
    world.Show(SpriteObject(R"("Scale": [1.5, 0.8],)", R"("Sprite": "flag")"));
    const DrawList list = world.Get<Graphics>().Compose(RasterNeed::Exact);
    // The flag is 40 pixels a side here, so the scales make it 60 by 32. A remaining scale of 1
    // means that raster pixels match screen pixels.
    EXPECT_EQ(list.Quads().back().Source, (PixelRect{0, 0, 60, 32}));
    EXPECT_EQ(list.Quads().back().ToScreen.Scales(), (Vector2{1, 1}));
}

TEST(SpriteRenderer, AbsurdTransformsAndScreensDoNoHarm)
{
    PictureWorld world;
    world.Show(SpriteObject(R"("Rotation": 30,)", R"("Sprite": "white")"));
    Transform& transform = world.Named("Thing").GetTransform();
    for (const float value : {0.0f, 1e-30f, 1e-4f, 1e6f, 1e30f, INFINITY, NAN})
    {
        transform.SetLocalScale({value, 1, 1});
        // However long the sprite is stretched, it stays a strip 10 pixels wide through the centre
        // at 30 degrees. This point is about 79 pixels away from the middle of that strip.
        EXPECT_EQ(world.Capture().At({20, 95}), Black) << value;
    }
    // The last value was NaN, so the scale is reset before the screen sizes are tried.
    transform.SetLocalScale(Vector3::One());
    for (const auto& [width, height] : {std::pair{1, 1}, {0, 0}, {900, 1}, {1, 900}})
    {
        world.SetScreenSize(width, height);
        EXPECT_FALSE(ScreenCapture::TakeJpeg(world, 90).empty());
    }
}

TEST(ScreenCapture, AJpegShowsTheScreenTheRightWayUp)
{
    PictureWorld world;
    world.Show(SpriteObject(R"("Scale": [2, 2],)", R"("Sprite": "flag")"));
    const std::vector<std::uint8_t> jpeg = ScreenCapture::TakeJpeg(world, 90);
    // These two bytes open every JPEG.
    ASSERT_THAT(std::span(jpeg).first(2), ElementsAre(0xff, 0xd8));

    const Bitmap picture = Images::Decode(std::string(jpeg.begin(), jpeg.end()));
    EXPECT_EQ(picture.Area(), (PixelRect{0, 0, 200, 100}));
    // Red belongs to the upper half and blue to the lower, so a picture stored upside down would
    // fail. The wider tolerance allows for what JPEG loses.
    EXPECT_THAT(picture.At({80, 70}), IsAbout(Red, 12));
    EXPECT_THAT(picture.At({120, 30}), IsAbout(Blue, 12));
}

} // namespace
} // namespace Vessa
