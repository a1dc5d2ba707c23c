/*
 * Renders skies and parallax layers into a small bitmap and checks where they land, down to the
 * pixel. Most tests build a scene from JSON, move the camera, capture the picture and compare lit
 * areas and single pixels, counted from the bottom left. The rest look at how rasters are made and
 * kept: large ones without seams, some ahead of need, and old ones dropped when room runs out.
 */
#include "engine/core/thread_pool.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/raster_cache.hpp"
#include "engine/graphics/sprite.hpp"
#include "tests/engine/graphics/picture_world.hpp"

namespace Vessa
{
namespace
{

using namespace Testing;

TEST(Backdrop, AStripRepeatsLagsAndGoesOnDownwards)
{
    PictureWorld world;
    world.AddSvg("hills", 400, 200, R"(data-below="#0000ff")",
                 R"(<rect width="400" height="200" fill="#00ff00"/><rect width="100" height="200" fill="#ff0000"/>)");
    world.Show(R"({"Components": {"ParallaxLayer": {"Sprite": "hills", "Factor": [0.5, 0.25], "Baseline": 0.3}}})");
    world.Named("Camera").GetTransform().SetPosition({-802, 4});

    // Half of 802 units is a hundred strips and 10 pixels; a quarter of 4 units is 10 pixels.
    const Bitmap picture = world.Capture();
    // The baseline at 0.3 is 30 pixels up, less the 10 that the layer lags behind the rising
    // camera. So the strip covers rows 20 to 39, and the colour from data-below fills the rows
    // under it.
    EXPECT_EQ(LitArea(picture), (PixelRect{0, 0, 200, 40}));
    for (int x = 0; x < 200; ++x)
    {
        // The strip repeats every 40 pixels and its red part is 10 wide. Shifted by 10 pixels, the
        // red falls on 30 to 39 of each period.
        EXPECT_THAT(picture.At({static_cast<float>(x), 20}), IsAbout(x % 40 >= 30 ? Red : Green)) << x;
        EXPECT_EQ(picture.At({static_cast<float>(x), 19}), Blue);
    }
}

TEST(BackdropThreads, AHugePictureIsPutTogetherWithoutSeams)
{
    // The view box does not start at 0, so an offset applied wrongly to a part of the picture
    // would show as a jump in the gradient.
    const auto sprite = Sprite::Parse(R"svg(<svg width="30" height="30" viewBox="5,10,30,30">
        <linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
            <stop offset="0%" stop-color="#ff0000"/><stop offset="100%" stop-color="#000000"/></linearGradient>
        <rect x="5" y="10" width="30" height="30" fill="url(#g)"/></svg>)svg");
    const Bitmap picture = sprite->Rasterize(1500, 1021);
    ASSERT_EQ(picture.Area(), (PixelRect{0, 0, 1500, 1021}));
    for (int y = 0; y < picture.Height(); ++y)
    {
        const Color32 pixel = picture.At({700, static_cast<float>(y)});
        // Row 0 is the black bottom edge. Red rises to 255 over 1021 rows, about one level every
        // four rows.
        ASSERT_NEAR(pixel.r, y / 4, 3) << y;
        ASSERT_EQ(pixel.a, 255) << y;
    }
}

TEST(Backdrop, ASkyFillsTheViewWithinItsArea)
{
    PictureWorld world;
    // The area moves with the object, so it begins at 5 and not at 0. That is 50 pixels right of
    // the middle of the view, at column 150.
    world.Show(R"({"Position": [5, 0], "Components": {"Sky": {"Sprite": "white", "Area": [0, -50, 100, 100]}}})");
    for (const auto& [x, lit] : {std::pair{0.0f, PixelRect{150, 0, 200, 100}}, {50.0f, {0, 0, 200, 100}}})
    {
        world.Named("Camera").GetTransform().SetPosition({x, 0});
        EXPECT_EQ(LitArea(world.Capture()), lit);
    }
}

TEST(Backdrop, InATallWindowTheSkyAndTheLayersFillTheBandAndLeaveTheBarsBlack)
{
    PictureWorld world;
    world.SetScreenSize(100, 400);
    world.AddSvg("strip", 100, 20, R"(data-below="#0000ff")", R"(<rect width="100" height="20" fill="#00ff00"/>)");
    world.Show(R"({"Components": {"Sky": {"Sprite": "white"}}},
                  {"Components": {"ParallaxLayer": {"Sprite": "strip", "Baseline": 0.5}}})");

    // The band is 56 pixels high, from 172 up; the strip stands on its middle and its colour goes on below it.
    const Bitmap picture = world.Capture();
    EXPECT_EQ(LitArea(picture), (PixelRect{0, 172, 100, 228}));
    EXPECT_EQ(picture.At({50, 180}), Blue);
    EXPECT_THAT(picture.At({50, 200}), IsAbout(Green));
    EXPECT_EQ(picture.At({50, 225}), White);
}

TEST(BackdropThreads, TheNextRoomIsReadyAndAFarOneHasAStandInFirst)
{
    PictureWorld world;
    world.SetScreenSize(1200, 600);
    world.Show(R"(
        {"Name": "Next", "Active": false, "Components": {"Sky": {"Sprite": "white", "Area": [15, -10, 30, 20]}}},
        {"Components": {"Sky": {"Sprite": "flag", "Area": [500, -10, 30, 20]}}})");
    // Returns the width of the last image composed, or 0 if there is none yet. It waits for the
    // pool only after composing, so work begun by one call shows in the next.
    const auto skyWidthAt = [&](float x)
    {
        world.Named("Camera").GetTransform().SetPosition({x, 0});
        const auto sky = world.Get<Graphics>().Compose(RasterNeed::Prompt).Quads().back().Image;
        world.Threads().WaitUntilIdle();
        return sky ? sky->Width() : 0;
    };

    // No sky is in view, yet one raster exists: that of the inactive room nearby. The far one has
    // not been prepared.
    EXPECT_EQ(skyWidthAt(0), 0);
    EXPECT_EQ(world.Get<Graphics>().Rasters().Count(), 1U);
    world.Scenes().Active().Roots()[1]->SetActive(true);
    EXPECT_EQ(skyWidthAt(30), 1200);
    EXPECT_THAT(skyWidthAt(515), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(400)));
    EXPECT_EQ(skyWidthAt(515), 1200);
}

TEST(RasterCache, ForgetsTheLongestUnusedButNothingInUse)
{
    ThreadPool threads;
    RasterCache cache(threads);
    const auto sprite = Sprite::Parse(R"(<svg width="1" height="1"/>)");
    // Hands back a weak pointer, so that the test itself keeps no raster alive and expired() shows
    // what the cache let go.
    const auto get = [&](int width) { return std::weak_ptr(cache.Get(*sprite, width, 100, RasterNeed::Exact)); };
    // Counting 110 columns for widths of 100 to 102 leaves enough room for two rasters but not for
    // three.
    constexpr std::size_t RoomForTwo = 2 * 110 * 100 * sizeof(Bitmap::Pixel);

    const auto first = get(100);
    const auto second = get(101);
    // Both were fetched since the last trim and so count as in use, which keeps them even with no
    // room at all.
    cache.Trim(0);
    EXPECT_EQ(cache.Count(), 2U);
    get(100);
    // Width 100 has just been fetched again, which leaves 101 as the longest unused. It still fits
    // here and goes only at the next trim, when 102 has been added.
    cache.Trim(RoomForTwo);
    get(102);
    cache.Trim(RoomForTwo);
    threads.WaitUntilIdle();
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_LE(cache.Bytes(), RoomForTwo);
}

} // namespace
} // namespace Vessa
