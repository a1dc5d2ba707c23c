#include "remote/scripting/lua_objects.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/types/type.hpp"
#include "remote/scripting/lua_host.hpp"
#include "remote/scripting/lua_values.hpp"
#include "remote/scripting/script_attributes.hpp"

#include <fmt/format.h>
#include <lua.hpp>

#include <cctype>

namespace Quor::Lua
{
namespace
{

constexpr const char* MetatableName = "Quor.Object";

Instance InstanceAt(lua_State* state, int index)
{
    const Value* object = ObjectAt(state, index);
    const Instance instance = object ? object->Held().Target() : Instance{};
    if (!instance)
        throw NullReferenceException("The object has been destroyed");
    return instance;
}

template <class Info>
const Info* FindPublic(const std::vector<const Info*>& candidates, std::string_view name)
{
    std::string capitalised(name);
    if (!name.empty())
        capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));

    const Info* found = nullptr;
    for (const Info* candidate : candidates)
    {
        if (candidate->Attributes.template Has<NonPublic>())
            continue;
        if (candidate->Name == name)
            return candidate;
        if (!found && candidate->Name == capitalised)
            found = candidate;
    }
    return found;
}

const MemberInfo& RequireMember(Instance owner, std::string_view name)
{
    const MemberInfo* member = FindPublic(owner.Type->Members(), name);
    if (!member)
        throw KeyNotFoundException(fmt::format("{} has no member '{}'", owner.Type->Name(), name));
    return *member;
}

/// As usual in Lua, spare arguments are dropped and missing ones are nil, unless the method has a default for them.
std::vector<Value> ReadArguments(lua_State* state, const MethodInfo& method)
{
    const int given = lua_gettop(state);
    const bool takesRest = method.Attributes.Has<RestArguments>();
    const int named = static_cast<int>(method.Parameters.size()) - (takesRest ? 1 : 0);
    luaL_checkstack(state, named, nullptr);

    std::vector<Value> arguments;
    for (int index = 1; index <= named; ++index)
    {
        const std::size_t parameter = arguments.size();
        const Value* fallback = index > given ? method.DefaultOf(parameter) : nullptr;
        arguments.push_back(fallback ? *fallback : ReadAs(state, index, method.Parameters[parameter]()));
    }
    if (takesRest)
    {
        std::vector<Value> rest;
        for (int index = named + 1; index <= given; ++index)
            rest.push_back(Read(state, index));
        arguments.emplace_back(std::move(rest));
    }
    return arguments;
}

/// Its upvalues are the object and the method.
int CallMethod(lua_State* state)
{
    const int self = lua_upvalueindex(1);
    const auto& method = *static_cast<const MethodInfo*>(lua_touserdata(state, lua_upvalueindex(2)));
    if (lua_rawequal(state, 1, self))
        lua_remove(state, 1);
    const std::vector<Value> arguments = ReadArguments(state, method);
    Push(state, method.Invoke(InstanceAt(state, self), arguments));
    return 1;
}

int GetMember(lua_State* state)
{
    const Instance owner = InstanceAt(state, 1);
    const std::string_view name = TextAt(state, 2);
    if (const MethodInfo* method = FindPublic(owner.Type->Methods(), name))
    {
        lua_pushvalue(state, 1);
        lua_pushlightuserdata(state, const_cast<MethodInfo*>(method));
        lua_pushcclosure(state, Guarded<CallMethod>, 2);
    }
    else
        Push(state, RequireMember(owner, name).GetValue(owner));
    return 1;
}

int SetMember(lua_State* state)
{
    const Instance owner = InstanceAt(state, 1);
    const MemberInfo& member = RequireMember(owner, TextAt(state, 2));
    member.SetValue(owner, ReadAs(state, 3, member.Type()));
    return 0;
}

/// An empty Value owns nothing, and is still safe to read should the script bring the object back to life.
int Release(lua_State* state)
{
    *static_cast<Value*>(lua_touserdata(state, 1)) = Value();
    return 0;
}

void PushMetatable(lua_State* state)
{
    if (luaL_getmetatable(state, MetatableName) != LUA_TNIL)
        return;
    lua_pop(state, 1);

    // Registered last, so that running out of memory leaves no half-made one. The entry "__metatable" hides it.
    constexpr luaL_Reg Metamethods[] = {{"__index", Guarded<GetMember>},
                                        {"__newindex", Guarded<SetMember>},
                                        {"__gc", Release},
                                        {"__metatable", nullptr},
                                        {nullptr, nullptr}};
    lua_newtable(state);
    luaL_setfuncs(state, Metamethods, 0);
    lua_pushvalue(state, -1);
    lua_setfield(state, LUA_REGISTRYINDEX, MetatableName);
}

} // namespace

void PushObject(lua_State* state, const Value& object)
{
    PushMetatable(state);
    ::new (lua_newuserdatauv(state, sizeof(Value), 0)) Value(object);
    lua_insert(state, -2);
    lua_setmetatable(state, -2);
}

const Value* ObjectAt(lua_State* state, int index)
{
    return static_cast<const Value*>(luaL_testudata(state, index, MetatableName));
}

} // namespace Quor::Lua
