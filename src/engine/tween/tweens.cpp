/*
 * Starts tweens and advances them once per frame. The functions in Tweens register a TweenRun with
 * the world's TweenRunner and get back a weak handle, while the runner keeps the run alive. In the
 * animation phase the runner seeks each running tween to the time since its start, and then drops
 * what has ended or has become a step of a sequence. Kill, Complete and IsTweening search the same
 * list by target.
 */
#include "engine/tween/tweens.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween_run.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

/// Owns a world's tweens and advances them, the oldest first.
class TweenRunner
{
public:
    explicit TweenRunner(World& world)
        : world(world), frameListener(world.Phase(FramePhase::Animation).Add([this] { Advance(); }))
    {
    }
    ~TweenRunner() { world.Phase(FramePhase::Animation).Remove(frameListener); }
    // The frame listener holds the address of this object, so it must not be copied.
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    std::shared_ptr<TweenRun> Add(Component& target)
    {
        auto run = std::make_shared<TweenRun>();
        run->Target = target;
        // Both clocks are noted, because UseRealTime is called after the start, if at all.
        run->StartTime = world.GetClock().Time();
        run->RealStartTime = world.GetClock().RealTime();
        return runs.emplace_back(std::move(run));
    }

    /// Passes over those that the visitor itself starts.
    template <class Visitor>
    void ForEachRunning(Visitor visit)
    {
        // By index and with a count taken beforehand, because a visitor may add runs and so move
        // the vector's storage. The runs themselves stay where they are, and nothing is removed
        // during the visit.
        for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        {
            if (TweenRun& run = *runs[i]; run.IsRunning() && !run.IsStep)
                visit(run);
        }
    }

private:
    void Advance()
    {
        const Clock& clock = world.GetClock();
        ForEachRunning(
            [&](TweenRun& run)
            { run.Seek(run.UsesRealTime ? clock.RealTime() - run.RealStartTime : clock.Time() - run.StartTime); });

        // What a callback has captured may start or stop tweens as it dies, so it dies once the list is in order.
        for (auto& run : runs)
        {
            // A step leaves the list but lives on in its sequence, which holds it in Steps.
            if (!run->IsRunning() || run->IsStep)
                ended.push_back(std::move(run));
        }
        // Moving a pointer out has left null in its place.
        std::erase(runs, nullptr);
        ended.clear();
    }

    World& world;
    ListenerId frameListener;
    std::vector<std::shared_ptr<TweenRun>> runs;
    std::vector<std::shared_ptr<TweenRun>> ended;
};

// Steps are passed over, so a component that is moved only by a step of another component's
// sequence is not found.
template <class Visitor>
void ForEachTweenOf(const Component& target, Visitor visit)
{
    target.GetWorld().Get<TweenRunner>().ForEachRunning(
        [&](TweenRun& run)
        {
            if (run.Target == &target)
                visit(run);
        });
}

/// Hands out `total` in instalments, as the tween goes along.
template <class Adder>
Tween AddGradually(Transform& target, Vector3 total, float duration, Adder add)
{
    return Tweens::Start(target, duration,
                         [=]() -> Tweens::Motion {
                             // With a total of 10, progress 0.3 and then 0.5 adds 3 and then 2. As
                             // it never sets an absolute value, other changes to the target are
                             // kept. When progress falls, as in a new loop, the part is negative
                             // and takes back what was added.
                             return [=, done = 0.0f](float progress) mutable
                             { add(total * (progress - std::exchange(done, progress))); };
                         });
}

/// Half waves that get smaller one by one, from the full height.
float PunchHeight(float progress, float swings, float elasticity)
{
    // Exactly 0 at both ends, so that the target gets its resting scale back without a rounding
    // error.
    if (progress <= 0 || progress >= 1)
        return 0;
    // With 4 swings, progress 0.375 is the middle of the second half wave: the sine is -1, the
    // factor 1 - 1/4, and the height -0.75. An elasticity of 0.5 makes that -0.375, and 0 removes
    // the downward swings.
    const float height = std::sin(progress * swings * Pi) * (1 - std::floor(progress * swings) / swings);
    return height < 0 ? height * elasticity : height;
}

} // namespace

