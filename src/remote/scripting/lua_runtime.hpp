// What all Lua instances of an application share: the exposed classes and the module loader. Reach it as
// `world.Get<LuaRuntime>()`, on the main thread.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/types/type_info.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

/// Lua code by the name of its script.
using ScriptMap = OrderedMap<std::string, std::string>;

class LuaRuntime
{
public:
    /// Exposes the classes that carry ExposedToScripts. Doing it again changes nothing.
    void RegisterExposedClasses(const TypeRegistry& types);
    bool IsExposed(const TypeInfo& type) const;

    /// A Lua table constructor: the full name of each exposed class leads to its "members" and "methods".
    std::string DescribeExposedClasses() const;

    void SetModules(std::shared_ptr<const ScriptMap> scripts) { modules = std::move(scripts); }

    /// "?" stands for a module's name.
    void SetModulePaths(std::vector<std::string> patterns) { modulePaths = std::move(patterns); }

    /// The code at the first path that names a script, or null. Scripts are known by their bare names, so a path's
    /// folders and its ".lua" do not count.
    const std::string* FindModule(std::string_view name) const;

private:
    std::vector<const TypeInfo*> exposed;
    std::shared_ptr<const ScriptMap> modules;
    std::vector<std::string> modulePaths;
};

} // namespace Quor
