#include "remote/automation/automation_manager.hpp"

#include "engine/core/guid.hpp"
#include "engine/engine.hpp"
#include "foundation/text/string_utils.hpp"
#include "kernel/startup/core_engine.hpp"
#include "remote/automation/sequence_launcher.hpp"
#include "remote/scripting/lua_coroutine.hpp"
#include "remote/scripting/lua_runtime.hpp"
#include "remote/scripting/script_attributes.hpp"
#include "ui/screens/screen_manager.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quor
{
namespace
{

/// What every script's function "sequence" is called with.
constexpr int ScriptSequenceArgument = 8;

} // namespace

void AutomationManager::SequenceInfo::Describe(Type<SequenceInfo>& type)
{
    type.Field("Id", &SequenceInfo::Id);
}

void AutomationManager::EngineProxy::Log(const Value& x) const
{
    Vessa::Log::Message("[script] " + x.ToString());
}

void AutomationManager::EngineProxy::Describe(Type<EngineProxy>& type)
{
    type.Attribute(ExposedToScripts{}).Method("Log", &EngineProxy::Log);
}

bool AutomationManager::UIProxy::IsScreenActive(const std::optional<std::string>& screenName) const
{
    const Ref<CoreBaseScreen>& active = screenManager->ActiveScreen;
    return active ? screenName == active->Name() : !screenName;
}

void AutomationManager::UIProxy::Describe(Type<UIProxy>& type)
{
    type.Attribute(ExposedToScripts{}).Method("IsScreenActive", &UIProxy::IsScreenActive);
}

void AutomationManager::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    SetConfig({"automation-manager", Color::Green()});
    AutomationSequences.LoadFromAssembly(false);

    std::vector<std::string> ids;
    for (const auto& prototype : AutomationSequences.Instantiables())
        ids.push_back(prototype->Id());
    Vessa::Log::Message(Utils::StringUtils::Tag(fmt::format("Registered {} automation sequences", ids.size()), *this));

    const auto start = [manager = Ref(this)](const std::string& id)
    {
        if (manager)
            manager->Start(id);
    };
    launcher = std::make_shared<SequenceLauncher>(std::move(ids), GetWorld().GetShared<SharedServices>(), start);
    GetWorld().Get<SequenceLauncher::Slot>().Set(launcher);
}

void AutomationManager::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    RegisterCommand(
        "core.sequences.definitions", [this] { return GetAllSequenceDefinitions(); }, "core",
        "Retrieves the list of all registered automation sequences");

    // Runs change on the main thread without a lock, so that is where they are copied into their JSON.
    constexpr bool OnMainThread = true;
    RegisterCommand(
        "core.sequences.active", [this] { return Value(GetActiveSequence()).ToJson(); }, "core",
        "Retrieves the running automation sequence", OnMainThread);
    RegisterCommand(
        "core.sequences.runs", [this] { return Value(GetAllSequenceRuns()).ToJson(); }, "core",
        "Retrieves the running automation sequence", OnMainThread);
}

void AutomationManager::OnTeardown()
{
    GetWorld().Get<SequenceLauncher::Slot>().Withdraw(launcher);
    CoreBaseBehaviour::OnTeardown();
}

bool AutomationManager::IsSequenceRegistered(std::string_view id) const
{
    return Launcher().IsSequenceRegistered(id);
}

std::vector<AutomationManager::SequenceInfo> AutomationManager::GetAllSequenceDefinitions() const
{
    std::vector<SequenceInfo> definitions;
    for (const std::string& id : Launcher().Ids())
        definitions.push_back({id});
    return definitions;
}

bool AutomationManager::ExecuteSequence(std::string id, const std::vector<Value>& /*parameters*/)
{
    return Launcher().ExecuteSequence(std::move(id));
}

bool AutomationManager::ExecuteScriptSequence(std::string code, const std::vector<Value>& /*parameters*/)
{
    CoreEngine::RunOnMainThread(
        [manager = Ref(this), code = std::move(code)]
        {
            if (manager)
                manager->StartRoutine(manager->RunScriptSequence(code));
        });
    return true;
}

void AutomationManager::Describe(Type<AutomationManager>& type)
{
    type.Base<CoreBaseBehaviour>().Implements<IAutomationManager>().Field(
        "screenManager", &AutomationManager::screenManager, InjectAttribute{}, NonPublic{});
}

const SequenceLauncher& AutomationManager::Launcher() const
{
    if (!launcher)
        throw InvalidOperationException("The automation manager has not been created yet");
    return *launcher;
}

void AutomationManager::Start(const std::string& id)
{
    const std::shared_ptr<AutomationSequence> sequence = AutomationSequences.Instantiate(id);
    if (!sequence)
        return;
    if (const auto running = std::exchange(ActiveSequence, nullptr))
        running->TerminateSequence();

    ActiveSequence = sequence;
    ExecutedSequences.push_back(sequence);
    sequence->Name = id;
    sequence->Key = Guid::NewGuid().ToString();
    sequence->Configure();

    // Before the start, since a body may end in its first step.
    sequence->OnCompleted = [manager = Ref(this), ended = sequence.get()]
    {
        if (manager && manager->ActiveSequence.get() == ended)
            manager->ActiveSequence = nullptr;
    };
    sequence->ExecuteSequence();
}

Routine AutomationManager::RunScriptSequence(std::string code)
{
    GetWorld().Get<LuaRuntime>().RegisterExposedClasses(GetWorld().Types());
    const auto script = std::make_shared<LuaScript>(GetWorld());
    script->SetGlobal("engine", std::make_shared<EngineProxy>());
    script->SetGlobal("ui", std::make_shared<UIProxy>(screenManager));
    script->Run(code);

    LuaCoroutine call(script, "sequence", {Value(ScriptSequenceArgument)});
    while (call.Resume() == ScriptProgress::AutoYielded)
        co_await NextFrame();
}

} // namespace Quor
