// The registry of commands: the command classes, found when it is created, and the delegates that components register.
// It belongs to the main thread; other threads hold its Table(), or find it through SharedServices.
#pragma once

#include "kernel/commands/command_table.hpp"
#include "kernel/commands/generic_action_command.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/injection/instantiation_container.hpp"

namespace Quor
{

class CommandManager : public CoreBaseBehaviour
{
public:
    using CommandInfo = Quor::CommandInfo;

    /// Made at first need, since a manager that the scene holds may be asked before its own creation hook has run.
    const std::shared_ptr<CommandTable>& Table() const;

    /// Stores clones of it. The first registration of an id stays.
    void RegisterGenericCommand(const GenericActionCommand& command);

    // The table's operations.
    bool IsCommandRegistered(const std::string& commandId) const;
    IPromise<Utils::Tuple<Value, Value>> ExecuteCommandWithContext(const Value& context, const std::string& commandId,
                                                                   const CommandParameters& parameters = {});
    ImmediateExecution ExecuteCommandImmediately(const std::string& commandId,
                                                 const CommandParameters& parameters = {});
    IPromise<Value> ExecuteCommand(const std::string& commandId, const CommandParameters& parameters = {});
    void RegisterCommandTrigger(const std::string& guid);
    bool TryConsumeCommandTrigger(const std::string& guid);
    std::unordered_set<std::string> CommandTriggers() const;
    OrderedMap<std::string, std::shared_ptr<const ICommand>> CommandsCache() const;
    std::vector<CommandGroup> GetAllCommands() const;

    static Value ExecuteCommandImmediately(ICommand* command, const CommandParameters& parameters = {});

    /// After that many seconds of game time.
    void ExecuteCommandDelayed(const std::string& commandId, float delay, const CommandParameters& parameters = {});

    void OnCreate() override;
    void OnBegin() override;
    void OnTeardown() override;

protected:
    /// The prototypes of the command classes.
    InstantiationContainer<ICommand> Commands;

private:
    void RegisterCommandClasses();

    mutable std::shared_ptr<CommandTable> table;
};

} // namespace Quor
