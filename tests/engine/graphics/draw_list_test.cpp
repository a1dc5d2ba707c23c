/*
 * Draws straight into a DrawList and judges the result by the captured pixels. Overlaid hooks a
 * drawing function into the graphics overlays for one capture, and the tests then look at single
 * pixels or at the box of lit ones. No test here loads a camera, so the background stays black and
 * whatever is lit comes from the overlay. Rect takes a corner and a size, while PixelRect takes
 * left, bottom, right and top.
 */
#include "engine/graphics/font.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/storage/resources.hpp"
#include "tests/engine/graphics/picture_world.hpp"

namespace Vessa
{
namespace
{

using namespace Testing;

Bitmap Overlaid(PictureWorld& world, const std::function<void(DrawList&)>& draw)
{
    Event<DrawList&>& overlays = world.Get<Graphics>().Overlays;
    const ListenerId listener = overlays.Add(draw);
    Bitmap picture = world.Capture();
    // The listener must go before the next call, since one test draws several pictures in the same
    // world and the earlier drawing would show up again.
    overlays.Remove(listener);
    return picture;
}

TEST(DrawList, BlendsAndClips)
{
    PictureWorld world;
    const Bitmap picture = Overlaid(world,
                                    [](DrawList& list)
                                    {
                                        list.PushClip({10, 10, 100, 50});
                                        // Clips nest by intersection: x 10 to 110 with x 50 to 150
                                        // leaves 50 to 110, and y stays 10 to 60. So column 49 is
                                        // black and column 50 red, although the turned rectangle
                                        // covers the whole screen.
                                        list.PushClip({50, 0, 100, 100});
                                        list.FillRect({-500, -500, 1000, 1000}, Affine::Rotation(30), Red);
                                        list.PopClip();
                                        // After one pop the outer clip applies again, so this bar
                                        // lights columns 10 to 109. Half blue over red gives about
                                        // (127, 0, 128).
                                        list.FillRect({0, 20, 200, 10}, {}, Color::Blue().WithAlpha(0.5f));
                                        list.PopClip();
                                    });
    EXPECT_EQ(LitArea(picture), (PixelRect{10, 10, 110, 60}));
    EXPECT_EQ(picture.At({49, 40}), Black);
    EXPECT_EQ(picture.At({50, 40}), Red);
    EXPECT_THAT(picture.At({60, 25}), IsAbout({127, 0, 128}));
}

TEST(DrawList, SlicingKeepsTheBordersAndLeavesNoGaps)
{
    PictureWorld world;
    // The borders reach two pixels past the red on each side, 12 against 10, 7 against 5 and 17
    // against 15. The colour edges thus lie in parts that are not stretched, and the red stays 10,
    // 5, 10 and 15 pixels wide at any size.
    const auto frame = Sprite::Parse(R"(<svg width="40" height="40" data-border="12 7 12 17">
        <rect width="40" height="40" fill="#ff0000"/><rect x="10" y="5" width="20" height="20" fill="#00ff00"/></svg>)");
    const auto draw = [&](const Rect& rect, const Affine& toScreen)
    { return Overlaid(world, [&](DrawList& list) { list.DrawSliced(*frame, rect, toScreen); }); };

    const Bitmap wide = draw({20, 10, 160, 80}, {});
    EXPECT_EQ(LitArea(wide), (PixelRect{20, 10, 180, 90}));
    for (const Vector2 border : {Vector2{29, 50}, {170, 50}, {100, 24}, {100, 85}})
        EXPECT_THAT(wide.At(border), IsAbout(Red));
    for (const Vector2 inside : {Vector2{30, 50}, {169, 50}, {100, 25}, {100, 84}})
        EXPECT_THAT(wide.At(inside), IsAbout(Green));

    // The borders need 24 pixels each way, but the target is only 6 by 8. They have to shrink into
    // it and not spill over.
    EXPECT_EQ(LitArea(draw({20, 10, 6, 8}, {})), (PixelRect{20, 10, 26, 18}));

    const Bitmap turned = draw({-50, -30, 100, 60},
                               Affine::Translation({100, 50}) * Affine::Rotation(20) * Affine::Scaling({1.13f, 1.13f}));
    for (float x = 60; x < 140; ++x)
    {
        // Where red and green blend at an edge, the two channels still add up to about 255. A gap
        // between the pieces would let the black through and lower the sum.
        for (float y = 36; y < 64; ++y)
            ASSERT_GT(turned.At({x, y}).r + turned.At({x, y}).g, 245) << x << ", " << y;
    }
}

TEST(Font, TextSitsOnItsBaselineAndIsAsWideAsMeasured)
{
    PictureWorld world;
    world.SetScreenSize(1200, 200);
    const Font& font = *Font::Default(world);
    // No letter here goes below the baseline, so the lowest lit row must be the baseline itself.
    // The H and the L at the ends have a little empty space beside them, which the factors 0.08
    // and 0.03 allow for.
    const std::string run = "HELLE ÉTÉ IN THE HILL";
    for (const float size : {13.0f, 21.4f, 80.0f})
    {
        const auto draw = [&](float outline)
        {
            const TextStyle style{size, Color::White(), outline, Color::Red()};
            return LitArea(Overlaid(world, [&](DrawList& list) { list.DrawText(font, run, {50, 60}, {}, style); }));
        };
        const PixelRect lit = draw(0);
        EXPECT_NEAR(lit.Bottom, 60, 1) << size;
        EXPECT_NEAR(lit.Left, 50 + size * 0.08f, 2) << size;
        EXPECT_NEAR(lit.Right, 50 + font.Measure(run, size) - size * 0.03f, 2) << size;
        EXPECT_LE(lit.Top, 60 + font.Ascent(size) + 1) << size;

        // An outline of 3 must add about 3 pixels on all four sides without moving the text.
        const PixelRect outlined = draw(3);
        for (const int margin : {lit.Left - outlined.Left, lit.Bottom - outlined.Bottom, outlined.Right - lit.Right,
                                 outlined.Top - lit.Top})
            EXPECT_NEAR(margin, 3, 1) << size;
    }
    EXPECT_GT(font.Measure("a ", 20), font.Measure("a", 20));
    EXPECT_GT(Font::Default(world, true)->Measure(run, 20), font.Measure(run, 20));
}

TEST(Font, BadFontsAndBadTextStillShow)
{
    PictureWorld world;
    world.AddFile("resources/Fonts/broken.ttf", "not a font");
    const auto broken = world.GetResources().Require<Font>("Fonts/broken");
    // Asking again for a font that failed must not log a second error; ElementsAre accepts exactly
    // one.
    world.GetResources().Require<Font>("Fonts/broken");
    EXPECT_THAT(world.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Fonts/broken")));

    for (const auto& font : {broken, Font::Default(world)})
    {
        for (const float size : {30.0f, 1e5f})
        {
            const Bitmap picture = Overlaid(world,
                                            [&](DrawList& list) {
                                                // The byte ff never occurs in UTF-8, and c3 lacks
                                                // the byte that should follow it. Starting an eighth
                                                // of the size to the left keeps part of the H on the
                                                // screen even at 1e5, where the text begins 12500
                                                // pixels outside.
                                                list.DrawText(*font, "H\xff\xc3", {-size / 8, 0}, {}, {.Size = size});
                                            });
            EXPECT_FALSE(LitArea(picture).IsEmpty()) << size;
        }
    }
}

} // namespace
} // namespace Vessa
