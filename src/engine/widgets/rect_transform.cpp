/*
 * Works out a rectangle from its anchors, pivot and size and from the parent's rectangle, afresh
 * on each request, so a read climbs through the parents that are RectTransforms too. RectIn and
 * PositionIn only calculate from the rectangle they are given. AnchoredPosition, GetRect and
 * LocalPosition go through SettledParentRect, where a layout group on the parent gets its turn
 * first. Of the base's local position only z is read; x and y come from the anchors.
 */
#include "engine/widgets/rect_transform.hpp"

#include "engine/types/type.hpp"
#include "engine/widgets/layout_group.hpp"

namespace Vessa
{

RectTransform* RectTransform::Of(const SceneObject& object)
{
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    anchorMin = min;
    anchorMax = max;
}

Vector2 RectTransform::AnchoredPosition() const
{
    // Called for its effect alone: a group on the parent may be about to move this child.
    SettledParentRect();
    return anchoredPosition;
}

Rect RectTransform::GetRect() const
{
    return RectIn(SettledParentRect());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Rect rect = GetRect();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {TransformPoint(min), TransformPoint({min.x, max.y}), TransformPoint(max), TransformPoint({max.x, min.y})};
}

Vector3 RectTransform::LocalPosition() const
{
    return {PositionIn(SettledParentRect()), Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position)
{
    Transform::SetLocalPosition(position);
    anchoredPosition = position.XY() - AnchorPointIn(ParentRect());
}

void RectTransform::ForceLayout()
{
    // A group on the parent may decide the size of this rectangle, so it goes before the groups
    // that fill it.
    SettledParentRect();
    for (const Ref<LayoutGroup>& group : GetComponentsInChildren<LayoutGroup>())
    {
        if (group->IsActiveAndEnabled())
            group->LayOut(group->GetRectTransform().GetRect());
    }
}

Rect RectTransform::RectIn(const Rect& parent) const
{
    // In a parent 200 wide, anchors at 0 and 1 with a sizeDelta of -20 give a width of 180; a
    // pivot of 0.5 then puts the left edge at -90.
    const Vector2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vector2 RectTransform::PositionIn(const Rect& parent) const
{
    return AnchorPointIn(parent) + anchoredPosition;
}

Rect RectTransform::ParentRect() const
{
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    // Without such a parent the rectangle is empty, so the size is sizeDelta and the position is
    // anchoredPosition.
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::SettledParentRect() const
{
    const Rect rect = ParentRect();
    const Ref<LayoutGroup> group = Parent() ? Parent()->GetComponent<LayoutGroup>() : nullptr;
    if (group && group->IsActiveAndEnabled() && Of(group->GetObject()))
        group->LayOutIfChanged(rect);
    return rect;
}

Vector2 RectTransform::AnchorPointIn(const Rect& parent) const
{
    // The pivot picks the point between the anchors. In a parent from 0 to 200, anchors at 0 and
    // 0.5 with a pivot of 0.5 give 200 * 0.25 = 50.
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Describe(Type<RectTransform>& type)
{
    type.Base<Transform>()
        .Field("AnchorMin", &RectTransform::anchorMin)
        .Field("AnchorMax", &RectTransform::anchorMax)
        .Field("Pivot", &RectTransform::pivot)
        .Field("AnchoredPosition", &RectTransform::anchoredPosition)
        .Field("SizeDelta", &RectTransform::sizeDelta);
}

} // namespace Vessa
