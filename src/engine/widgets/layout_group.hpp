// Puts the active children of its object in a row, a column or a grid. It does so only when they, their sizes, its
// own size or its settings have changed, so in between a tween is free to move them; and it does so as soon as anyone
// asks where a child is, so the answer is never out of date.
#pragma once

#include "engine/widgets/alignment.hpp"
#include "engine/widgets/widget.hpp"

#include <span>

namespace Vessa
{

class LayoutGroup : public Widget
{
public:
    /// Kept free at the left and right, and at the top and bottom.
    Vector2 Padding;
    Alignment ChildAlignment = Alignment::Center;

    void LayOutIfChanged(const Rect& area);
    void LayOut(const Rect& area);

    static void Describe(Type<LayoutGroup>& type);

protected:
    /// Takes a box with the size of each child, and sets where each is to be in a room of that size, counted from the
    /// room's bottom left corner. It may change their sizes.
    virtual void Arrange(std::span<Rect> boxes, Vector2 room) const = 0;

private:
    /// Where the group wants a child.
    struct Slot
    {
        RectTransform* Child = nullptr;
        std::int64_t ChildId = 0;
        Vector2 Anchor;
        Vector2 Position;
        Vector2 Size;

        friend bool operator==(const Slot&, const Slot&) = default;
    };

    void Plan(const Rect& area);
    void Apply();

    std::vector<Rect> boxes;
    std::vector<Slot> planned;
    std::vector<Slot> applied;
};

/// What rows and columns share. Children keep their own sizes.
class LinearLayoutGroup : public LayoutGroup
{
public:
    float Spacing = 0;

    /// Makes the children as high as the row, or as wide as the column.
    bool StretchChildren = false;

    static void Describe(Type<LinearLayoutGroup>& type);
};

/// From left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup
{
protected:
    void Arrange(std::span<Rect> boxes, Vector2 room) const override;
};

/// From top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup
{
protected:
    void Arrange(std::span<Rect> boxes, Vector2 room) const override;
};

/// Cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup
{
public:
    Vector2 CellSize{100, 100};
    Vector2 Spacing;

    /// 0 for as many as fit.
    int Columns = 0;

    static void Describe(Type<GridLayoutGroup>& type);

protected:
    void Arrange(std::span<Rect> boxes, Vector2 room) const override;
};

} // namespace Vessa
