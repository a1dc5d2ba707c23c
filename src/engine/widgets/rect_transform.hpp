// The transform of a widget: a rectangle that hangs on anchors in its parent's rectangle. Anchors and pivot are
// fractions, (0, 0) at the bottom left and (1, 1) at the top right.
#pragma once

#include "engine/scene/transform.hpp"

namespace Vessa
{

class RectTransform : public Transform
{
public:
    /// The object's transform when it is one; else null.
    static RectTransform* Of(const SceneObject& object);

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { anchorMin = value; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { anchorMax = value; }
    void SetAnchors(Vector2 min, Vector2 max);

    /// The point of the rectangle that its position means, and about which it turns and scales.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { pivot = value; }

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }

    /// Its size less the span of the anchors: the size itself where they coincide.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { sizeDelta = value; }

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const;

    /// Bottom left, top left, top right, bottom right. Under a screen canvas the world's units are pixels.
    std::array<Vector3, 4> WorldCorners() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    /// Has the layout groups on it and below it put their children in place, whether or not anything has changed.
    void ForceLayout();

    /// For walks down the tree, which know the parent's rectangle already.
    Rect RectIn(const Rect& parent) const;
    Vector2 PositionIn(const Rect& parent) const;

    static void Describe(Type<RectTransform>& type);

private:
    friend class LayoutGroup;

    Rect ParentRect() const;
    /// Lets a layout that is due happen first, so that nobody reads a place that is about to change.
    Rect SettledParentRect() const;
    Vector2 AnchorPointIn(const Rect& parent) const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

} // namespace Vessa
