/*
 * Compares the canvas's shape on each late tick with the one last applied, and moves the listed
 * parts only when it differs. The first Apply records each part's wide placement before it moves
 * anything; later passes choose between the stored tall and wide values. The arrangement that
 * notices a change first also applies it to those below it, which then find nothing to do in their
 * own tick.
 */
#include "game/hud/tall_arrangement.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Verdalis
{
namespace
{

// A pair is left out as a whole, and x alone decides: NaN in x gives `otherwise`, whatever y
// holds.
Vector2 Either(Vector2 chosen, Vector2 otherwise)
{
    return std::isnan(chosen.x) ? otherwise : chosen;
}

} // namespace

void TallPlace::Describe(Type<TallPlace>& type)
{
    type.Field("Path", &TallPlace::Path)
        .Field("AnchorMin", &TallPlace::AnchorMin)
        .Field("AnchorMax", &TallPlace::AnchorMax)
        .Field("Pivot", &TallPlace::Pivot)
        .Field("AnchoredPosition", &TallPlace::AnchoredPosition)
        .Field("SizeDelta", &TallPlace::SizeDelta);
}

bool TallArrangement::IsOnTallCanvas()
{
    if (!canvasArea)
    {
        const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
        canvasArea = canvas ? Ref(&canvas->GetRectTransform()) : GetComponent<Vessa::RectTransform>();
    }
    const Vector2 size = canvasArea->SizeDelta();
    // A square canvas counts as wide: 1000 by 1000 gives false.
    return size.y > size.x;
}

void TallArrangement::OnLateTick()
{
    const bool tall = IsOnTallCanvas();
    // Without isKnown, a canvas that starts wide would match the default isTall, and the wide
    // places would not be recorded at the start.
    if (isKnown && tall == isTall)
        return;
    Apply(tall);
    const SceneObject& parts = Within ? *Within : GetObject();
    for (const Ref<TallArrangement>& each : parts.GetComponentsInChildren<TallArrangement>(Include::Inactive))
        if (!each->isKnown || each->isTall != tall)
            each->Apply(tall);
}

void TallArrangement::Apply(bool tall)
{
    if (!isKnown)
    {
        for (const TallPlace& place : Places)
        {
            SceneObject* object = (Within ? *Within : GetObject()).Find(place.Path);
            if (!object)
            {
                // Logged once: isKnown is set after this loop even when a path is not found, so
                // the part stays left out from then on.
                Log(fmt::format("There is no \"{}\" to arrange", place.Path));
                continue;
            }
            const Ref<Vessa::RectTransform> area = object->GetComponent<Vessa::RectTransform>();
            parts.push_back({.Area = area,
                             .Tall = place,
                             .Wide = {.Path = place.Path,
                                      .AnchorMin = area->AnchorMin(),
                                      .AnchorMax = area->AnchorMax(),
                                      .Pivot = area->Pivot(),
                                      .AnchoredPosition = area->AnchoredPosition(),
                                      .SizeDelta = area->SizeDelta()}});
        }
        isKnown = true;
    }
    isTall = tall;
    for (Part& part : parts)
    {
        if (!part.Area)
            continue;
        const TallPlace& to = tall ? part.Tall : part.Wide;
        Vessa::RectTransform& area = *part.Area;
        // A tall place that gives only a SizeDelta changes the size and takes the other values
        // from the wide place. When wide, `to` is the recorded place itself, so both arguments are
        // the same.
        area.SetAnchors(Either(to.AnchorMin, part.Wide.AnchorMin), Either(to.AnchorMax, part.Wide.AnchorMax));
        area.SetPivot(Either(to.Pivot, part.Wide.Pivot));
        area.SetAnchoredPosition(Either(to.AnchoredPosition, part.Wide.AnchoredPosition));
        area.SetSizeDelta(Either(to.SizeDelta, part.Wide.SizeDelta));
    }
}

void TallArrangement::Describe(Type<TallArrangement>& type)
{
    type.Base<CoreBaseBehaviour>().Field("Within", &TallArrangement::Within).Field("Places", &TallArrangement::Places);
}

} // namespace Verdalis
