// Turns the value that a provider holds into the type that a reader asks for. Both throw InvalidCastException.
#pragma once

#include "engine/types/value.hpp"
#include "foundation/quor.hpp"

namespace Quor::Settings::SettingConversion
{

/// The cast of Value::As: numbers do not convert.
Value Cast(const Value& held, const TypeInfo& wanted);

/// Cast, except that truth values, numbers and texts convert into each other, and integers into enumerations. A
/// fraction rounds to the nearest integer, and a tie to the even one.
Value Convert(const Value& held, const TypeInfo& wanted);

/// What an optional holds; any other type is itself.
const TypeInfo& WithoutOptional(const TypeInfo& type);

} // namespace Quor::Settings::SettingConversion
