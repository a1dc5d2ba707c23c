// The records in which a pose is stored: the position and rotation in the world, and the local scale.
#pragma once

#include "engine/core/math.hpp"
#include "foundation/quor.hpp"

#include <string>
#include <vector>

namespace Quor::Utils
{

struct SerializableVector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    SerializableVector3() = default;
    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    SerializableVector3(Vector3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    operator Vector3() const { return {x, y, z}; }

    std::string ToString() const;

    static void Describe(Type<SerializableVector3>& type);
};

struct SerializableQuaternion
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    SerializableQuaternion() = default;
    SerializableQuaternion(float rX, float rY, float rZ, float rW) : x(rX), y(rY), z(rZ), w(rW) {}
    SerializableQuaternion(Quaternion rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}
    operator Quaternion() const { return {x, y, z, w}; }

    std::string ToString() const;

    static void Describe(Type<SerializableQuaternion>& type);
};

} // namespace Quor::Utils

namespace Quor::Persistence
{

struct TransformContract
{
    Utils::SerializableVector3 Position;
    Utils::SerializableQuaternion Rotation;
    Utils::SerializableVector3 Scale;

    static void Describe(Type<TransformContract>& type);
};

/// Three numbers each; the rotation is Euler angles in degrees.
struct ArrayTransformContract
{
    std::vector<float> Position;
    std::vector<float> Rotation;
    std::vector<float> Scale;

    static void Describe(Type<ArrayTransformContract>& type);
};

} // namespace Quor::Persistence
