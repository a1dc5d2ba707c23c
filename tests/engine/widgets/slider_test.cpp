/*
 * Checks how a slider turns pointer positions and arrow keys into values. The fixture lays a track
 * of 400 units inside the slider, from x 100 to 500 on the screen, so with a maximum of 100 one
 * step of value is 4 units. Each reported change is collected in order, which also shows when
 * nothing should be reported.
 */
#include "engine/widgets/slider.hpp"
#include "tests/engine/widgets/widget_fixture.hpp"

namespace Vessa
{
namespace
{

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

struct SliderTest : Testing::WidgetFixture
{
    Slider& slider = *Add<Image>(canvas, "Slider", {80, 100, 440, 60}).AddComponent<Slider>();
    std::vector<float> changes;

    SliderTest()
    {
        SceneObject& track = Add(slider.GetObject(), "Track", {20, 0, 400, 60});
        slider.Fill = RectTransform::Of(Add<Image>(track, "Fill", {0, 0, 0, 60}));
        slider.Handle = RectTransform::Of(Add<Image>(track, "Handle", {-20, 0, 40, 60}));
        slider.MaxValue = 100;
        slider.ValueChanged.Add([this](float value) { changes.push_back(value); });
    }
};

TEST_F(SliderTest, JumpsToAPointerAndFollowsItBeyondItsEdges)
{
    player.PointerDown({200, 130});
    world.RunFrames();
    EXPECT_EQ(player.CenterOf(slider.Handle->GetObject()).x, 200);
    EXPECT_EQ(slider.Fill->GetRect().width, 100);

    player.PointerMove({400, 600});
    player.PointerMove({900, 600});
    player.PointerMove({950, 600});
    player.PointerUp({950, 600});
    player.PointerMove({300, 130});
    world.RunFrames();
    // 200, 400 and 900 give 25, 75 and, held at the end, 100. Moving on to 950 changes nothing,
    // and the move after the release is ignored.
    EXPECT_THAT(changes, ElementsAre(25, 75, 100));
}

TEST_F(SliderTest, AHandleTakenByItsEdgeDoesNotJump)
{
    slider.SetValueWithoutNotify(50);
    player.PointerDown({315, 130}, 0);
    // At 50 the handle's centre is at 300, so it is held 15 off centre. Moving to 355 puts the
    // centre at 340, which is 60. A jump to the pointer would give 63.75.
    player.PointerMove({355, 130}, 0);
    world.RunFrames();
    EXPECT_THAT(changes, Pointwise(FloatNear(0.01f), {60.0f}));
}

TEST_F(SliderTest, LeftAndRightStepRightToTheEndAndDownLeaves)
{
    const Button& below = AddButton(canvas, "Below", {0, 0, 60, 60});
    // 500 is above the maximum, so the slider starts at its far end. Ten presses bring it to 0 and
    // two more report nothing.
    slider.SetValueWithoutNotify(500);
    for (int i = 0; i < 12; ++i)
        player.Press(Key::Left);
    EXPECT_EQ(changes.size(), 10u);
    EXPECT_EQ(slider.GetValue(), 0);

    player.Press(Key::Down);
    EXPECT_TRUE(below.HasFocus());
}

} // namespace
} // namespace Vessa
