/*
 * Converts between a value and a fraction of the track. Pointers and arrow keys both end in
 * SetFraction and so in SetValue, which keeps the value in range, moves the parts and raises
 * ValueChanged if the value is a new one. PlaceParts shows the fraction through the anchors of
 * Fill and Handle. It runs again on each late tick, so changes made straight to the fields show
 * too.
 */
#include "engine/widgets/slider.hpp"

#include "engine/types/type.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

/// Where a point of the screen lies across a rectangle: 0 at its left edge and 1 at its right.
float FractionAcross(const RectTransform& transform, Vector2 screenPoint)
{
    // The result is not clamped: a point beyond the edges gives less than 0 or more than 1, by
    // which OnPointerDown tells whether the handle was hit.
    const Rect rect = transform.GetRect();
    return rect.width > 0 ? (transform.InverseTransformPoint(screenPoint).x - rect.x) / rect.width : 0;
}

} // namespace

Slider::Slider()
{
    // A track that changed its size would slip under the finger.
    HighlightScale = 1;
    PressedScale = 1;
    PressedTint = HighlightTint;
}

float Slider::GetValue() const
{
    // MinValue may be the greater of the two, while std::clamp needs its bounds in order.
    return std::clamp(value, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
}

void Slider::SetValue(float newValue)
{
    const float before = GetValue();
    SetValueWithoutNotify(newValue);
    if (value != before)
        ValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    // NaN would pass through the clamp, and being unequal to itself would count as a change each
    // time.
    if (!std::isnan(newValue))
        value = newValue;
    value = GetValue();
    PlaceParts();
}

float Slider::Fraction() const
{
    // Works for reversed bounds too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6. Equal bounds
    // would divide by zero.
    return MinValue == MaxValue ? 0 : (GetValue() - MinValue) / (MaxValue - MinValue);
}

void Slider::OnActivate()
{
    PlaceParts();
}

void Slider::OnLateTick()
{
    Selectable::OnLateTick();
    PlaceParts();
}

void Slider::OnPointerDown(const Pointer& pointer)
{
    Selectable::OnPointerDown(pointer);
    const float acrossHandle = Handle ? FractionAcross(*Handle, pointer.Position) : 0;
    // Grabbed by its handle, the slider keeps the distance to the finger and does not jump. At 0.5
    // and touched at 0.53 the offset is -0.03, so a drag to 0.63 gives 0.6. A touch beside the
    // handle has no offset and moves the value there at once.
    grabOffset = acrossHandle > 0 && acrossHandle < 1 ? Fraction() - FractionAt(pointer.Position) : 0;
    if (grabOffset == 0)
        OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer)
{
    if (IsInteractable())
        SetFraction(FractionAt(pointer.Position) + grabOffset);
}

void Slider::OnPointerUp(const Pointer& pointer)
{
    Selectable::OnPointerUp(pointer);
    AnnouncePress();
}

bool Slider::OnArrow(Vector2 direction)
{
    if (direction.x == 0)
        return false;

    const float before = GetValue();
    const float fraction = Fraction() + direction.x * KeyStep;
    // Steps add up to a hair beside the ends, and a volume of nearly nothing is not off.
    const float nearestEnd = std::round(fraction);
    // With a KeyStep of 0.1, a fraction less than 0.001 away from an end lands on it.
    SetFraction(std::abs(fraction - nearestEnd) < KeyStep / 100 ? nearestEnd : fraction);
    if (GetValue() != before)
        AnnouncePress();
    // True even at the end of the track, so a sideways arrow never takes the focus away.
    return true;
}

const SceneObject& Slider::FocusRingTarget() const
{
    return Handle ? Handle->GetObject() : GetObject();
}

float Slider::FractionAt(Vector2 screenPoint) const
{
    // The anchors of a part are fractions of its parent, so that parent is the track to measure
    // along.
    const Ref<RectTransform>& part = Handle ? Handle : Fill;
    const auto* track = part ? dynamic_cast<const RectTransform*>(part->Parent()) : nullptr;
    return FractionAcross(track ? *track : GetRectTransform(), screenPoint);
}

void Slider::SetFraction(float fraction)
{
    SetValue(Lerp(MinValue, MaxValue, fraction));
}

void Slider::PlaceParts()
{
    const float fraction = Fraction();
    // Only the x anchors move. Fill stretches from the left edge to the fraction, while both
    // anchors of Handle meet there, so it keeps its width.
    if (Fill)
        Fill->SetAnchors({0, Fill->AnchorMin().y}, {fraction, Fill->AnchorMax().y});
    if (Handle)
        Handle->SetAnchors({fraction, Handle->AnchorMin().y}, {fraction, Handle->AnchorMax().y});
}

void Slider::Describe(Type<Slider>& type)
{
    type.Base<Selectable>()
        .Field("Fill", &Slider::Fill)
        .Field("Handle", &Slider::Handle)
        .Field("MinValue", &Slider::MinValue)
        .Field("MaxValue", &Slider::MaxValue)
        .Field("Value", &Slider::value)
        .Field("KeyStep", &Slider::KeyStep);
}

} // namespace Vessa
