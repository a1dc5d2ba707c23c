/*
 * Checks the small helpers for layers, rectangles, colours, vectors and floats, mostly at their
 * edges: input out of range, lists of the wrong length, differences as large as the tolerance, and
 * text that is barely or not quite a number. The helpers are called on plain values, so no world
 * is needed.
 */
#include "engine/core/exceptions.hpp"
#include "engine/types/type.hpp"
#include "foundation/scene/color_utils.hpp"
#include "foundation/scene/float_utils.hpp"
#include "foundation/scene/layer_utils.hpp"
#include "foundation/scene/rect_utils.hpp"
#include "foundation/scene/vector_utils.hpp"

#include <gmock/gmock.h>

namespace Quor::Utils
{
namespace
{

TEST(LayerUtils, Masks)
{
    const LayerMask mask = LayerUtils::GetMask({"Default", "Player", "Nowhere"});
    // Bits 0 and 3 give 1 + 8 = 9; the unknown name adds nothing. Layer numbers wrap at 32, so 35
    // asks for bit 3 and -1 for bit 31.
    EXPECT_EQ(mask.Bits, 9);
    EXPECT_TRUE(LayerUtils::Contains(mask, 35));
    EXPECT_FALSE(LayerUtils::Contains(mask, 1));
    EXPECT_TRUE(LayerUtils::Contains(LayerMask::Of({31}), -1));
}

TEST(RectUtils, ScaleSizeBy)
{
    const Rect square{0, 0, 10, 10};
    EXPECT_EQ(RectUtils::ScaleSizeBy(square, 2), (Rect{-5, -5, 20, 20}));
    EXPECT_EQ(RectUtils::ScaleSizeBy(square, -1, {0, 0}), (Rect{0, 0, -10, -10}));
    // The pivot is a point in the rectangle's own coordinates, not a fraction of its size. It
    // stays put: the left edge, 10 before it, moves to 10 - 10 * 2 = -10.
    EXPECT_EQ(RectUtils::ScaleSizeBy(square, Vector2{2, 3}, {10, 0}), (Rect{-10, 0, 20, 30}));
}

TEST(ColorUtils, TextAndComparison)
{
    // Channels are held to 0 to 1 first, and 0.5 * 255 = 127.5 rounds up to 128, which is 80 in
    // hex.
    EXPECT_EQ(ColorUtils::ToHex({2, 0.5f, -1, 1}), "#FF8000FF");
    EXPECT_EQ(ColorUtils::ToHex(ColorUtils::FromHex("#12abEF")), "#12ABEFFF");
    EXPECT_EQ(ColorUtils::FromHex("no colour"), Color::Clear());

    // Alpha differs by 1 here and is left out unless the third argument is false.
    EXPECT_TRUE(ColorUtils::AreEqual(Color::Red(), {0.995f, 0, 0, 0}));
    EXPECT_FALSE(ColorUtils::AreEqual(Color::Red(), {0.995f, 0, 0, 0}, false));
    EXPECT_THROW(ColorUtils::FromArray({1, 1, 1}), ArgumentException);
    EXPECT_EQ(ColorUtils::GetInactiveColor({1, 0.5f, 0.5f}, 1, 2, 0.5f), (Color{0.375f, 0.25f, 0.25f, 0.5f}));
    // The two weights must be added as integers. A float cannot hold 16777217 and would round it
    // to 16777216, where adding 1 changes nothing, and the result would be 1 / 16777216.
    EXPECT_EQ(ColorUtils::GetInactiveColor({1, 0, 0}, (1 << 24) + 1, 1).r, 1 / 16777218.0f);
}

TEST(ColorUtils, DecomposeHDRColor)
{
    // A colour brighter than 1, or too dark for bytes, is scaled until its largest channel is 191,
    // and the exposure is the power of two that undoes this: log2(2 * 255 / 191) = 1.417. Others
    // keep their bytes and get 0. Negative channels count as 0.
    const std::tuple<Color, Color32, float> cases[] = {
        {{2, 1, 0.5f, 1}, {191, 96, 48, 255}, 1.417f},
        {{0.5f, 0.25f, 0, 0.5f}, {128, 64, 0, 128}, 0},
        {{1 / 512.0f, 0, 0, 1}, {191, 0, 0, 255}, -8.583f},
        {{2, -0.5f, 0, 1}, {191, 0, 0, 255}, 1.417f},
        {{-1, -2, -3, 1}, {0, 0, 0, 255}, 0},
    };
    for (const auto& [color, expectedBase, expectedExposure] : cases)
    {
        Color32 base;
        // Starts far from each expected value, so a call that leaves it unset fails.
        float exposure = 99;
        ColorUtils::DecomposeHDRColor(color, base, exposure);
        EXPECT_EQ(base, expectedBase);
        EXPECT_NEAR(exposure, expectedExposure, 1e-3);
    }
}

TEST(VectorUtils, ArraysOfOtherLengths)
{
    EXPECT_EQ(VectorUtils::FromArray({1, 2}, 7), Vector3(1, 2, 7));
    EXPECT_EQ(VectorUtils::FromVector4Array({1, 2, 3}), (Vector4{1, 2, 3, 0}));
    EXPECT_FALSE(VectorUtils::NearlyEquals({1, 2, 3}, std::vector<float>{1, 2, 3, 4}, 1));
    EXPECT_FALSE(VectorUtils::Equals({1, 2, 0}, {1, 2}));
}

TEST(FloatUtils, ADifferenceEqualToTheToleranceIsADifference)
{
    EXPECT_FALSE(FloatUtils::NearlyEquals(1, 1.5f, 0.5f));
    EXPECT_TRUE(FloatUtils::Equals({1, 2}, {1.005f, 2}));
    EXPECT_FALSE(FloatUtils::Equals({1}, {1, 2}));
}

TEST(FloatUtils, ToFloat)
{
    // Commas before the decimal point are dropped wherever they stand, so "1,5" is 15. Brackets or
    // a minus sign on either side make the number negative.
    const std::pair<Value, float> numbers[] = {
        {std::int64_t{7}, 7}, {0.5, 0.5f},   {"1,5", 15}, {" -2.5e1 ", -25}, {"(3)", -3},
        {"3-", -3},           {"+.5", 0.5f}, {"-¤4", -4}, {"1e-2", 0.01f},
    };
    for (const auto& [value, expected] : numbers)
        EXPECT_EQ(FloatUtils::ToFloat(value), expected) << value.ToString();

    // An int is turned down although the 64-bit 7 above is taken. "(-3)" has two signs, "1.2,3" a
    // comma after the point, and 1e99 is too large for a float.
    for (const Value& value :
         std::vector<Value>{{}, 7, true, "", "abc", "-", "--1", "(-3)", "1.2,3", "1e", "0x10", "1e99"})
        EXPECT_EQ(FloatUtils::ToFloat(value), std::nullopt) << value.ToString();
}

} // namespace
} // namespace Quor::Utils
