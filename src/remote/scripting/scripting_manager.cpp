#include "remote/scripting/scripting_manager.hpp"

#include "engine/engine.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/resources.hpp"
#include "foundation/text/string_utils.hpp"
#include "kernel/files/text_decoding.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"
#include "remote/scripting/lua_coroutine.hpp"

#include <fmt/format.h>

namespace Quor
{

void ScriptingManager::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    SetConfig({"scripting", Color::Green()});

    LuaRuntime& runtime = GetWorld().Get<LuaRuntime>();
    runtime.RegisterExposedClasses(GetWorld().Types());
    ReloadScripts(ScriptsFolder);
    runtime.SetModules(Scripts());
    SetModulePaths({"generated/?", "generated/?.lua", "./?", "?", "?.lua"});
}

std::shared_ptr<const ScriptMap> ScriptingManager::Scripts() const
{
    const std::shared_ptr<const ScriptMap> loaded = scripts.Get();
    return loaded ? loaded : std::make_shared<const ScriptMap>();
}

void ScriptingManager::ReloadScripts(std::string_view path)
{
    const Resources& resources = GetWorld().GetResources();
    const auto loaded = std::make_shared<ScriptMap>();
    for (const std::string& resource : resources.List(path))
    {
        // Not as assets, which are read only once: a reload should see what has been edited.
        const std::string name = resource.substr(resource.rfind('/') + 1);
        if (!loaded->TryAdd(name, Utils::DecodeText(Files::Read(resources.FindResourceFile(resource).value()))))
            throw ArgumentException(fmt::format("Two scripts in \"{}\" have the name \"{}\"", path, name));
    }
    scripts.Set(loaded);
}

void ScriptingManager::SetModulePaths(std::vector<std::string> paths)
{
    GetWorld().Get<LuaRuntime>().SetModulePaths(std::move(paths));
    // Spares the first script the cost of paging the interpreter in.
    LuaScript(GetWorld()).Run("return");
}

bool ScriptingManager::ExecuteScript(std::string code, std::string function, const std::vector<Value>& /*parameters*/)
{
    QueueStart({"script", std::move(code)}, std::move(function));
    return true;
}

bool ScriptingManager::ExecuteFileScript(const std::string& file, std::string function,
                                         const std::vector<Value>& /*parameters*/)
{
    const std::shared_ptr<const ScriptMap> known = Scripts();
    const std::string* code = known->Find(file);
    if (code)
        QueueStart({file, *code}, std::move(function));
    else if (BaseEngine()->Configuration()->Logging.DisplayScriptingLogs)
        Vessa::Log::Warning(Utils::StringUtils::Tag("Script file " + file + " not found!", *this));
    return code != nullptr;
}

std::shared_ptr<LuaScript> ScriptingManager::LoadModule(const std::string& name)
{
    const std::shared_ptr<const ScriptMap> known = Scripts();
    const std::string* code = known->Find(name);
    return code ? Load({name, *code}) : nullptr;
}

Routine ScriptingManager::ExecuteFunction(std::shared_ptr<LuaScript> script, std::string function,
                                          std::vector<Value> /*parameters*/)
{
    LuaCoroutine call(std::move(script), function);
    while (call.Resume() != ScriptProgress::Ended)
        co_await NextFrame();
}

void ScriptingManager::ExportRegisteredTypes(const std::string& path) const
{
    Vessa::Log::Guard([&] { Files::Replace(path, GetWorld().Get<LuaRuntime>().DescribeExposedClasses()); });
}

void ScriptingManager::Describe(Type<ScriptingManager>& type)
{
    type.Base<CoreBaseBehaviour>();
}

void ScriptingManager::QueueStart(Source source, std::string function)
{
    CoreEngine::RunOnMainThread(
        [manager = Ref(this), source = std::move(source), function = std::move(function)]
        {
            if (manager)
                manager->StartRoutine(manager->RunScript(source, function));
        });
}

Routine ScriptingManager::RunScript(Source source, std::string function)
{
    const Routine call = ExecuteFunction(Load(source), std::move(function));
    co_await call;
}

std::shared_ptr<LuaScript> ScriptingManager::Load(const Source& source)
{
    auto script = std::make_shared<LuaScript>(GetWorld());
    // A copy, because the action may replace itself.
    if (const auto setUp = GlobalSetupAction)
        setUp(*script);
    script->Run(source.Code, source.Name);
    return script;
}

} // namespace Quor
