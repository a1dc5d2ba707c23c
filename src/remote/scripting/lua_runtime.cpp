#include "remote/scripting/lua_runtime.hpp"

#include "engine/core/text.hpp"
#include "engine/types/type_registry.hpp"
#include "remote/scripting/script_attributes.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{
namespace
{

std::string ScriptNameIn(std::string_view path)
{
    constexpr std::string_view Extension = ".lua";
    if (path.ends_with(Extension))
        path.remove_suffix(Extension.size());
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string DescribeMembers(const TypeInfo& type)
{
    std::string text;
    for (const MemberInfo* member : type.Members())
    {
        if (!member->Attributes.Has<NonPublic>())
            text += fmt::format("[\"{}\"]=\"{}\",", member->Name, member->Type().Name());
    }
    return text;
}

std::string DescribeMethods(const TypeInfo& type)
{
    std::string text;
    for (const MethodInfo* method : type.Methods())
    {
        if (method->Attributes.Has<NonPublic>())
            continue;
        text += fmt::format("[\"{}\"]={{", method->Name);
        for (const TypeGetter parameter : method->Parameters)
            text += fmt::format("\"{}\",", parameter().Name());
        text += "},";
    }
    return text;
}

} // namespace

void LuaRuntime::RegisterExposedClasses(const TypeRegistry& types)
{
    for (const TypeInfo* type : types.All())
    {
        if (type->Attributes().Has<ExposedToScripts>() && !IsExposed(*type))
            exposed.push_back(type);
    }
}

bool LuaRuntime::IsExposed(const TypeInfo& type) const
{
    return std::ranges::find(exposed, &type) != exposed.end();
}

std::string LuaRuntime::DescribeExposedClasses() const
{
    std::string text = "{\n";
    for (const TypeInfo* type : exposed)
    {
        text += fmt::format("[\"{}\"]={{members={{{}}},methods={{{}}}}},\n", type->FullName(), DescribeMembers(*type),
                            DescribeMethods(*type));
    }
    return text + "}\n";
}

const std::string* LuaRuntime::FindModule(std::string_view name) const
{
    if (!modules)
        return nullptr;
    for (const std::string& pattern : modulePaths)
    {
        if (const std::string* code = modules->Find(ScriptNameIn(ReplaceAll(pattern, "?", name))))
            return code;
    }
    return nullptr;
}

} // namespace Quor
