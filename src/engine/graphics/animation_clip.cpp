/*
 * Lists the fields of tracks, events and clips under the names by which the type tables know them.
 * A name given here is separate from the C++ member, so renaming the member leaves the name as it
 * was.
 */
#include "engine/graphics/animation_clip.hpp"

#include "engine/types/type.hpp"

namespace Vessa
{

void AnimationTrack::Describe(Type<AnimationTrack>& type)
{
    type.Field("Position", &AnimationTrack::Position)
        .Field("Rotation", &AnimationTrack::Rotation)
        .Field("Scale", &AnimationTrack::Scale)
        .Field("Color", &AnimationTrack::Color)
        .Field("Alpha", &AnimationTrack::Alpha)
        .Field("Sprite", &AnimationTrack::Sprite)
        .Field("Active", &AnimationTrack::Active);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type)
{
    // Method is kept as text; the animator looks it up on each component when the event comes due.
    type.Field("Time", &AnimationEvent::Time).Field("Method", &AnimationEvent::Method);
}

void AnimationClip::Describe(Type<AnimationClip>& type)
{
    // "Name" is bound to the private member and not to Name(), so a clip called after its file
    // still shows an empty name here.
    type.Base<Asset>()
        .Field("Name", &AnimationClip::name)
        .Field("Length", &AnimationClip::Length)
        .Field("Loop", &AnimationClip::Loop)
        .Field("Next", &AnimationClip::Next)
        .Field("Fade", &AnimationClip::Fade)
        .Field("Ease", &AnimationClip::Ease)
        .Field("Tracks", &AnimationClip::Tracks)
        .Field("Events", &AnimationClip::Events);
}

} // namespace Vessa
