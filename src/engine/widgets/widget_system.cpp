/*
 * Drives the canvases from two listeners, one for the frame's input events and one that draws the
 * overlays. Input works on `placed`, which Survey fills from the root canvases before it refreshes
 * the focus; pointer events are routed through that list, and keys go to the focused control.
 * Drawing places the widgets afresh in `drawn`, one canvas at a time, and adds the focus ring
 * after the canvas's graphics. Both listeners hold a pointer to the system, so the destructor
 * removes them.
 */
#include "engine/widgets/widget_system.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

std::optional<Vector2> DirectionOf(Key key)
{
    switch (key)
    {
    case Key::Left:
        return Vector2{-1, 0};
    case Key::Right:
        return Vector2{1, 0};
    case Key::Up:
        return Vector2{0, 1};
    case Key::Down:
        return Vector2{0, -1};
    default:
        return std::nullopt;
    }
}

const SceneObject& ObjectOf(const PlacedWidget& widget)
{
    // The control is read only when there is no graphic, so an entry needs at least one of the
    // two.
    return widget.AsGraphic ? widget.AsGraphic->GetObject() : widget.AsControl->GetObject();
}

} // namespace

// Input is made before this listener is added, so it has taken in the frame's events by the time they are handled here.
WidgetSystem::WidgetSystem(World& world)
    : world(world),
      input(world.Get<Input>()),
      graphics(world.Get<Graphics>()),
      inputListener(world.Phase(FramePhase::Input).Add([this] { HandleInput(); })),
      drawListener(graphics.Overlays.Add([this](DrawList& list) { Draw(list); }))
{
}

WidgetSystem::~WidgetSystem()
{
    world.Phase(FramePhase::Input).Remove(inputListener);
    graphics.Overlays.Remove(drawListener);
}

void WidgetSystem::Add(Canvas& canvas)
{
    canvases.push_back(&canvas);
}

void WidgetSystem::Remove(Canvas& canvas)
{
    std::erase(canvases, &canvas);
}

void WidgetSystem::HandleInput()
{
    Survey();
    for (const InputEvent& event : input.Events())
    {
        const auto* pointer = std::get_if<PointerEvent>(&event);
        if (pointer)
            HandlePointer(*pointer);
        else if (const auto* key = std::get_if<KeyEvent>(&event))
            HandleKey(*key);

        // A click may have opened a panel, which the next event must find in its way.
        if (!pointer || pointer->Action != PointerAction::Move)
            Survey();
    }
    pointers.Refresh(placed);
}

void WidgetSystem::HandlePointer(const PointerEvent& event)
{
    const Ref<Selectable> control = PointerRouter::HandlerAt(event.Position, placed).As<Selectable>();
    if (control && focus.Reaches(*control))
    {
        const auto mouse = std::ranges::find(input.Pointers(), MousePointer, &Pointer::Id);
        // Only a mouse without a pressed button moves the focus by hovering; a finger, or a drag
        // across other controls, leaves it where it is.
        const bool hovers = event.Id == MousePointer && mouse != input.Pointers().end() && !mouse->IsPressed;
        // A press gives the focus without raising the focus events, whereas hovering raises them
        // through MoveFocus.
        if (event.Action == PointerAction::Down)
            focus.Give(*control);
        else if (event.Action == PointerAction::Move && hovers)
            MoveFocus(*control);
    }
    // Routed even when the focus cannot reach the control.
    pointers.Route(event, placed);
}

void WidgetSystem::HandleKey(const KeyEvent& event)
{
    Selectable* control = focus.Focused();
    if (!control || event.Action == KeyAction::Up)
        return;

    // Arrows act on any action but Up, while Enter and Space below need a Down.
    if (const std::optional<Vector2> direction = DirectionOf(event.Code))
    {
        input.Consume(event.Code);
        focus.Give(*control);
        // The control has the first say, as a slider uses left and right itself; an arrow that it
        // declines moves the focus.
        if (control->OnArrow(*direction))
            return;
        if (Selectable* neighbour = focus.Neighbour(*direction))
            MoveFocus(*neighbour);
    }
    else if (event.Action == KeyAction::Down && (event.Code == Key::Enter || event.Code == Key::Space))
    {
        input.Consume(event.Code);
        focus.Give(*control);
        Log::Guard([control] { control->OnSubmit(); });
    }
}

void WidgetSystem::MoveFocus(Selectable& control)
{
    // Has to be read before Give changes the focus. Hovering on over the same control then raises
    // nothing.
    const bool moves = focus.Focused() != &control;
    focus.Give(control);
    if (!moves)
        return;
    ControlFocused.Raise(control);
    control.Focused.Raise();
}

void WidgetSystem::Survey()
{
    PrepareCanvases();
    placed.clear();
    for (const Canvas* canvas : canvases)
    {
        if (canvas->IsRoot())
            PlaceWidgets(canvas->GetObject(), Affine::Drawn(canvas->GetTransform()), false, placed);
    }
    focus.Refresh(placed, world.ScreenSize());
}

void WidgetSystem::PrepareCanvases()
{
    // The sort is not stable, so the id settles ties and equal orders do not swap from frame to
    // frame. Later canvases are drawn over earlier ones.
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->SortingOrder, canvas->InstanceId()); });
    for (Canvas* canvas : canvases)
        canvas->FitToScreen();
}

void WidgetSystem::Draw(DrawList& list)
{
    // Handlers and game code may have changed the canvases since the input was handled.
    PrepareCanvases();
    for (const Canvas* canvas : canvases)
    {
        if (!canvas->IsRoot())
            continue;
        const Affine toScreen = Affine::Drawn(canvas->GetTransform());
        // Holds one canvas at a time, so that DrawFocusRing finds its target only while the
        // target's own canvas is drawn.
        drawn.clear();
        PlaceWidgets(canvas->GetObject(), toScreen, true, drawn);

        list.SetRestingScale(toScreen.LargestScale());
        for (const PlacedWidget& widget : drawn)
        {
            // Graphics that have faded out entirely are not drawn, but stay in the list.
            if (widget.AsGraphic && widget.Place.Tint.a > 0)
                widget.AsGraphic->Draw(list, widget.Place);
        }
        DrawFocusRing(list, *canvas);
    }
}

void WidgetSystem::DrawFocusRing(DrawList& list, const Canvas& canvas) const
{
    const Selectable* control = focus.Focused();
    if (!control || !ShowsFocus())
        return;
    const std::shared_ptr<Sprite>& ring = control->FocusRing ? control->FocusRing : canvas.FocusRing;
    const auto target = std::ranges::find(drawn, &control->FocusRingTarget(),
                                          [](const PlacedWidget& widget) { return &ObjectOf(widget); });
    if (!ring || target == drawn.end())
        return;

    const Placement& place = target->Place;
    // The margin is added on both sides: an area 100 wide with a margin of 4 gets a ring 108 wide.
    const Rect area = Rect::Around(place.Area.Center(), place.Area.Size() + Vector2{2, 2} * control->FocusRingMargin);
    // The ring fades with its target but does not take on its colour.
    const Color tint = Color::White().WithAlpha(place.Tint.a);
    if (ring->Border().IsEmpty())
        list.DrawSprite(*ring, area, place.ToScreen, tint);
    else
        list.DrawSliced(*ring, area, place.ToScreen, tint);
}

} // namespace Vessa
