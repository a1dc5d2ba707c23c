/*
 * Works out an object's place in the world on demand by walking up its parents; no world value is
 * stored, so a parent's change shows at the next query. The world setters convert into the
 * parent's space and store only the local result. A move in a fixed step also leaves a record,
 * from which the Drawn methods blend.
 */
#include "engine/scene/transform.hpp"

#include "engine/core/clock.hpp"
#include "engine/types/type.hpp"

namespace Vessa
{
namespace
{

/// An axis that has been scaled to nothing cannot be undone; it keeps what it has.
Vector3 Unscale(Vector3 value, Vector3 scale)
{
    // Value (6, 5, 4) with scale (2, 0, 1) gives (3, 5, 4).
    const auto divide = [](float number, float by) { return by == 0 ? number : number / by; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

void Transform::Describe(Type<Transform>& type)
{
    type.Base<Component>();
}

Transform* Transform::Parent() const
{
    const SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position)
{
    localPosition = position;
    // Drops any recorded glide, so a plain set jumps even within the step that recorded one.
    movedInStep = -1;
}

Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = Parent();
    localRotation = parent ? parent->Rotation().Inverse() * rotation : rotation;
}

Vector3 Transform::WorldScale() const
{
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetLocalPose(const Pose& pose)
{
    SetLocalPosition(pose.Position);
    localRotation = pose.Rotation;
    localScale = pose.Scale;
}

void Transform::SetWorldPose(const Pose& pose)
{
    SetPosition(pose.Position);
    SetRotation(pose.Rotation);
    localScale = Parent() ? Unscale(pose.Scale, Parent()->WorldScale()) : pose.Scale;
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    // Goes from the innermost space outwards. With an unturned parent at x 10 and scale 2, a child
    // at local x 1 stands at 10 + 2 * 1 = 12.
    for (const Transform* node = this; node; node = node->Parent())
        point = node->LocalPosition() + node->localRotation * (node->localScale * point);
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    // The root is undone first and this object last, the reverse of TransformPoint.
    if (const Transform* parent = Parent())
        point = parent->InverseTransformPoint(point);
    return Unscale(localRotation.Inverse() * (point - LocalPosition()), localScale);
}

void Transform::MoveInStep(Vector3 position)
{
    const Clock& clock = GetClock();
    // Taken before SetPosition overwrites it. A second move in one step keeps the first start:
    // from 0 to 2 and then to 3 glides from 0 to 3.
    const Vector3 before = movedInStep == clock.FixedStepCount() ? positionBeforeStep : LocalPosition();
    SetPosition(position);
    if (clock.InFixedStep())
    {
        // Recorded after SetPosition, which clears movedInStep by way of SetLocalPosition.
        positionBeforeStep = before;
        movedInStep = clock.FixedStepCount();
    }
}

Vector3 Transform::DrawnLocalPosition() const
{
    if (movedInStep < 0 || movedInStep != GetClock().FixedStepCount())
        return LocalPosition();
    return Lerp(positionBeforeStep, LocalPosition(), GetClock().StepFraction());
}

Vector3 Transform::DrawnPosition() const
{
    Vector3 point = DrawnLocalPosition();
    // Every ancestor contributes its own glide; rotations and scales are not blended.
    for (const Transform* node = Parent(); node; node = node->Parent())
        point = node->DrawnLocalPosition() + node->localRotation * (node->localScale * point);
    return point;
}

} // namespace Vessa
