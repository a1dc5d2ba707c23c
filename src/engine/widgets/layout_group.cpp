/*
 * Places the active children of a group in a row, a column or a grid. Plan collects their sizes,
 * has the subclass's Arrange set the boxes, and turns these into anchors and positions; Apply
 * writes them to the children. Boxes are measured from the lower left corner of the padded area,
 * with y upwards.
 */
#include "engine/widgets/layout_group.hpp"

#include "engine/types/type.hpp"

#include <algorithm>

namespace Vessa
{

// Plans every time but writes to the children only if the plan differs from the one last applied.
// LayOut writes regardless.
void LayoutGroup::LayOutIfChanged(const Rect& area)
{
    Plan(area);
    if (planned != applied)
        Apply();
}

void LayoutGroup::LayOut(const Rect& area)
{
    Plan(area);
    Apply();
}

void LayoutGroup::Plan(const Rect& area)
{
    boxes.clear();
    planned.clear();
    for (const SceneObject* child = GetObject().FirstChild(); child; child = child->NextSibling())
    {
        // Inactive children take up no room and keep their transforms as they are.
        if (RectTransform* transform = child->ActiveSelf() ? RectTransform::Of(*child) : nullptr)
        {
            boxes.push_back({0, 0, transform->sizeDelta.x, transform->sizeDelta.y});
            planned.push_back({.Child = transform, .ChildId = transform->InstanceId()});
        }
    }
    // Arrange must leave the boxes in their order, because box i belongs to slot i below.
    Arrange(boxes, area.Size() - Padding * 2);

    // Anchored where they are aligned, the children need not be moved when the group merely grows.
    const Vector2 anchor = FractionsOf(ChildAlignment);
    for (std::size_t i = 0; i < planned.size(); ++i)
    {
        Slot& slot = planned[i];
        slot.Anchor = anchor;
        slot.Size = boxes[i].Size();
        // The pivot's place in the area, less the anchor's. Centred, with padding 10 and a child
        // 50 wide with its pivot in the middle, an area of 200 gives 10 + 65 + 25 - 100 = 0, and
        // one of 300 gives 10 + 115 + 25 - 150 = 0.
        slot.Position = Padding + boxes[i].Min() + slot.Size * slot.Child->pivot - area.Size() * anchor;
    }
}

void LayoutGroup::Apply()
{
    for (const Slot& slot : planned)
    {
        slot.Child->SetAnchors(slot.Anchor, slot.Anchor);
        slot.Child->anchoredPosition = slot.Position;
        slot.Child->sizeDelta = slot.Size;
    }
    // Remembered for the comparison in LayOutIfChanged.
    applied = planned;
}

void LayoutGroup::Describe(Type<LayoutGroup>& type)
{
    type.Base<Widget>().Field("Padding", &LayoutGroup::Padding).Field("ChildAlignment", &LayoutGroup::ChildAlignment);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .Field("Spacing", &LinearLayoutGroup::Spacing)
        .Field("StretchChildren", &LinearLayoutGroup::StretchChildren);
}

void HorizontalLayoutGroup::Arrange(std::span<Rect> boxes, Vector2 room) const
{
    // Starts one gap short, since n boxes have n - 1 gaps: three of 50 with a spacing of 10 make
    // 170.
    float length = -Spacing;
    for (const Rect& box : boxes)
        length += box.width + Spacing;

    const Vector2 alignment = FractionsOf(ChildAlignment);
    // Boxes longer than the room make this negative unless aligned left, so a centred row sticks
    // out equally at both ends.
    float left = (room.x - length) * alignment.x;
    for (Rect& box : boxes)
    {
        const float height = StretchChildren ? room.y : box.height;
        box = {left, (room.y - height) * alignment.y, box.width, height};
        left += box.width + Spacing;
    }
}

void VerticalLayoutGroup::Arrange(std::span<Rect> boxes, Vector2 room) const
{
    float length = -Spacing;
    for (const Rect& box : boxes)
        length += box.height + Spacing;

    const Vector2 alignment = FractionsOf(ChildAlignment);
    // The upper edge of the first box, as the column is filled downwards. In a room of 200 a
    // length of 170 starts at 200 when aligned to the top and at 170 when aligned to the bottom.
    float top = (room.y - length) * alignment.y + length;
    for (Rect& box : boxes)
    {
        const float width = StretchChildren ? room.x : box.width;
        box = {(room.x - width) * alignment.x, top - box.height, width, box.height};
        top -= box.height + Spacing;
    }
}

void GridLayoutGroup::Arrange(std::span<Rect> boxes, Vector2 room) const
{
    const Vector2 pitch = CellSize + Spacing;
    const auto count = static_cast<float>(boxes.size());
    // The last column needs no gap after it, hence the added spacing: a room of 320 with cells of
    // 100 and gaps of 10 holds 330 / 110 = 3. Without a positive pitch all boxes go in one row.
    const float fitting = pitch.x > 0 ? std::floor((room.x + Spacing.x) / pitch.x) : count;
    // No more columns than boxes, so that a short row is aligned by its true width, and at least
    // one, so that an empty group does not divide by zero.
    const float columns = std::max(1.0f, std::min(Columns > 0 ? static_cast<float>(Columns) : fitting, count));
    const Vector2 size = Vector2{columns, std::ceil(count / columns)} * pitch - Spacing;
    const Vector2 corner = (room - size) * FractionsOf(ChildAlignment);

    float index = 0;
    for (Rect& box : boxes)
    {
        const float row = std::floor(index / columns);
        const float column = index - row * columns;
        // Rows count down from the top. With three columns, index 4 is row 1, column 1, one pitch
        // to the right of and one below the first cell.
        box = {corner.x + column * pitch.x, corner.y + size.y - CellSize.y - row * pitch.y, CellSize.x, CellSize.y};
        ++index;
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .Field("CellSize", &GridLayoutGroup::CellSize)
        .Field("Spacing", &GridLayoutGroup::Spacing)
        .Field("Columns", &GridLayoutGroup::Columns);
}

} // namespace Vessa
