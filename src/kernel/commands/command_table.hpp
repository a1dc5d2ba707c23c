// The registered commands and the ways to run them, for any thread. A request or a script holds the table by shared
// pointer while the CommandManager that fronts it may end with its scene. No lock is held while a command runs.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "foundation/collections/tuple.hpp"
#include "foundation/promises/promise.hpp"
#include "kernel/commands/command.hpp"
#include "kernel/commands/command_owner.hpp"

#include <mutex>
#include <unordered_set>

namespace Quor
{

class CommandsDecorator;
class DeferredRelease;
struct SharedServices;

struct CommandInfo
{
    std::string Id;
    std::optional<std::string> Description;
    std::optional<std::string> Category;

    static void Describe(Type<CommandInfo>& type);
};

/// One category in the listing of all commands.
struct CommandGroup
{
    std::string Category;
    std::string Description;
    std::vector<CommandInfo> Commands;

    static void Describe(Type<CommandGroup>& type);
};

struct ImmediateExecution
{
    /// New for each execution; none when there is no such command.
    std::optional<std::string> TriggerId;
    Value Result;
};

class CommandTable : public std::enable_shared_from_this<CommandTable>
{
public:
    struct Entry
    {
        /// Interchangeable objects, so that several callers can run the command at once.
        std::vector<std::shared_ptr<ICommand>> Pool;
        /// Serves every caller that finds no idle object in the pool.
        std::shared_ptr<ICommand> Prototype;
        /// A command class also answers to its id written in another case.
        bool IgnoresCase = false;
        CommandOwner Owner;
    };

    CommandTable(World& world, std::string logPrefix);

    /// Main thread only. The first registration of an id stays for as long as its owner lives. Tells whether it added.
    bool Add(const std::string& commandId, Entry entry);

    /// Main thread only. Forgets every command; calls that are running finish.
    void Clear();

    bool IsCommandRegistered(const std::string& commandId) const;

    /// False for a command that is not registered.
    bool RequiresMainThread(const std::string& commandId) const;

    /// Resolves with the result and the context. A promised result is handed over as the promise, not awaited. Like
    /// ExecuteCommand, it is rejected when the scene ends before a queued command has run.
    IPromise<Utils::Tuple<Value, Value>> ExecuteCommandWithContext(const Value& context, const std::string& commandId,
                                                                   const CommandParameters& parameters = {});

    /// On the caller's thread, whatever the command asks for. An exception is logged, and the result is then none.
    ImmediateExecution ExecuteCommandImmediately(const std::string& commandId,
                                                 const CommandParameters& parameters = {});

    /// A promised result is awaited when the command runs on the main thread.
    IPromise<Value> ExecuteCommand(const std::string& commandId, const CommandParameters& parameters = {});

    /// The trigger of a promised command is registered when its promise resolves, and can be consumed once.
    void RegisterCommandTrigger(const std::string& guid);
    bool TryConsumeCommandTrigger(const std::string& guid);
    std::unordered_set<std::string> CommandTriggers() const;

    /// One object of each command by id, in the order of registration. Main thread only.
    OrderedMap<std::string, std::shared_ptr<const ICommand>> CommandsCache() const;

    std::vector<CommandGroup> GetAllCommands() const;

private:
    class Lease;

    std::shared_ptr<Lease> GetCommandFromCache(const std::string& commandId);
    const Entry* FindEntry(const std::string& commandId) const;
    IPromise<Value> Dispatch(const std::string& commandId, const CommandParameters& parameters, bool awaitsPromise);
    std::function<void()> TriggerLater(std::string guid);

    const std::string logPrefix;
    const std::shared_ptr<SharedServices> services;
    const std::shared_ptr<CommandsDecorator> decorator;
    const std::shared_ptr<DeferredRelease> deferredRelease;

    mutable std::mutex mutex;
    OrderedMap<std::string, Entry> entries;
    std::unordered_set<std::string> triggers;
};

} // namespace Quor
