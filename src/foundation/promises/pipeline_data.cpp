#include "foundation/promises/pipeline_data.hpp"

#include "engine/types/serialization.hpp"

namespace Quor
{

Value PipelineData::Get(const TypeInfo& type) const
{
    const Value* found = data.Find(KeyOf(type));
    return found ? *found : Value();
}

std::string PipelineData::ToJson() const
{
    return Serialize(data);
}

const std::string& PipelineData::KeyOf(const TypeInfo& type)
{
    const bool isPointer = type.Kind() == TypeKind::Shared || type.Kind() == TypeKind::Reference;
    return (isPointer && type.ElementType() ? *type.ElementType() : type).Name();
}

} // namespace Quor
