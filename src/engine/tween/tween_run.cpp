/*
 * Puts a tween or a sequence at a given time since its start, instead of adding up frame steps.
 * Seek decides whether it has begun or arrived, Apply sets the value and hands the time on to the
 * steps, and ProgressAt turns time into a fraction. An infinite time means the end.
 */
#include "engine/tween/tween_run.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/console.hpp"

#include <limits>

namespace Vessa
{
namespace
{

constexpr double Never = std::numeric_limits<double>::infinity();

} // namespace

// A delay of 0.5, a duration of 2 and 3 loops make 6.5. A sequence has no duration of its own and
// is as long as its steps.
double TweenRun::Length() const
{
    double length = Delay;
    for (const auto& step : Steps)
        length += step->Length();
    if (Duration > 0)
        length += Loops == Tween::Forever ? Never : static_cast<double>(Duration) * Loops;
    return length;
}

void TweenRun::Seek(double elapsed)
{
    if (!IsRunning() || elapsed + Clock::Tolerance < Delay)
        return;

    // An endless tween arrives only when Never is passed in, as Complete does.
    const bool arrives = elapsed + Clock::Tolerance >= Length();
    if (!Log::Guard([&] { Apply(arrives ? Never : elapsed); }))
        HasEnded = true;
    // Apply runs foreign code, which may have killed the tween or its target; then there is no
    // callback.
    if (!arrives || !IsRunning())
        return;

    // Set before the callback, which thus finds the tween ended and cannot complete it twice.
    HasEnded = true;
    const auto callback = std::exchange(OnComplete, nullptr);
    if (callback && !CallbackOwner.IsDangling())
        Log::Guard(callback);
}

void TweenRun::Complete()
{
    Seek(Never);
}

void TweenRun::Apply(double elapsed)
{
    double played = elapsed - Delay;
    // Run once, at the first Apply after the delay, so the starting value is that of this moment.
    if (Begin)
        Move = std::exchange(Begin, nullptr)();
    if (Move)
        Move(Eased(Curve, ProgressAt(played)));

    // By index, because a step's callback may append to the sequence.
    for (std::size_t i = 0; i < Steps.size() && IsRunning(); ++i)
    {
        TweenRun& step = *Steps[i];
        step.Seek(played);
        // With steps of 1 s and 2 s, 1.5 s gives the first 1.5 and the second 0.5. A step whose
        // turn has not come gets a negative time, which Seek ignores. Infinity is left alone,
        // since infinity minus infinity is not a number.
        if (played != Never)
            played -= step.Length();
    }
}

float TweenRun::ProgressAt(double playedSeconds) const
{
    const bool bounces = Looping == LoopType::BackAndForth;
    if (playedSeconds == Never || Duration <= 0)
        return bounces && Loops % 2 == 0 ? 0 : 1;

    // The tolerance in Seek lets a time slightly below 0 through, whose fraction would otherwise
    // be close to 1.
    const double runs = std::max(playedSeconds, 0.0) / Duration;
    const double fraction = runs - std::floor(runs);
    // With a duration of 2, 2.5 s is 1.25 runs; the second run goes backwards, so the result is
    // 0.75.
    return static_cast<float>(bounces && std::fmod(runs, 2) >= 1 ? 1 - fraction : fraction);
}

} // namespace Vessa
