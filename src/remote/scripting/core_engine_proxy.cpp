#include "remote/scripting/core_engine_proxy.hpp"

#include "engine/engine.hpp"
#include "kernel/commands/command_manager.hpp"
#include "kernel/startup/core_engine.hpp"
#include "remote/scripting/script_attributes.hpp"

namespace Quor
{
namespace
{

/// Held by the caller, since a command may destroy the registry that runs it.
std::shared_ptr<CommandTable> LiveCommands()
{
    const Ref<CoreEngine> engine = CoreEngine::Instance();
    if (!engine || !engine->CommandManager)
        throw NullReferenceException("There is no engine object with a command registry");
    return engine->CommandManager->Table();
}

} // namespace

void CoreEngineProxy::Log(const Value& message) const
{
    Vessa::Log::Message("[script] " + message.ToString());
}

Value CoreEngineProxy::ExecuteCommand(const std::string& name, const CommandParameters& parameters) const
{
    const ImmediateExecution execution = LiveCommands()->ExecuteCommandImmediately(name, parameters);
    return execution.TriggerId ? Value(*execution.TriggerId) : execution.Result;
}

bool CoreEngineProxy::HasCommand(const std::string& name) const
{
    return LiveCommands()->IsCommandRegistered(name);
}

bool CoreEngineProxy::TryConsumeTrigger(const std::string& guid) const
{
    return LiveCommands()->TryConsumeCommandTrigger(guid);
}

void CoreEngineProxy::Describe(Type<CoreEngineProxy>& type)
{
    type.Attribute(ExposedToScripts{})
        .Method("Log", &CoreEngineProxy::Log)
        .Method("ExecuteCommand", &CoreEngineProxy::ExecuteCommand, RestArguments{})
        .Method("HasCommand", &CoreEngineProxy::HasCommand)
        .Method("TryConsumeTrigger", &CoreEngineProxy::TryConsumeTrigger);
}

} // namespace Quor
