// A handle to a change over time that is under way; tweens.hpp starts them. Settings are chained on at once:
//
//     Tweens::Fade(*image, 1, 0.5f).SetEase(Ease::OutSine).UseRealTime().OnComplete([this] { Shown(); });
//
// A tween ends with its target, silently. On a tween that has ended every call does nothing.
#pragma once

#include "engine/tween/easing.hpp"

#include <functional>
#include <memory>

namespace Vessa
{

class Object;
struct TweenRun;

enum class LoopType
{
    Restart,
    /// Every second run goes backwards.
    BackAndForth,
};

class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenRun>& run) : run(run) {}

    /// The starting value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;

    /// How often it runs in all: 0 counts as once, and any negative number as Forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Makes it ignore the time scale.
    Tween UseRealTime() const;

    /// Replaces the callback. Name an owner when the callback uses something that the target may outlive.
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnComplete(const Object& owner, std::function<void()> callback) const;

    bool IsRunning() const;

    /// Ends it where it is, without its callback.
    void Kill() const;

    /// Ends it now with its final value and its callback.
    void Complete() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenRun> run;
};

/// Tweens and pauses, one after another. It runs once, on its own kind of time, whatever its steps ask for.
class Sequence : public Tween
{
public:
    using Tween::Tween;

    /// Takes over a tween that has just been started. Throws ArgumentException for a sequence.
    Sequence Append(const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
};

} // namespace Vessa
