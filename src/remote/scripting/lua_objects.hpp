// Objects of exposed classes as scripts see them, bound from their type tables. A member also answers to its name with
// a lower-case first letter, and a method may be called with a dot or a colon.
#pragma once

#include "engine/types/value.hpp"
#include "foundation/quor.hpp"

struct lua_State;

namespace Quor::Lua
{

/// Takes a pointer or a Ref. It may raise a Lua error.
void PushObject(lua_State* state, const Value& object);

/// What PushObject was given; null for any other Lua value.
const Value* ObjectAt(lua_State* state, int index);

} // namespace Quor::Lua
