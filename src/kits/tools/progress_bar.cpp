/*
 * Eases a bar towards a fraction that callers set. UpdateBar only stores that goal and OnTick
 * closes in on it; SetBar brings fill and trail there at once.
 */
#include "kits/tools/progress_bar.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

/// Whole bars a second of real time.
constexpr float FillSpeed = 3;
constexpr float TrailSpeed = 0.6f;

void Stretch(const Ref<RectTransform>& part, float fraction)
{
    if (!part)
        return;
    part->SetAnchorMax({fraction, part->AnchorMax().y});
    part->GetObject().SetActive(fraction > 0);
}

} // namespace

void ProgressBar::SetBar(float current, float min, float max)
{
    UpdateBar(current, min, max);
    fillShown = trailShown = progress;
    Show();
}

void ProgressBar::UpdateBar(float current, float min, float max)
{
    // The test also keeps an empty range from dividing by zero.
    progress = max > min ? Clamp01((current - min) / (max - min)) : 0;
}

void ProgressBar::OnTick()
{
    if (fillShown == progress && trailShown == progress)
        return;
    const float seconds = GetClock().RealDeltaTime();
    fillShown = MoveTowards(fillShown, progress, FillSpeed * seconds);
    // Never behind the fill, so a rising fill pushes it along. On a loss from 1 to 0.4 the fill
    // takes 0.2 seconds and the trail 1.
    trailShown = std::max(fillShown, MoveTowards(trailShown, progress, TrailSpeed * seconds));
    Show();
}

void ProgressBar::Show()
{
    Stretch(Fill, fillShown);
    Stretch(Trail, trailShown);
}

void ProgressBar::Describe(Type<ProgressBar>& type)
{
    type.Base<Component>().Field("Fill", &ProgressBar::Fill).Field("Trail", &ProgressBar::Trail);
}

} // namespace Kits
