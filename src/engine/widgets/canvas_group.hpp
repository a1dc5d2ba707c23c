// Fades, or switches off, its object and all below it as one. A group that is faded out altogether takes no input.
#pragma once

#include "engine/widgets/widget.hpp"

namespace Vessa
{

class CanvasGroup : public Widget
{
public:
    /// False makes the controls ignore pointers and keys.
    bool Interactable = true;

    /// False lets pointers through to what lies behind.
    bool BlocksPointer = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    void Influence(Placement& placement) const override;

    static void Describe(Type<CanvasGroup>& type);

private:
    float alpha = 1;
};

} // namespace Vessa
