#include "foundation/scene/transform_contract.hpp"

#include "engine/types/type.hpp"

#include <fmt/core.h>

namespace Quor::Utils
{

std::string SerializableVector3::ToString() const
{
    return fmt::format("[{}, {}, {}]", x, y, z);
}

void SerializableVector3::Describe(Type<SerializableVector3>& type)
{
    type.Field("x", &SerializableVector3::x).Field("y", &SerializableVector3::y).Field("z", &SerializableVector3::z);
}

std::string SerializableQuaternion::ToString() const
{
    return fmt::format("[{}, {}, {}, {}]", x, y, z, w);
}

void SerializableQuaternion::Describe(Type<SerializableQuaternion>& type)
{
    type.Field("x", &SerializableQuaternion::x)
        .Field("y", &SerializableQuaternion::y)
        .Field("z", &SerializableQuaternion::z)
        .Field("w", &SerializableQuaternion::w);
}

} // namespace Quor::Utils

namespace Quor::Persistence
{

void TransformContract::Describe(Type<TransformContract>& type)
{
    type.Field("Position", &TransformContract::Position)
        .Field("Rotation", &TransformContract::Rotation)
        .Field("Scale", &TransformContract::Scale);
}

void ArrayTransformContract::Describe(Type<ArrayTransformContract>& type)
{
    type.Field("Position", &ArrayTransformContract::Position)
        .Field("Rotation", &ArrayTransformContract::Rotation)
        .Field("Scale", &ArrayTransformContract::Scale);
}

} // namespace Quor::Persistence
