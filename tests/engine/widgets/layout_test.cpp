/*
 * Checks where rectangles end up on the screen under canvas scaling, anchors and layout groups.
 * Tests set up transforms or groups, then compare screen boxes that can be worked out by hand,
 * with y counted upwards. Several read a box straight after a change, without running a frame, so
 * the layout has to be up to date whenever it is read.
 */
#include "engine/tween/tweens.hpp"
#include "engine/widgets/layout_group.hpp"
#include "tests/engine/widgets/widget_fixture.hpp"

namespace Vessa
{
namespace
{

using LayoutTest = Testing::WidgetFixture;

Rect OnScreen(const SceneObject& object)
{
    // Corners 0 and 2 lie opposite each other, which describes the whole box as long as the object
    // is not turned.
    const auto corners = RectTransform::Of(object)->WorldCorners();
    return Rect::FromCorners(corners[0].XY(), corners[2].XY());
}

TEST_F(LayoutTest, ACanvasGivesAPhoneMoreWidthAndATabletMoreHeight)
{
    const struct
    {
        int Width, Height;
        Vector2 Units;
    } cases[] = {{2340, 1080, {1560, 720}}, {2560, 1920, {1280, 960}}, {640, 360, {1280, 720}}};
    for (const auto& each : cases)
    {
        world.SetScreenSize(each.Width, each.Height);
        world.RunFrames();
        EXPECT_EQ(RectTransform::Of(canvas)->GetRect().Size(), each.Units);
        EXPECT_EQ(OnScreen(canvas), Rect::FromCorners({}, world.ScreenSize()));
    }
}

TEST_F(LayoutTest, AnchorsPivotAndPositionsAgree)
{
    SceneObject& bar = Add(canvas, "Bar", {});
    RectTransform& transform = *RectTransform::Of(bar);
    transform.SetAnchors({0, 1}, {1, 1});
    transform.SetPivot({0, 1});
    transform.SetSizeDelta({-40, 50});
    transform.SetAnchoredPosition({20, -10});
    // The width is 1280 - 40. The pivot, the top left corner, sits at (0 + 20, 720 - 10), so the
    // bottom is 710 - 50 = 660. Seen from the canvas centre at (640, 360) that pivot is (-620,
    // 350).
    EXPECT_EQ(OnScreen(bar), (Rect{20, 660, 1240, 50}));
    EXPECT_EQ(transform.LocalPosition(), (Vector3{-620, 350}));

    transform.SetLocalPosition({-600, 300});
    EXPECT_EQ(transform.AnchoredPosition(), (Vector2{40, -60}));

    const Rect before = OnScreen(bar);
    EXPECT_EQ(OnScreen(*world.Scenes().Instantiate(bar, &canvas)), before);
    // The strip is as wide as the canvas, so the stretched width stays 1240 while the place has to
    // be worked out anew.
    bar.SetParent(&Add(canvas, "Strip", {0, 100, 1280, 20}));
    EXPECT_EQ(OnScreen(bar), before);
}

TEST_F(LayoutTest, AColumnClosesUpAsSoonAsAChildIsHidden)
{
    SceneObject& column = Add<VerticalLayoutGroup>(canvas, "Column", {100, 100, 200, 400});
    column.GetComponent<VerticalLayoutGroup>()->Spacing = 20;
    SceneObject& first = Add(column, "First", {0, 0, 100, 80});
    SceneObject& second = Add(column, "Second", {0, 0, 160, 40});
    // The children and the gap take 80 + 20 + 40 = 140, centred on y 300, so they fill 230 to 370
    // from the top down.
    EXPECT_EQ(OnScreen(first), (Rect{150, 290, 100, 80}));
    EXPECT_EQ(OnScreen(second), (Rect{120, 230, 160, 40}));

    first.SetActive(false);
    EXPECT_EQ(OnScreen(second), (Rect{120, 280, 160, 40}));
}

TEST_F(LayoutTest, RowsAndGridsHonourPaddingAndAlignmentAlsoWhenNested)
{
    const auto row = Add(canvas, "Row", {0, 0, 500, 220}).AddComponent<HorizontalLayoutGroup>();
    row->Padding = {10, 20};
    row->ChildAlignment = Alignment::Right;
    row->StretchChildren = true;
    const auto grid = Add(row->GetObject(), "Grid", {0, 0, 130, 1}).AddComponent<GridLayoutGroup>();
    grid->CellSize = {50, 40};
    grid->Spacing = {10, 5};
    grid->ChildAlignment = Alignment::TopLeft;
    for (int i = 0; i < 3; ++i)
        Add(grid->GetObject(), "Cell", {});

    // Padding leaves x 10 to 490 and y 20 to 200. The grid keeps its width of 130 at the right,
    // from x 360, and is stretched to the height of 180. Two cells of 50 with a gap of 10 fit in a
    // row, so the third cell starts the next one.
    EXPECT_EQ(OnScreen(grid->GetObject().Child(1)), (Rect{420, 160, 50, 40}));
    EXPECT_EQ(OnScreen(grid->GetObject().Child(2)), (Rect{360, 115, 50, 40}));
}

TEST_F(LayoutTest, AGroupLeavesASlidingChildAloneUntilItIsForced)
{
    SceneObject& column = Add<VerticalLayoutGroup>(canvas, "Column", WholeScreen);
    Transform& child = Add(column, "Child", {0, 0, 100, 80}).GetTransform();
    const Vector3 home = child.LocalPosition();
    child.SetLocalPosition(home + Vector3{1000, 0});
    Tweens::MoveLocal(child, home, 1).SetDelay(0.25f).SetEase(Ease::Linear);
    world.RunFor(0.75);
    // After the delay of 0.25 half of the one second move is done. Home is at x 0 in the centred
    // column, so 500 is left.
    EXPECT_NEAR(child.LocalPosition().x, 500, 0.1f);

    RectTransform::Of(column)->ForceLayout();
    EXPECT_EQ(child.LocalPosition(), home);
}

} // namespace
} // namespace Vessa
