#include "ui/transitions/fade_transition.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace Quor
{
namespace
{

CanvasGroup& GroupOf(const RectTransform& target)
{
    const Ref<CanvasGroup> group = target.GetComponent<CanvasGroup>();
    return group ? *group : *target.GetObject().AddComponent<CanvasGroup>();
}

} // namespace

void FadeTransition::Prepare(RectTransform& target, TransitionDirection)
{
    CanvasGroup& group = GroupOf(target);
    if (TransitionType == Quor::TransitionType::In)
    {
        group.SetAlpha(0);
        target.SetAnchoredPosition({});
    }
}

void FadeTransition::Animate(RectTransform& target, TransitionDirection, const Completion& onComplete)
{
    CanvasGroup& group = GroupOf(target);
    Tweens::Kill(group);
    if (TransitionType == Quor::TransitionType::In)
        Play(Tweens::Fade(group, 1, Duration), onComplete);
    else
    {
        Play(Tweens::Fade(group, 0, Duration), onComplete,
             [rectangle = Ref(target)] { rectangle->SetAnchoredPosition(rectangle->GetWorld().ScreenSize()); });
    }
}

} // namespace Quor
