#include "kernel/commands/command_table.hpp"

#include "engine/core/guid.hpp"
#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "foundation/promises/settle_with.hpp"
#include "kernel/commands/commands_decorator.hpp"
#include "kernel/commands/deferred_release.hpp"
#include "kernel/facade/main_thread_queue.hpp"
#include "kernel/facade/shared_services.hpp"

#include <algorithm>

namespace Quor
{
namespace
{

std::optional<IPromise<Value>> PromiseIn(const Value& result)
{
    if (const auto* promise = result.GetIf<Promise<Value>>())
        return *promise;
    if (const auto* promise = result.GetIf<IPromise<Value>>())
        return *promise;
    return std::nullopt;
}

} // namespace

/// One caller's hold on a command object and on the memory of its owner. Whichever thread ends the lease, those two are
/// let go of on the main thread.
class CommandTable::Lease
{
public:
    Lease(std::shared_ptr<ICommand> command, bool isPooled, CommandOwner owner,
          std::shared_ptr<DeferredRelease> release)
        : command(std::move(command)),
          owner(std::move(owner)),
          ownerMemory(this->owner.Hold()),
          release(std::move(release)),
          isBusy(isPooled)
    {
        if (isBusy)
            this->command->isAlive = true;
    }

    ~Lease()
    {
        ReturnToPool();
        release->Add(std::move(command));
        release->Add(std::move(ownerMemory));
    }

    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    const ICommand& Command() const { return *command; }

    Value Execute(const CommandParameters& parameters)
    {
        try
        {
            if (owner.IsGone())
                throw InvalidOperationException("The owner of the command " + command->Id() + " has been destroyed");
            Value result = command->Execute(parameters);
            ReturnToPool();
            return result;
        }
        catch (...)
        {
            ReturnToPool();
            throw;
        }
    }

private:
    void ReturnToPool()
    {
        if (std::exchange(isBusy, false) && !command->isRetained)
            command->isAlive = false;
    }

