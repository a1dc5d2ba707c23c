#include "remote/scripting/lua_values.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/types/serialization.hpp"
#include "remote/scripting/lua_host.hpp"
#include "remote/scripting/lua_objects.hpp"

#include <fmt/format.h>
#include <lua.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace Quor::Lua
{
namespace
{

/// A table, a key and a value.
constexpr int StackSlotsPerTable = 3;

/// Tables may share their parts, so a small one can stand for more than any memory holds.
constexpr std::size_t MaxBytesRead = 16 * 1024 * 1024;

void PushText(lua_State* state, std::string_view text)
{
    lua_pushlstring(state, text.data(), text.size());
}

void PushJson(lua_State* state, const Json& json)
{
    luaL_checkstack(state, StackSlotsPerTable, nullptr);
    if (json.is_boolean())
        lua_pushboolean(state, json.get<bool>());
    else if (json.is_number_integer())
        lua_pushinteger(state, json.get<lua_Integer>());
    else if (json.is_number())
        lua_pushnumber(state, json.get<lua_Number>());
    else if (json.is_string())
        PushText(state, json.get_ref<const std::string&>());
    else if (json.is_structured())
    {
        lua_newtable(state);
        lua_Integer position = 0;
        for (auto entry = json.begin(); entry != json.end(); ++entry)
        {
            if (json.is_array())
                lua_pushinteger(state, ++position);
            else
                PushText(state, entry.key());
            PushJson(state, *entry);
            lua_rawset(state, -3);
        }
    }
    else
        lua_pushnil(state);
}

/// Reads one value with all that is in it. It runs no metamethod, and so no code of the script.
class Reader
{
public:
    explicit Reader(lua_State* state) : state(state) {}

    Value Read(int index, int depth)
    {
        Spend(sizeof(Value));
        switch (lua_type(state, index))
        {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER:
            if (lua_isinteger(state, index))
                return static_cast<std::int64_t>(lua_tointeger(state, index));
            return lua_tonumber(state, index);
        case LUA_TSTRING:
            return ReadText(index);
        case LUA_TTABLE:
            return ReadTable(lua_absindex(state, index), depth + 1);
        default:
            if (const Value* object = ObjectAt(state, index))
                return *object;
            throw InvalidCastException(fmt::format("A {} cannot leave its script", luaL_typename(state, index)));
        }
    }

private:
    /// Sorted, because Lua's own order differs from run to run.
    using Entries = std::map<std::string, Value>;

    void Spend(std::size_t bytes)
    {
        bytesRead += bytes;
        if (bytesRead > MaxBytesRead)
            throw InvalidCastException("The value is too large to leave its script");
    }

    std::string ReadText(int index)
    {
        const std::string_view text = TextAt(state, index);
        Spend(text.size());
        return std::string(text);
    }

    Value ReadTable(int table, int depth)
    {
        if (depth >= MaxJsonDepth)
            throw InvalidCastException("The table is nested too deeply, or holds itself");
        luaL_checkstack(state, StackSlotsPerTable, nullptr);
        if (IsList(table))
            return ReadList(table, depth);

        const Entries entries = ReadEntries(table, depth);
        if (std::ranges::all_of(entries, [](const auto& entry) { return entry.second.template Is<std::string>(); }))
            return DictionaryOf<std::string>(entries);
        return DictionaryOf<Value>(entries);
    }

    /// Whether its keys are the numbers from 1 to its length, and there are some.
    bool IsList(int table) const
    {
        const auto length = static_cast<lua_Integer>(lua_rawlen(state, table));
        lua_Integer count = 0;
        for (lua_pushnil(state); lua_next(state, table) != 0; lua_pop(state, 1), ++count)
        {
            const lua_Integer key = lua_isinteger(state, -2) ? lua_tointeger(state, -2) : 0;
            if (key < 1 || key > length)
            {
                lua_pop(state, 2);
                return false;
            }
        }
        return length > 0 && count == length;
    }

    std::vector<Value> ReadList(int table, int depth)
    {
        std::vector<Value> list;
        for (lua_Integer position = 1; lua_rawgeti(state, table, position) != LUA_TNIL; ++position)
        {
            list.push_back(Read(-1, depth));
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
        return list;
    }

    Entries ReadEntries(int table, int depth)
    {
        Entries entries;
        for (lua_pushnil(state); lua_next(state, table) != 0; lua_pop(state, 2))
        {
            if (!lua_isstring(state, -2))
                throw InvalidCastException(fmt::format("A {} cannot be a key", luaL_typename(state, -2)));
            // A copy, since reading a number as text changes it, and the walk needs the key as it is.
            lua_pushvalue(state, -2);
            std::string key = ReadText(-1);
            entries.emplace(std::move(key), Read(-2, depth));
        }
        return entries;
    }

    template <class Element>
    static OrderedMap<std::string, Element> DictionaryOf(const Entries& entries)
    {
        OrderedMap<std::string, Element> dictionary;
        for (const auto& [key, value] : entries)
            dictionary.Set(key, value.template As<Element>());
        return dictionary;
    }

    lua_State* state;
    std::size_t bytesRead = 0;
};

} // namespace

void Push(lua_State* state, const Value& value)
{
    const Instance target = value.Held().Target();
    const bool isPointer =
        target && (value.Type()->Kind() == TypeKind::Shared || value.Type()->Kind() == TypeKind::Reference);
    if (isPointer && Host::Of(state).Runtime.IsExposed(*target.Type))
        PushObject(state, value);
    else
        PushJson(state, value.ToJson());
}

Value Read(lua_State* state, int index)
{
    return Reader(state).Read(index, 0);
}

Value ReadAs(lua_State* state, int index, const TypeInfo& type)
{
    const Value value = Read(state, index);
    const SharedInstance converted = type.Create();
    if (!value.AssignTo(converted.Get()))
        ReadJson(value.ToJson(), converted.Get());
    return Value::Adopt(converted);
}

std::string_view TextAt(lua_State* state, int index)
{
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, index, &length);
    return {text, length};
}

} // namespace Quor::Lua
