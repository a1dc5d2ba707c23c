// JSON to and from anything that has a type table or a known shape. The one serialiser of the whole program.
#pragma once

#include "engine/types/type.hpp"

namespace Vessa
{

enum class TypeNames
{
    None,
    /// "$type" where a value's type is not the declared one; such a list becomes {"$type", "$values"}.
    WhereNeeded,
    /// "$type" first in every object.
    Objects,
};

struct JsonWriting
{
    bool Indented = false;
    bool EnumsAsNames = false;
    TypeNames Annotate = TypeNames::None;
};

/// Plain reading matches members by name (then ignoring case), passes over those it does not know and "$type", and
/// leaves absent ones as they are. Enumerations come by name or number; numbers, truth values and texts convert.
struct JsonReading
{
    /// For files that we author: unknown members and values of another kind are errors, and every member can be set.
    bool Strict = false;

    /// What the text of a Ref, and of a shared pointer, stands for. They throw when it stands for nothing.
    std::function<Object*(const std::string& path, const TypeInfo& wanted)> FindObject;
    std::function<SharedInstance(const std::string& path, const TypeInfo& wanted)> FindAsset;

    /// Lets {"Type": "Name", ...} choose the class of a shared object.
    const TypeRegistry* Types = nullptr;
};

/// Throws InvalidOperationException for objects that lead back to themselves.
Json ToJson(Instance source, const JsonWriting& options = {});
std::string ToJsonText(Instance source, const JsonWriting& options = {});

/// Throws FormatException, which names the member. A Value receives a bool, int64, double or string, or else a Json.
void ReadJson(const Json& json, Instance target, const JsonReading& options = {});
void ReadJsonText(std::string_view text, Instance target, const JsonReading& options = {});

template <class T>
std::string Serialize(const T& value, const JsonWriting& options = {})
{
    return ToJsonText(Instance::Of(value), options);
}

/// Ask for a std::optional where the text may be "null".
template <class T>
T Deserialize(std::string_view text, const JsonReading& options = {})
{
    T value{};
    ReadJsonText(text, Instance::Of(value), options);
    return value;
}

template <class T>
T FromJson(const Json& json, const JsonReading& options = {})
{
    T value{};
    ReadJson(json, Instance::Of(value), options);
    return value;
}

} // namespace Vessa
