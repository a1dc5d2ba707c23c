/*
 * Follows the bar's scaled size on each late tick. The width moves at a limited speed, while the
 * height is taken over at once.
 */
#include "game/hud/health_bar_frame.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace Verdalis
{
namespace
{

/// Canvas units a second.
constexpr float GrowthSpeed = 90;

} // namespace

void HealthBarFrame::OnBegin()
{
    // Takes the full size directly, so that no growth plays at the start.
    GetComponent<RectTransform>()->SetSizeDelta(BarSize());
}

void HealthBarFrame::OnLateTick()
{
    const Ref<RectTransform> frame = GetComponent<RectTransform>();
    const Vector2 goal = BarSize();
    // At 0.02 seconds a frame the width moves by at most 90 * 0.02 = 1.8 units, and it stops
    // exactly at the goal.
    frame->SetSizeDelta({MoveTowards(frame->SizeDelta().x, goal.x, GrowthSpeed * GetClock().RealDeltaTime()), goal.y});
}

Vector2 HealthBarFrame::BarSize() const
{
    return {Bar->SizeDelta().x * Bar->LocalScale().x, Bar->SizeDelta().y * Bar->LocalScale().y};
}

void HealthBarFrame::Describe(Type<HealthBarFrame>& type)
{
    type.Base<Component>().Field("Bar", &HealthBarFrame::Bar);
}

} // namespace Verdalis
