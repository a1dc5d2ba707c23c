/*
 * Refresh rebuilds the list of controls that keys can reach and picks the focused one from it by
 * the turns that Give hands out. Reaches and Neighbour answer from that list, so they reflect the
 * widgets as they were at the last Refresh.
 */
#include "engine/widgets/focus_navigator.hpp"

#include "engine/widgets/graphic.hpp"

#include <algorithm>
#include <limits>

namespace Vessa
{
namespace
{

/// How much more a step out of the row or column counts than one along it, and how little one within it.
constexpr float OutOfLineWeight = 4;
constexpr float InLineWeight = 0.1f;

float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

/// Absent when `to` does not lie that way.
std::optional<float> Distance(const Rect& from, const Rect& to, Vector2 direction)
{
    // For a step along an axis this is the other axis; its sign does not matter, as the results
    // below are made absolute.
    const Vector2 sideways{direction.y, direction.x};
    const Vector2 offset = to.Center() - from.Center();
    // Measured from the middle of one to the near edge of the other. A control compared with
    // itself comes out at zero or less, which is why Neighbour need not skip the focused one.
    const float ahead = Dot(offset, direction) - std::abs(Dot(to.Size(), direction)) / 2;
    if (ahead <= 0)
        return std::nullopt;

    const float aside = std::abs(Dot(offset, sideways));
    const float gap = std::max(0.0f, aside - std::abs(Dot(from.Size() + to.Size(), sideways)) / 2);
    // Going right from a 100 by 40 control to an equal one 150 across and 60 up: ahead is 100,
    // aside 60 and gap 60 - 40 = 20, so the distance is 100 + 80 + 6 = 186.
    return ahead + gap * OutOfLineWeight + aside * InLineWeight;
}

// Graphics at or below the control's own object, such as its label, do not cover it.
bool IsCovered(const Selectable& control, Vector2 point, std::span<const PlacedWidget> inFront)
{
    return std::ranges::any_of(
        inFront, [&](const PlacedWidget& widget)
        { return widget.Blocks(point) && !widget.AsGraphic->GetObject().IsWithin(control.GetObject()); });
}

} // namespace

void FocusNavigator::Refresh(std::span<const PlacedWidget> widgets, Vector2 screenSize)
{
    reachable.clear();
    for (std::size_t i = 0; i < widgets.size(); ++i)
    {
        Selectable* control = widgets[i].AsControl;
        if (!control || !control->Focusable || !control->Interactable || !widgets[i].Place.Interactable)
            continue;
        const Rect bounds = widgets[i].Place.ScreenBounds();
        // Only the widgets after this one are tested, so the span must run from back to front.
        if (Rect::FromCorners({}, screenSize).Contains(bounds.Center()) &&
            !IsCovered(*control, bounds.Center(), widgets.subspan(i + 1)))
            reachable.push_back({control, bounds});
    }

    // The latest turn decides and FocusFirst only breaks ties; among full equals max_element keeps
    // the first.
    const auto claim = [](const Candidate& each)
    { return std::pair(each.Control->focusTurn, each.Control->FocusFirst); };
    const auto best = std::ranges::max_element(reachable, {}, claim);
    focused = best == reachable.end() ? nullptr : best->Control;
}

void FocusNavigator::Give(Selectable& control)
{
    // The turn counts even if the control cannot take the focus now, so a later Refresh can still
    // choose it.
    control.focusTurn = ++lastTurn;
    if (control.Focusable && control.IsActiveAndEnabled())
        focused = control;
}

bool FocusNavigator::Reaches(const Selectable& control) const
{
    return std::ranges::find(reachable, &control, &Candidate::Control) != reachable.end();
}

Selectable* FocusNavigator::Neighbour(Vector2 direction) const
{
    // With nothing focused this searches for null, finds no candidate and ends the step.
    const auto current = std::ranges::find(reachable, Focused(), &Candidate::Control);
    if (current == reachable.end())
        return nullptr;

    Selectable* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Candidate& candidate : reachable)
    {
        const std::optional<float> distance = Distance(current->Bounds, candidate.Bounds, direction);
        if (distance && *distance < least)
        {
            nearest = candidate.Control;
            least = *distance;
        }
    }
    return nearest;
}

} // namespace Vessa
