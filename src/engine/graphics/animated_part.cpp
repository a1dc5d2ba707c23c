/*
 * Moves one object by poses measured from the one it had when this part was made. Follow picks the
 * track and remembers the present pose; Apply then samples the track, blends the sample with that
 * remembered pose while the weight is below 1, and writes the differences. Sprite and activity do
 * not blend but switch at once.
 */
#include "engine/graphics/animated_part.hpp"

#include "engine/scene/transform.hpp"

namespace Vessa
{

// The resting pose is read here and not again, so the part must be made before a clip has moved
// the object.
AnimatedPart::AnimatedPart(std::string path, SceneObject& object)
    : path(std::move(path)),
      object(object),
      renderer(object.GetComponent<SpriteRenderer>()),
      currentActive(object.ActiveSelf()),
      restPosition(object.GetTransform().LocalPosition()),
      restRotation(object.GetTransform().LocalRotation()),
      restScale(object.GetTransform().LocalScale()),
      restActive(object.ActiveSelf())
{
    if (renderer)
    {
        restColor = renderer->Color;
        currentSprite = restSprite = renderer->Sprite;
    }
}

void AnimatedPart::Follow(const AnimationClip& clip)
{
    // Points into the clip, or is null when the clip has no track for this path; the part then
    // goes back to rest.
    track = clip.Tracks.Find(path);
    ease = clip.Ease;
    // Taken from what was last applied, so a fade that is cut short goes on from where it had got
    // to.
    faded = current;
}

void AnimatedPart::Apply(float time, float weight)
{
    if (!object)
        return;

    Pose pose = Sample(time);
    if (weight < 1)
    {
        // By the shorter way round: a somersault is not undone backwards.
        pose = {Lerp(faded.Position, pose.Position, weight),
                pose.Rotation + std::remainder(faded.Rotation - pose.Rotation, 360.0f) * (1 - weight),
                Lerp(faded.Scale, pose.Scale, weight), Lerp(faded.Tint, pose.Tint, weight)};
    }
    Take(pose);
    Switch(time);
}

AnimatedPart::Pose AnimatedPart::Sample(float time) const
{
    Pose pose;
    if (track)
    {
        pose = {EasedValue(track->Position, time, pose.Position, ease),
                EasedValue(track->Rotation, time, pose.Rotation, ease),
                EasedValue(track->Scale, time, pose.Scale, ease), EasedValue(track->Color, time, pose.Tint, ease)};
        // Multiplies the alpha that the colour curve gave: 0.5 in both makes 0.25.
        pose.Tint.a *= EasedValue(track->Alpha, time, 1.0f, ease);
    }
    return pose;
}

// Here and below only changes are written, which leaves everything else to whoever else sets it.
void AnimatedPart::Take(const Pose& pose)
{
    // Each value is worked out from rest, not from the last frame, so rounding errors do not add
    // up. The comparison is with the pose last applied, not with the transform: a position set
    // elsewhere lasts until the clip's own position changes.
    Transform& transform = object->GetTransform();
    if (pose.Position != current.Position)
        transform.SetLocalPosition(restPosition + pose.Position);
    if (pose.Rotation != current.Rotation)
        transform.SetLocalRotation(restRotation * Quaternion::AngleAxis(pose.Rotation, {0, 0, 1}));
    if (pose.Scale != current.Scale)
        transform.SetLocalScale(restScale * Vector3(pose.Scale, 1));
    if (pose.Tint != current.Tint && renderer)
        renderer->Color = restColor * pose.Tint;
    current = pose;
}

void AnimatedPart::Switch(float time)
{
    const std::shared_ptr<Sprite>& sprite = track ? HeldValue(track->Sprite, time, restSprite) : restSprite;
    if (sprite != currentSprite && renderer)
        renderer->Sprite = currentSprite = sprite;

    const bool active = track ? HeldValue(track->Active, time, restActive) : restActive;
    // The new state is recorded before the call, and SetActive is called only when it differs from
    // the last one applied here.
    if (std::exchange(currentActive, active) != active)
        object->SetActive(active);
}

} // namespace Vessa
