// Where the widgets of a canvas are on the screen, and what each has inherited on the way down to it.
#pragma once

#include "engine/core/color.hpp"
#include "engine/graphics/affine.hpp"

#include <vector>

namespace Vessa
{

class Graphic;
class SceneObject;
class Selectable;

struct Placement
{
    /// The object's rectangle in its own space, and the map from there to the screen's pixels.
    Rect Area;
    Affine ToScreen;

    Color Tint = Color::White();
    bool Interactable = true;
    bool BlocksPointer = true;

    /// False when it is for input, where a button must not shrink away from the finger that presses it.
    bool IsForDrawing = true;

    bool Covers(Vector2 screenPoint) const;
    Rect ScreenBounds() const { return ToScreen.Enclose(Area); }
};

/// Either a graphic or a control. The pointers hold until the end of the frame.
struct PlacedWidget
{
    Graphic* AsGraphic = nullptr;
    Selectable* AsControl = nullptr;
    Placement Place;

    /// Whether it stops a pointer at that point.
    bool Blocks(Vector2 screenPoint) const;
};

/// Appends the enabled graphics and controls on a canvas's object and the active ones below it, from back to front.
void PlaceWidgets(const SceneObject& root, const Affine& rootToScreen, bool forDrawing,
                  std::vector<PlacedWidget>& placed);

} // namespace Vessa
