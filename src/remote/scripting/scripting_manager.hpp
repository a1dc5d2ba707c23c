// Loads the packaged Lua scripts, and runs a function of one as a routine of this component: a few instructions in
// each frame, in an interpreter instance of its own. A script's error ends its routine and is logged.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/facade/shared_slot.hpp"
#include "remote/scripting/lua_runtime.hpp"
#include "remote/scripting/lua_script.hpp"

namespace Quor
{

class ScriptingManager : public CoreBaseBehaviour
{
public:
    /// In the packaged resources.
    static constexpr const char* ScriptsFolder = "Scripts";

    /// Gets each new instance before any code runs in it. This is where a host installs `engine`.
    std::function<void(LuaScript&)> GlobalSetupAction;

    void OnCreate() override;

    /// By file name, without folders and extension. Never null; any thread may ask.
    std::shared_ptr<const ScriptMap> Scripts() const;

    /// Takes the scripts of that resource folder instead; `require` keeps to those that were there at creation. Throws
    /// ArgumentException, and changes nothing, when two have the same name.
    void ReloadScripts(std::string_view path);

    void SetModulePaths(std::vector<std::string> paths);

    // From any thread. They queue the start, and tell whether there is such a script. No parameter is passed on.
    bool ExecuteScript(std::string code, std::string function, const std::vector<Value>& parameters = {});
    bool ExecuteFileScript(const std::string& file, std::string function, const std::vector<Value>& parameters = {});

    /// A new instance in which the script has run; null when there is no such script. Throws ScriptException.
    std::shared_ptr<LuaScript> LoadModule(const std::string& name);

    /// For the caller to start.
    static Routine ExecuteFunction(std::shared_ptr<LuaScript> script, std::string function,
                                   std::vector<Value> parameters = {});

    /// Writes a Lua table that describes the exposed classes. A failure is logged.
    void ExportRegisteredTypes(const std::string& path) const;

    static void Describe(Type<ScriptingManager>& type);

private:
    struct Source
    {
        std::string Name;
        std::string Code;
    };

    void QueueStart(Source source, std::string function);
    Routine RunScript(Source source, std::string function);
    std::shared_ptr<LuaScript> Load(const Source& source);

    SharedSlot<const ScriptMap> scripts;
};

} // namespace Quor
