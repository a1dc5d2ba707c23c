/*
 * Multiplies a group's alpha into the placement it is handed and narrows what input that placement
 * allows.
 */
#include "engine/widgets/canvas_group.hpp"

#include "engine/types/type.hpp"

namespace Vessa
{

void CanvasGroup::Influence(Placement& placement) const
{
    placement.Tint.a *= alpha;
    // Joined with the value already there, so a group can take input away but cannot restore what
    // was switched off before.
    placement.Interactable = placement.Interactable && Interactable && alpha > 0;
    placement.BlocksPointer = placement.BlocksPointer && BlocksPointer && alpha > 0;
}

void CanvasGroup::Describe(Type<CanvasGroup>& type)
{
    type.Base<Widget>()
        .Property("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksPointer", &CanvasGroup::BlocksPointer);
}

} // namespace Vessa
