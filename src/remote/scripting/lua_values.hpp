// Values on their way into Lua and out of it. These may raise Lua errors, so they belong inside a protected call.
#pragma once

#include "engine/types/value.hpp"
#include "foundation/quor.hpp"

struct lua_State;

namespace Quor::Lua
{

/// A pointer or Ref to an exposed class arrives as that object. Anything else is copied, in the shape of its JSON.
void Push(lua_State* state, const Value& value);

/// Gives none, a bool, an int64, a double, a string or an exposed object. A table of strings by strings, or an empty
/// one, is an OrderedMap<string, string>; other tables are a vector<Value> or an OrderedMap<string, Value>. Throws
/// InvalidCastException for what has no such form.
Value Read(lua_State* state, int index);

/// The same, as a value of that type. Numbers, truth values and texts convert as they do in JSON.
Value ReadAs(lua_State* state, int index, const TypeInfo& type);

/// The string at the index, which may hold any bytes.
std::string_view TextAt(lua_State* state, int index);

} // namespace Quor::Lua
