/*
 * Each handle holds a weak pointer to a TweenRun, and a setting is written straight into the run,
 * where the next Seek finds it. If the run is gone, lock gives null and the call does nothing.
 * Setters return a copy of the handle, which is what lets them be chained.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/tween/tween_run.hpp"

namespace Vessa
{

Tween Tween::SetDelay(float seconds) const
{
    if (const auto state = run.lock())
        state->Delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    if (const auto state = run.lock())
        state->Curve = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (const auto state = run.lock())
    {
        // Leaves either Forever or at least 1, which Length and ProgressAt rely on.
        state->Loops = count < 0 ? Forever : std::max(count, 1);
        state->Looping = type;
    }
    return *this;
}

Tween Tween::UseRealTime() const
{
    if (const auto state = run.lock())
        state->UsesRealTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (const auto state = run.lock())
    {
        state->OnComplete = std::move(callback);
        // An owner named for an earlier callback must not silence this one.
        state->CallbackOwner = nullptr;
    }
    return *this;
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> callback) const
{
    OnComplete(std::move(callback));
    // Has to follow the call above, which clears the owner.
    if (const auto state = run.lock())
        state->CallbackOwner = owner;
    return *this;
}

bool Tween::IsRunning() const
{
    const auto state = run.lock();
    // A run that has ended can still be held by the runner until its next pass, so the pointer
    // alone proves nothing.
    return state && state->IsRunning();
}

void Tween::Kill() const
{
    if (const auto state = run.lock())
        state->HasEnded = true;
}

void Tween::Complete() const
{
    if (const auto state = run.lock())
        state->Complete();
}

Sequence Sequence::Append(const Tween& step) const
{
    const auto state = run.lock();
    const auto added = step.run.lock();
    if (!added)
        return *this;
    if (added->IsSequence)
        throw ArgumentException("A sequence cannot be a step of a sequence");

    // Marked even if the sequence is gone; the runner then drops the tween instead of playing it
    // alone.
    added->IsStep = true;
    if (state)
        state->Steps.push_back(added);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (const auto state = run.lock())
    {
        auto pause = std::make_shared<TweenRun>();
        // A run counts as running only while it has a target, so the pause borrows the sequence's.
        // Just the sequence holds it; the runner never sees it.
        pause->Target = state->Target;
        pause->Duration = seconds;
        state->Steps.push_back(std::move(pause));
    }
    return *this;
}

} // namespace Vessa
