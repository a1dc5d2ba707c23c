// The state behind a Tween handle.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tweens.hpp"

namespace Vessa
{

struct TweenRun
{
    Ref<Component> Target;
    double StartTime = 0;
    double RealStartTime = 0;
    float Delay = 0;
    float Duration = 0;
    Ease Curve = DefaultEase;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool UsesRealTime = false;

    /// Empty for a pause and for a sequence.
    std::function<Tweens::Motion()> Begin;
    Tweens::Motion Move;

    bool IsSequence = false;
    std::vector<std::shared_ptr<TweenRun>> Steps;
    /// A sequence has taken it over, and alone advances it.
    bool IsStep = false;

    std::function<void()> OnComplete;
    Ref<const Object> CallbackOwner;
    bool HasEnded = false;

    bool IsRunning() const { return !HasEnded && Target; }

    /// In seconds, with the delay and all loops; infinite for a tween that never ends.
    double Length() const;

    /// Goes to that many seconds after its start. An exception is logged and ends it.
    void Seek(double elapsed);
    void Complete();

private:
    void Apply(double elapsed);
    float ProgressAt(double playedSeconds) const;
};

} // namespace Vessa
