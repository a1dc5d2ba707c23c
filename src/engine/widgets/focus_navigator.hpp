// Decides which control has the key focus. Keys reach a control that is focusable and interactable, and whose middle is
// on the screen and not covered by a graphic that blocks pointers.
#pragma once

#include "engine/widgets/selectable.hpp"

namespace Vessa
{

class FocusNavigator
{
public:
    /// Null when keys reach nothing.
    Selectable* Focused() const { return focused.Get(); }

    /// Puts the focus on the reachable control that was given it last, so that it comes back when a panel closes;
    /// failing that on one that asks to be first, or on the first.
    void Refresh(std::span<const PlacedWidget> widgets, Vector2 screenSize);

    void Give(Selectable& control);
    bool Reaches(const Selectable& control) const;

    /// The nearest reachable control that way from the focused one; null when there is none.
    Selectable* Neighbour(Vector2 direction) const;

private:
    struct Candidate
    {
        Selectable* Control = nullptr;
        Rect Bounds;
    };

    std::vector<Candidate> reachable;
    Ref<Selectable> focused;
    std::uint64_t lastTurn = 0;
};

} // namespace Vessa
