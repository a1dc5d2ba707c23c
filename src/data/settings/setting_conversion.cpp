#include "data/settings/setting_conversion.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/types/serialization.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Quor::Settings::SettingConversion
{
namespace
{

bool IsScalar(TypeKind kind)
{
    return kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Float || kind == TypeKind::Text;
}

/// An enumeration is saved as its number.
bool Converts(TypeKind held, TypeKind wanted)
{
    return wanted == TypeKind::Enum ? held == TypeKind::Integer : IsScalar(held) && IsScalar(wanted);
}

/// The JSON reader parses texts and checks ranges; this makes the changes of kind that it would refuse.
Json Adapt(const Value& held, TypeKind wanted)
{
    if (wanted == TypeKind::Text)
        return held.ToString();
    Json json = held.ToJson();
    if (json.is_boolean())
        return json.get<bool>() ? 1 : 0;
    if (json.is_number_float() && wanted == TypeKind::Bool)
        return json.get<double>() != 0;
    if (json.is_number_float() && wanted == TypeKind::Integer)
        return std::nearbyint(json.get<double>());
    return json;
}

} // namespace

const TypeInfo& WithoutOptional(const TypeInfo& type)
{
    return type.Kind() == TypeKind::Optional ? *type.ElementType() : type;
}

Value Cast(const Value& held, const TypeInfo& wanted)
{
    if (held.Type() == &wanted || wanted.Kind() == TypeKind::Any)
        return held;
    SharedInstance result = wanted.Create();
    if (!held.AssignTo(result.Get()))
        held.ThrowInvalidCast(wanted);
    return Value::Adopt(std::move(result));
}

Value Convert(const Value& held, const TypeInfo& wanted)
{
    const Instance source = held.Held().Target();
    const TypeInfo& plain = WithoutOptional(wanted);
    if (!source || source.Type == &plain || !Converts(source.Type->Kind(), plain.Kind()))
        return Cast(held, wanted);

    SharedInstance result = wanted.Create();
    try
    {
        ReadJson(Adapt(held, plain.Kind()), result.Get());
    }
    catch (const FormatException&)
    {
        held.ThrowInvalidCast(wanted);
    }
    return Value::Adopt(std::move(result));
}

} // namespace Quor::Settings::SettingConversion
