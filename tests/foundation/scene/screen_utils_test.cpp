/*
 * Places boxes and widgets before a camera of known size and checks the resulting pixels,
 * visibility and layout values by hand calculation. The fixture sets up one world, camera and node
 * for each test. A last test, without the fixture, looks up animation clips by name.
 */
#include "engine/graphics/animator.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "foundation/scene/animator_utils.hpp"
#include "foundation/scene/rect_transform_utils.hpp"
#include "foundation/scene/rect_utils.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Quor::Utils
{
namespace
{

/// A camera at the origin that shows 10 by 10 units on 1000 by 1000 pixels.
struct OnScreen : testing::Test
{
    OnScreen() { world.SetScreenSize(1000, 1000); }

    // Must stay the first member: the camera and the node are spawned from it and are destroyed
    // before it.
    Testing::TestWorld world;
    Ref<Camera> camera = world.Spawn<Camera>();
    Ref<RectTransform> node = world.Spawn<RectTransform>();
};

TEST_F(OnScreen, AProjectedBoxIsMeasuredFromTheTopLeft)
{
    // At 100 pixels per unit, x runs from -1 to 3, which is pixels 400 to 800. The top edge at y =
    // -2 lies 200 pixels below the middle, at 700, and the height of 2 gives 200.
    const Bounds box{.Center = {1, -3, 0}, .Size = {4, 2, 6}};
    EXPECT_EQ(RectUtils::BoundsToProjectedRectangle(box, *camera), (Rect{400, 700, 400, 200}));
}

TEST_F(OnScreen, VisibilityGoesByTheCorners)
{
    // The node reaches 1 unit to each side of its position and the view runs from -5 to 5. The
    // left edge belongs to the view and the right one does not: at -4 the corners at -5 still
    // count, at 4 those at 5 do not, and at 6 no corner is inside.
    node->SetSizeDelta({2, 2});
    const std::tuple<float, bool, bool> cases[] = {
        {0, true, true}, {-4, true, true}, {4, true, false}, {-5, true, false}, {6, false, false}};
    for (const auto& [x, isVisible, isFullyVisible] : cases)
    {
        node->SetPosition({x, 0});
        EXPECT_EQ(RectTransformUtils::IsVisibleFrom(*node, camera.Get()), isVisible) << x;
        EXPECT_EQ(RectTransformUtils::IsFullyVisibleFrom(*node, camera.Get()), isFullyVisible) << x;
        EXPECT_FALSE(RectTransformUtils::IsVisibleFrom(*node, nullptr));
    }
}

TEST_F(OnScreen, Presets)
{
    // The last two rows, one of them an unknown preset, expect the same anchors as the row before
    // them.
    const std::tuple<AnchorPresets, Vector2, Vector2> cases[] = {
        {AnchorPresets::TopRight, {1, 1}, {1, 1}},
        {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::BottomStretch, {0, 0.5f}, {1, 0.5f}},
        {static_cast<AnchorPresets>(-1), {0, 0.5f}, {1, 0.5f}},
    };
    for (const auto& [preset, min, max] : cases)
    {
        // Using the preset's number as the x offset gives each row its own position, so an offset
        // left over from the previous row would be noticed.
        const int offset = static_cast<int>(preset);
        RectTransformUtils::SetAnchor(*node, preset, offset, -5);
        EXPECT_EQ(node->AnchorMin(), min) << offset;
        EXPECT_EQ(node->AnchorMax(), max) << offset;
        EXPECT_EQ(node->AnchoredPosition(), (Vector2{static_cast<float>(offset), -5}));
    }

    RectTransformUtils::SetPivot(*node, PivotPreset::BottomCenter);
    // An unknown preset must leave the pivot as the call before set it.
    RectTransformUtils::SetPivot(*node, static_cast<PivotPreset>(9));
    EXPECT_EQ(node->Pivot(), (Vector2{0.5f, 0}));
}

TEST(AnimatorUtils, FindsTheFirstClipOfExactlyThatName)
{
    Animator animator;
    for (const char* name : {"Idle", "Run", "Run"})
        animator.Clips.emplace_back(std::make_shared<AnimationClip>())->SetName(name);

    // Two clips share the name, and comparing pointers shows that the earlier one is returned. The
    // lookup is case-sensitive, so "run" finds nothing.
    EXPECT_EQ(AnimatorUtils::GetClip(animator, "Run"), animator.Clips[1]);
    EXPECT_EQ(AnimatorUtils::GetClip(animator, "run"), nullptr);
}

} // namespace
} // namespace Quor::Utils
