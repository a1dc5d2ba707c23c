// An object's position, rotation and scale, relative to its parent and in the world. Every object has exactly one.
#pragma once

#include "engine/scene/component.hpp"

namespace Vessa
{

class Transform : public Component
{
public:
    struct Pose
    {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };

    /// The parent object's transform; null for a root.
    Transform* Parent() const;

    virtual Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation) { localRotation = rotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    /// The product of the scales from the root down; exact unless a turned child sits in an unevenly scaled parent.
    Vector3 WorldScale() const;

    Pose LocalPose() const { return {LocalPosition(), localRotation, localScale}; }
    void SetLocalPose(const Pose& pose);
    Pose WorldPose() const { return {Position(), Rotation(), WorldScale()}; }
    void SetWorldPose(const Pose& pose);

    /// From this object's own space to the world, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    /// Moves to a world position inside a fixed step, so that it is drawn gliding there. The setters above jump.
    void MoveInStep(Vector3 position);

    /// Where to draw it this frame: between the last two fixed steps, if it or an ancestor moved in the last one.
    Vector3 DrawnLocalPosition() const;
    Vector3 DrawnPosition() const;

    static void Describe(Type<Transform>& type);

private:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    Vector3 positionBeforeStep;
    std::int64_t movedInStep = -1;
};

} // namespace Vessa
