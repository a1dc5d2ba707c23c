// The base of the animations that bring a screen into view or take it out. They run on real time, so that a paused game
// can still open its menus. One transition may serve several screens: each use configures it first.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/easing.hpp"
#include "ui/transitions/transition_direction.hpp"

#include <functional>

namespace Vessa
{
class RectTransform;
class Tween;
} // namespace Vessa

namespace Quor
{

class CoreBaseScreen;
class ScreenManager;

enum class TransitionType
{
    In,
    Out,
};

class Transition
{
public:
    using Completion = std::function<void(CoreBaseScreen&)>;

    virtual ~Transition() = default;

    TransitionDirection Direction = TransitionDirection::Default;
    Quor::TransitionType TransitionType = Quor::TransitionType::In;
    /// These two are seconds.
    float Duration = 1;
    float Delay = 0;
    /// The outgoing screen stays for the Delay of this in-transition, so that there is no gap between the two.
    bool GapLessDelay = true;
    Ease Easing = DefaultEase;

    /// The current screen when no other follows it.
    Ref<CoreBaseScreen> NextScreen;
    Ref<CoreBaseScreen> CurrentScreen;
    Ref<Quor::ScreenManager> ScreenManager;
    Vector2 CanvasScale{1, 1};

    virtual void Configure(Ref<Quor::ScreenManager> screenManager, Ref<CoreBaseScreen> currentScreen,
                           Ref<CoreBaseScreen> nextScreen);

    /// Puts the target into its starting state.
    virtual void Prepare(RectTransform& /*target*/, TransitionDirection /*direction*/ = {}) {}

    /// The completion receives the screen that is current now, whatever the transition is used for meanwhile. It does
    /// not run when another animation of the same kind takes the target over. This base class never completes.
    virtual void Animate(RectTransform& /*target*/, TransitionDirection /*direction*/ = {},
                         const Completion& /*onComplete*/ = {})
    {
    }

    static TransitionDirection ReverseDirection(TransitionDirection direction);

    /// Its own direction, or on the way back the opposite one.
    TransitionDirection DirectionWhen(bool reversed) const
    {
        return reversed ? ReverseDirection(Direction) : Direction;
    }

    static void Describe(Type<Transition>&) {}

protected:
    /// Gives the tween this transition's delay, easing and kind of time, and has it end in the completion.
    void Play(const Tween& tween, const Completion& onComplete, const std::function<void()>& finish = {}) const;
};

} // namespace Quor
