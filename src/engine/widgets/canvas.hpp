// The root of a tree of widgets that lies over the world and fills the screen. Parents are drawn first, and later
// siblings on top. Its transform is kept so that the world's units are pixels. Inside another canvas it does nothing.
#pragma once

#include "engine/widgets/widget.hpp"

namespace Vessa
{

class Sprite;

class Canvas : public Widget
{
public:
    /// Greater orders are drawn in front; of equal ones, the younger.
    int SortingOrder = 0;

    /// It is scaled to be at least this large both ways: a long phone adds width, a tablet height.
    Vector2 ReferenceSize{1280, 720};
    /// When set, a window taller than wide makes it this many units wide instead, however tall that makes it: what
    /// is sized for a wide screen's height then keeps its size on the window's width.
    float TallWindowWidth = 0;

    /// For the controls that name none of their own.
    std::shared_ptr<Sprite> FocusRing;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// False when there is an enabled canvas above it.
    bool IsRoot() const;

    /// Gives a root canvas the screen's present size. That happens by itself in every frame.
    void FitToScreen();

    static void Describe(Type<Canvas>& type);
};

} // namespace Vessa