    std::shared_ptr<ICommand> command;
    CommandOwner owner;
    std::shared_ptr<const void> ownerMemory;
    std::shared_ptr<DeferredRelease> release;
    bool isBusy;
};

void CommandInfo::Describe(Type<CommandInfo>& type)
{
    type.Field("Id", &CommandInfo::Id)
        .Field("Description", &CommandInfo::Description)
        .Field("Category", &CommandInfo::Category);
}

void CommandGroup::Describe(Type<CommandGroup>& type)
{
    type.Field("Category", &CommandGroup::Category)
        .Field("Description", &CommandGroup::Description)
        .Field("Commands", &CommandGroup::Commands);
}

CommandTable::CommandTable(World& world, std::string logPrefix)
    : logPrefix(std::move(logPrefix)),
      services(world.GetShared<SharedServices>()),
      decorator(world.GetShared<CommandsDecorator>()),
      deferredRelease(DeferredRelease::Of(world))
{
}

bool CommandTable::Add(const std::string& commandId, Entry entry)
{
    Entry abandoned; // Ends outside the lock, since a delegate's captures may do anything as they go.
    const std::lock_guard lock(mutex);
    if (Entry* earlier = entries.Find(commandId); earlier && earlier->Owner.IsGone())
    {
        abandoned = std::exchange(*earlier, std::move(entry));
        return true;
    }
    return !entries.Contains(commandId) && entries.TryAdd(commandId, std::move(entry));
}

void CommandTable::Clear()
{
    OrderedMap<std::string, Entry> abandoned;
    const std::lock_guard lock(mutex);
    std::swap(abandoned, entries);
}

const CommandTable::Entry* CommandTable::FindEntry(const std::string& commandId) const
{
    const Entry* entry = entries.Find(commandId);
    return entry && !entry->Owner.IsGone() ? entry : nullptr;
}

bool CommandTable::IsCommandRegistered(const std::string& commandId) const
{
    const std::lock_guard lock(mutex);
    return FindEntry(commandId) != nullptr;
}

bool CommandTable::RequiresMainThread(const std::string& commandId) const
{
    const std::lock_guard lock(mutex);
    const Entry* entry = FindEntry(commandId);
    return entry && entry->Prototype->RequiresMainThread;
}

std::shared_ptr<CommandTable::Lease> CommandTable::GetCommandFromCache(const std::string& commandId)
{
    const std::lock_guard lock(mutex);
    if (const Entry* entry = FindEntry(commandId))
    {
        const auto idle = std::ranges::find(entry->Pool, false, &ICommand::IsAlive);
        const bool isPooled = idle != entry->Pool.end();
        return std::make_shared<Lease>(isPooled ? *idle : entry->Prototype, isPooled, entry->Owner, deferredRelease);
    }
    for (const auto& [id, entry] : entries)
    {
        if (entry.IgnoresCase && EqualsIgnoreCase(id, commandId))
            return std::make_shared<Lease>(entry.Prototype, false, entry.Owner, deferredRelease);
    }
    return nullptr;
}

IPromise<Value> CommandTable::Dispatch(const std::string& commandId, const CommandParameters& parameters,
                                       bool awaitsPromise)
{
    const std::shared_ptr<Lease> lease = GetCommandFromCache(commandId);
    if (!lease)
    {
        const std::string message = "Command " + commandId + " not found";
        Log::Error(logPrefix + message);
        return Promise<Value>::Rejected(Exception(message));
    }

    const Promise<Value> promise;
    if (!lease->Command().RequiresMainThread)
    {
        PromiseHelpers::SettleWith(promise, [&] { return lease->Execute(parameters); });
        return promise;
    }

    const std::shared_ptr<MainThreadQueue> queue = services->Queue.Get();
    if (!queue)
        return Promise<Value>::Rejected(InvalidOperationException("No scene is running the command " + commandId));

    // Chained before the command is queued, so that the main thread is the one to follow the result.
    IPromise<Value> answer = promise;
    if (awaitsPromise && lease->Command().ReturnsPromisedObject)
    {
        answer = promise.Then(
            [trigger = TriggerLater(Guid::NewGuid().ToString())](const Value& result)
            {
                const IPromise<Value> promised = PromiseIn(result).value_or(Promise<Value>::Resolved(result));
                promised.Then([trigger](const Value&) { trigger(); });
                return promised;
            });
    }
    queue->RunOnMainThread([promise, lease, parameters]
                           { PromiseHelpers::SettleWith(promise, [&] { return lease->Execute(parameters); }); },
                           [promise](const std::exception_ptr& reason) { promise.Reject(reason); });
    return answer;
}

IPromise<Utils::Tuple<Value, Value>> CommandTable::ExecuteCommandWithContext(const Value& context,
                                                                             const std::string& commandId,
                                                                             const CommandParameters& parameters)
{
    return Dispatch(commandId, parameters, false)
        .Then([context](const Value& result) { return Utils::Tuple<Value, Value>(result, context); });
}

IPromise<Value> CommandTable::ExecuteCommand(const std::string& commandId, const CommandParameters& parameters)
{
    return Dispatch(commandId, parameters, true);
}

ImmediateExecution CommandTable::ExecuteCommandImmediately(const std::string& commandId,
                                                           const CommandParameters& parameters)
{
    const std::shared_ptr<Lease> lease = GetCommandFromCache(commandId);
    if (!lease)
        return {};

    ImmediateExecution execution{.TriggerId = Guid::NewGuid().ToString()};
    Log::Guard([&] { execution.Result = lease->Execute(parameters); });
    if (const auto promised = PromiseIn(execution.Result); promised && lease->Command().ReturnsPromisedObject)
        promised->Then([trigger = TriggerLater(*execution.TriggerId)](const Value&) { trigger(); });
    return execution;
}

std::function<void()> CommandTable::TriggerLater(std::string guid)
{
    return [table = weak_from_this(), guid = std::move(guid)]
    {
        if (const auto self = table.lock())
            self->RegisterCommandTrigger(guid);
    };
}

void CommandTable::RegisterCommandTrigger(const std::string& guid)
{
    const std::lock_guard lock(mutex);
    triggers.insert(guid);
}

bool CommandTable::TryConsumeCommandTrigger(const std::string& guid)
{
    const std::lock_guard lock(mutex);
    return triggers.erase(guid) > 0;
}

std::unordered_set<std::string> CommandTable::CommandTriggers() const
{
    const std::lock_guard lock(mutex);
    return triggers;
}

OrderedMap<std::string, std::shared_ptr<const ICommand>> CommandTable::CommandsCache() const
{
    OrderedMap<std::string, std::shared_ptr<const ICommand>> commands;
    const std::lock_guard lock(mutex);
    for (const auto& [id, entry] : entries)
    {
        if (!entry.Owner.IsGone())
            commands.Set(id, entry.Prototype);
    }
    return commands;
}

std::vector<CommandGroup> CommandTable::GetAllCommands() const
{
    OrderedMap<std::optional<std::string>, std::vector<CommandInfo>> byCategory;
    {
        const std::lock_guard lock(mutex);
        for (const auto& [id, entry] : entries)
        {
            const ICommand& command = *entry.Prototype;
            if (!entry.Pool.empty() && !entry.Owner.IsGone())
                byCategory[command.Category].push_back({id, command.Description, command.Category});
        }
    }

    std::vector<CommandGroup> groups;
    for (auto& [category, commands] : byCategory)
    {
        groups.push_back({.Category = category.value_or("uncategorized"),
                          .Description = decorator->GetCategoryDescription(category.value_or("")),
                          .Commands = std::move(commands)});
    }
    return groups;
}

} // namespace Quor
