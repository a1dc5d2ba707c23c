/*
 * Keeps a root canvas centred on the screen and scaled so that its own units follow ReferenceSize
 * while world units stay pixels. It is fitted on creation and again on activation, before it joins
 * the WidgetSystem.
 */
#include "engine/widgets/canvas.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/widgets/widget_system.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

/// Before the creation hooks of whatever reads its size or scale.
constexpr int CanvasExecutionOrder = -10000;

} // namespace

void Canvas::OnCreate()
{
    Widget::OnCreate();
    FitToScreen();
}

void Canvas::OnActivate()
{
    FitToScreen();
    GetWorld().Get<WidgetSystem>().Add(*this);
}

void Canvas::OnDeactivate()
{
    GetWorld().Get<WidgetSystem>().Remove(*this);
}

bool Canvas::IsRoot() const
{
    for (const SceneObject* above = GetObject().Parent(); above; above = above->Parent())
    {
        if (const Ref<Canvas> outer = above->GetComponent<Canvas>(); outer && outer->Enabled())
            return false;
    }
    return true;
}

void Canvas::FitToScreen()
{
    if (!IsRoot())
        return;

    const Vector2 screen = GetWorld().ScreenSize();
    const bool isTall = screen.y > screen.x && TallWindowWidth > 0;
    // The smaller ratio wins, so the reference size fits both ways. A screen of 2400 by 1080
    // against 1280 by 720 gives min(1.875, 1.5) = 1.5, and the canvas becomes 1600 by 720 units.
    const float fitting =
        isTall ? screen.x / TallWindowWidth : std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
    // A zero screen or reference size would give a scale of zero, infinity or NaN; 1 keeps the
    // division below usable.
    const float scale = std::isfinite(fitting) && fitting > 0 ? fitting : 1;

    constexpr Vector2 Middle{0.5f, 0.5f};
    RectTransform& transform = GetRectTransform();
    transform.SetAnchors(Middle, Middle);
    transform.SetPivot(Middle);
    transform.SetSizeDelta(screen / scale);
    transform.SetWorldPose({.Position = screen / 2, .Scale = Vector3::One() * scale});
}

void Canvas::Describe(Type<Canvas>& type)
{
    type.Base<Widget>()
        .Attribute(ExecutionOrder{CanvasExecutionOrder})
        .Field("SortingOrder", &Canvas::SortingOrder)
        .Field("ReferenceSize", &Canvas::ReferenceSize)
        .Field("TallWindowWidth", &Canvas::TallWindowWidth)
        .Field("FocusRing", &Canvas::FocusRing);
}

} // namespace Vessa
