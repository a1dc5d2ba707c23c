// A control for a number in a range, dragged sideways or moved with the left and right keys.
#pragma once

#include "engine/widgets/selectable.hpp"

namespace Vessa
{

class Slider : public Selectable
{
public:
    Slider();

    /// The slider keeps their horizontal anchors: the fill spans its parent up to the value, and the handle sits there.
    Ref<RectTransform> Fill;
    Ref<RectTransform> Handle;

    float MinValue = 0;
    float MaxValue = 1;

    /// The part of the range that a key moves it by.
    float KeyStep = 0.1f;

    /// Whether the player or the program has changed it.
    Event<float> ValueChanged;

    /// Always within the range.
    float GetValue() const;
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    /// From 0 at MinValue to 1 at MaxValue.
    float Fraction() const;

    void OnActivate() override;
    void OnLateTick() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool OnArrow(Vector2 direction) override;
    const SceneObject& FocusRingTarget() const override;

    static void Describe(Type<Slider>& type);

private:
    float FractionAt(Vector2 screenPoint) const;
    void SetFraction(float fraction);
    void PlaceParts();

    float value = 0;
    /// From the pointer to the value, so that a handle taken by its edge does not jump.
    float grabOffset = 0;
};

} // namespace Vessa
