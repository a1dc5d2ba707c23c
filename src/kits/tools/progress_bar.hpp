// Shows a value on a range, by moving the right anchor of a fill that is stretched over its parent.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Vessa
{
class RectTransform;
}

namespace Kits
{

class ProgressBar : public Component
{
public:
    Ref<RectTransform> Fill;
    /// Optional, behind the fill: it lingers, to show how much has just been lost.
    Ref<RectTransform> Trail;

    /// Jumps to the value, or glides to it. A range that is empty shows as an empty bar.
    void SetBar(float current, float min, float max);
    void UpdateBar(float current, float min, float max);

    /// What it shows once it has settled, from 0 to 1.
    float Progress() const { return progress; }

    void OnTick() override;

    static void Describe(Type<ProgressBar>& type);

private:
    void Show();

    float progress = 1;
    float fillShown = 1;
    float trailShown = 1;
};

} // namespace Kits
