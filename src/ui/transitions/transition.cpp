#include "ui/transitions/transition.hpp"

#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/canvas.hpp"
#include "ui/screens/core_base_screen.hpp"

namespace Quor
{

void Transition::Configure(Ref<Quor::ScreenManager> screenManager, Ref<CoreBaseScreen> currentScreen,
                           Ref<CoreBaseScreen> nextScreen)
{
    ScreenManager = std::move(screenManager);
    NextScreen = nextScreen ? std::move(nextScreen) : currentScreen;
    CurrentScreen = std::move(currentScreen);

    const bool hasCanvas = CurrentScreen && CurrentScreen->ParentCanvas;
    const Vector3 scale = hasCanvas ? CurrentScreen->ParentCanvas->GetTransform().LocalScale() : Vector3::One();
    CanvasScale = {scale.x, scale.y};
}

TransitionDirection Transition::ReverseDirection(TransitionDirection direction)
{
    using enum TransitionDirection;
    for (const auto& [one, other] : {std::pair(Left, Right), std::pair(Up, Down), std::pair(Below, Above)})
    {
        if (direction == one || direction == other)
            return direction == one ? other : one;
    }
    return Default;
}

void Transition::Play(const Tween& tween, const Completion& onComplete, const std::function<void()>& finish) const
{
    tween.SetDelay(Delay).SetEase(Easing).UseRealTime().OnComplete(
        [screen = CurrentScreen, onComplete, finish]
        {
            if (finish)
                finish();
            if (onComplete && screen)
                onComplete(*screen);
        });
}

} // namespace Quor
