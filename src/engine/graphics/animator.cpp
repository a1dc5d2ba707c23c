/*
 * Runs the current clip and hands its time to the parts. OnBegin makes one part for each path that
 * leads to an object; each late tick then advances the time, raises the events passed on the way,
 * and applies the pose with the weight of the fade. Events may start another clip or destroy the
 * animator in the middle of this, so the time is settled before they are raised and a counter of
 * starts is checked after each.
 */
#include "engine/graphics/animator.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/console.hpp"
#include "engine/types/type.hpp"

#include <fmt/core.h>

namespace Vessa
{
namespace
{

bool KeysAreInOrder(const AnimationTrack& track)
{
    // Equal times count as in order, and so does a curve without keys.
    const auto inOrder = [](const auto&... curves)
    { return (std::ranges::is_sorted(curves, {}, [](const auto& key) { return key.Time; }) && ...); };
    return inOrder(track.Position, track.Rotation, track.Scale, track.Color, track.Alpha, track.Sprite, track.Active);
}

} // namespace

bool Animator::HasState(std::string_view name) const
{
    return FindClip(name) != nullptr;
}

void Animator::Play(std::string_view name)
{
    // A clip that has finished starts again, even under the same name.
    if (!clip || name != state || finished)
        Restart(name);
}

void Animator::Restart(std::string_view name)
{
    std::shared_ptr<const AnimationClip> next = FindClip(name);
    if (!next)
    {
        Log::Warning(fmt::format("Animator {}: there is no state \"{}\"", GetObject().Path(), name));
        return;
    }

    // The first clip has no pose before it to fade from, nor has one chosen before the animator
    // began.
    fadeLeft = clip && HasBegun() ? next->Fade : 0;
    // The name may be a view into the clip let go here, as when Advance passes clip->Next, so it
    // is not read after this.
    clip = std::move(next);
    state = clip->Name();
    time = 0;
    finished = false;
    ++starts;
    for (AnimatedPart& part : parts)
        part.Follow(*clip);
}

void Animator::OnBegin()
{
    std::erase(Clips, nullptr);
    // Parts for all clips are made before any is applied, so that each records the true resting
    // pose.
    for (const auto& each : Clips)
        FindParts(*each);

    if (!clip && !Clips.empty())
        Restart(DefaultState.empty() ? Clips.front()->Name() : DefaultState);
    else if (clip)
    {
        // A clip was chosen before there were parts, so they take it up now.
        for (AnimatedPart& part : parts)
            part.Follow(*clip);
    }
}

void Animator::OnLateTick()
{
    if (!clip)
        return;

    const float seconds = GetClock().DeltaTime();
    Advance(seconds * std::max(Speed, 0.0f));
    // Fades run on unscaled time: at Speed 0 the clip stands still, but a fade still completes.
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    // With a Fade of 0.08 and 0.02 left the weight is 0.75. Once nothing is left the division is
    // skipped, so a Fade of zero does no harm.
    for (AnimatedPart& part : parts)
        part.Apply(time, fadeLeft > 0 ? 1 - fadeLeft / clip->Fade : 1);
}

std::shared_ptr<AnimationClip> Animator::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find_if(Clips, [name](const auto& each) { return each && each->Name() == name; });
    return found == Clips.end() ? nullptr : *found;
}

void Animator::FindParts(const AnimationClip& owner)
{
    for (const auto& [path, track] : owner.Tracks)
    {
        SceneObject* object = path == "." ? &GetObject() : GetObject().Find(path);
        if (!object || !KeysAreInOrder(track))
        {
            Log::Error(fmt::format("Animator {}: the track \"{}\" of \"{}\" {}", GetObject().Path(), path, owner.Name(),
                                   object ? "has keys out of order" : "leads to no object"));
        }
        // Clips that share a path share its part, which keeps a single resting pose for the
        // object.
        if (object && std::ranges::find(parts, path, &AnimatedPart::Path) == parts.end())
            parts.emplace_back(path, *object);
    }
}

void Animator::Advance(float seconds)
{
    if (finished || seconds <= 0)
        return;

    const float length = clip->Length;
    const float from = time;
    const float to = time + seconds;
    // A time just short of the end counts as the end, so rounding does not cost an extra frame.
    const bool ends = to >= length - static_cast<float>(Clock::Tolerance);
    // A looping clip without length finishes instead, since fmod by zero gives no number.
    const bool loops = ends && clip->Loop && length > 0;
    // With a length of 1, going from 0.9 to 1.2 leaves 0.2. The lower bound of 0 is for a step
    // that ended within the tolerance, before the length itself.
    time = loops ? std::fmod(std::max(to - length, 0.0f), length) : ends ? length : to;
    finished = ends && !loops;

    // Two calls cover a loop: first from the old time through the end, then from 0 up to the new
    // time.
    if (!RaiseEvents(from, ends ? length : to, ends))
        return;
    if (loops)
        RaiseEvents(0, time, false);
    else if (finished && !clip->Next.empty())
        Restart(clip->Next);
}

// False when an event has started a clip or destroyed the animator, after which the rest are dropped.
bool Animator::RaiseEvents(float from, float to, bool includesEnd)
{
    // The count is compared and not the clip, because an event may restart the same clip. The copy
    // of the pointer keeps the list of events alive if another clip takes over.
    const unsigned start = starts;
    for (const auto playing = clip; const AnimationEvent& event : playing->Events)
    {
        // The upper limit is left out, so an event exactly on it waits for the next step and is
        // not raised twice. At the end the limit falls away, and events at or beyond the length
        // are raised as well.
        if (event.Time >= from && (event.Time < to || includesEnd))
            Call(event.Method);
        if (starts != start || !IsAlive())
            return false;
    }
    return true;
}

void Animator::Call(const std::string& method)
{
    for (const Ref<Component>& component : GetObject().GetComponents<Component>())
    {
        // A component may be gone by its turn, through a method called before it. Each call is
        // guarded by itself, so one that throws does not keep the others from theirs.
        if (const MethodInfo* found = component ? component->GetType().FindMethod(method) : nullptr)
            Log::Guard([&] { found->Invoke(Instance::Of(*component)); });
    }
}

void Animator::Describe(Type<Animator>& type)
{
    type.Base<Component>()
        .Field("Clips", &Animator::Clips)
        .Field("DefaultState", &Animator::DefaultState)
        .Field("Speed", &Animator::Speed);
}

} // namespace Vessa