namespace Tweens
{

// The begin function is not called here but by the run's first Apply, when the chained settings
// are in place. It may keep a plain reference to the target, because a run whose target is gone is
// no longer applied. A duration of 0 or less arrives as soon as the delay is over.
Tween Start(Component& target, float duration, std::function<Motion()> begin)
{
    const auto run = target.GetWorld().Get<TweenRunner>().Add(target);
    run->Duration = duration > 0 ? duration : 0;
    run->Begin = std::move(begin);
    return Tween(run);
}

Tween Move(Transform& target, Vector3 worldPosition, float duration)
{
    return To(
        target, [&target] { return target.Position(); }, [&target](Vector3 value) { target.SetPosition(value); },
        worldPosition, duration);
}

Tween MoveLocal(Transform& target, Vector3 localPosition, float duration)
{
    return To(
        target, [&target] { return target.LocalPosition(); },
        [&target](Vector3 value) { target.SetLocalPosition(value); }, localPosition, duration);
}

Tween MoveAnchored(RectTransform& target, Vector2 anchoredPosition, float duration)
{
    return To(
        target, [&target] { return target.AnchoredPosition(); },
        [&target](Vector2 value) { target.SetAnchoredPosition(value); }, anchoredPosition, duration);
}

Tween Scale(Transform& target, Vector3 localScale, float duration)
{
    return To(
        target, [&target] { return target.LocalScale(); }, [&target](Vector3 value) { target.SetLocalScale(value); },
        localScale, duration);
}

// Adds to the local position, so two of these on one target add up, where two MoveLocal would
// overwrite each other.
Tween MoveBy(Transform& target, Vector3 offset, float duration)
{
    return AddGradually(target, offset, duration,
                        [&target](Vector3 part) { target.SetLocalPosition(target.LocalPosition() + part); });
}

// The change is added and not multiplied: a scale of 2 with a change of 1 ends at 3.
Tween ScaleBy(Transform& target, Vector3 change, float duration)
{
    return AddGradually(target, change, duration,
                        [&target](Vector3 part) { target.SetLocalScale(target.LocalScale() + part); });
}

Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    // A whole number, so that the last half wave ends at 0, and at least 1, because PunchHeight
    // divides by it. A vibrato of 10 over 0.4 s gives 4.
    const float swings = std::max(1.0f, std::round(static_cast<float>(vibrato) * duration));
    return Start(target, duration,
                 [=, &target]() -> Motion
                 {
                     // The resting scale is read once, when the delay is over, and each height is
                     // measured from it, so nothing adds up.
                     return [=, &target, rest = target.LocalScale()](float progress)
                     { target.SetLocalScale(rest + punch * PunchHeight(progress, swings, Clamp01(elasticity))); };
                 });
}

Tween Fade(CanvasGroup& target, float alpha, float duration)
{
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
        duration);
}

// Its length is 0 until something is appended, so the steps must follow before the next animation
// phase, which would end an empty sequence.
Sequence StartSequence(Component& target)
{
    const auto run = target.GetWorld().Get<TweenRunner>().Add(target);
    run->IsSequence = true;
    return Sequence(run);
}

void Kill(const Component& target)
{
    // Sets just the flag and leaves the list alone, so it may be called from a tween's callback;
    // the runner removes the run in its next pass.
    ForEachTweenOf(target, [](TweenRun& run) { run.HasEnded = true; });
}

void Complete(const Component& target)
{
    // Callbacks run inside this call, and the tweens they start on the target are not completed
    // with the rest.
    ForEachTweenOf(target, [](TweenRun& run) { run.Complete(); });
}

// Also true while a tween is still in its delay.
bool IsTweening(const Component& target)
{
    bool found = false;
    ForEachTweenOf(target, [&](TweenRun&) { found = true; });
    return found;
}

} // namespace Tweens
} // namespace Vessa
