/*
 * Fills a CommandTable and gives it the face of a component: running, triggers and listing are
 * passed on to the table. OnCreate publishes the table in SharedServices and enters the command
 * classes, OnBegin adds the command that lists them all, and OnTeardown withdraws and empties the
 * table. Generic commands, which carry a delegate instead of a class of their own, can be
 * registered at any time in between.
 */
#include "kernel/commands/command_manager.hpp"

#include "engine/engine.hpp"
#include "foundation/text/string_utils.hpp"
#include "kernel/commands/commands_decorator.hpp"
#include "kernel/facade/shared_services.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/core.h>

namespace Quor
{
namespace
{

constexpr const char* TagText = "command-manager";
constexpr Color TagColor = Color::Cyan();

/// A command that is not transient has one object, which all its callers share.
template <class MakeOne>
CommandTable::Entry NewEntry(bool isTransient, MakeOne makeOne)
{
    // For a transient command the prototype stays outside the pool: a cache size of 5 makes six
    // objects. For any other, the prototype itself is the pool's one member.
    CommandTable::Entry entry{.Prototype = makeOne()};
    if (!isTransient)
        entry.Pool = {entry.Prototype};
    else
    {
        const int size = BaseEngine::Instance()->Configuration()->Commands.DefaultCacheSize;
        for (int made = 0; made < size; ++made)
            entry.Pool.push_back(makeOne());
    }
    return entry;
}

} // namespace

void CommandManager::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    SetConfig({TagText, TagColor});
    // Table() creates the table if need be. RegisterCommandClasses uses the field directly and so
    // has to come after this.
    GetWorld().Get<SharedServices>().Commands.Set(Table());
    RegisterCommandClasses();
}

void CommandManager::RegisterCommandClasses()
{
    Commands.LoadFromAssembly(false);
    Log::Message(
        Utils::StringUtils::Tag(fmt::format("Registered {} commands", Commands.Instantiables().size()), *this));

    for (const auto& prototype : Commands.Instantiables())
    {
        const std::string id = prototype->Id();
        // The prototype tells whether the class is transient, and the objects of the entry are all
        // new ones made by id.
        auto entry = NewEntry(prototype->IsTransient, [&] { return Commands.Instantiate(id); });
        entry.IgnoresCase = true;
        // Two classes with one id are an error, unlike a generic command whose id is taken, which
        // is passed over.
        if (!table->Add(id, std::move(entry)))
            throw ArgumentException("Two command classes have the id '" + id + "'");
    }
}

void CommandManager::OnBegin()
{
    CoreBaseBehaviour::OnBegin();

    // Its caller holds the table, and so keeps it alive while the delegate runs.
    const auto listing = Make<GenericActionCommand>();
    listing->InternalId = "core.commands.list";
    listing->Category = "core";
    listing->Description = "Retrieves the list of all registered commands";
    // The table will own this command, so a shared pointer in the delegate would make the table
    // keep itself alive until it is cleared.
    listing->SetDelegate([commands = Table().get()] { return commands->GetAllCommands(); });
    // The table receives clones, so everything has to be set on the command before this call.
    RegisterGenericCommand(*listing);
    CommandsDecorator::Instance().DescribeCategory("core", "Core commands");
}

void CommandManager::OnTeardown()
{
    CoreBaseBehaviour::OnTeardown();
    // Nothing to undo if the table was never asked for.
    if (!table)
        return;
    // Withdrawn before it is emptied, so that nobody gets a cleared table from the services. Those
    // who already hold it find it without commands.
    GetWorld().Get<SharedServices>().Commands.Withdraw(table);
    table->Clear();
}

const std::shared_ptr<CommandTable>& CommandManager::Table() const
{
    // Made on first use, so that commands can be registered even before OnCreate has run.
    if (!table)
        table = std::make_shared<CommandTable>(GetWorld(), Utils::StringUtils::Tag("", TagText, TagColor));
    return table;
}

void CommandManager::RegisterGenericCommand(const GenericActionCommand& command)
{
    // The first registration stays, and repeating it does nothing.
    if (IsCommandRegistered(command.Id()))
        return;
    // The entry holds clones only, so the caller may change or drop its command afterwards.
    auto entry = NewEntry(command.IsTransient, [&] { return command.Clone(); });
    entry.Owner = command.Owner();
    Table()->Add(command.Id(), std::move(entry));
}

bool CommandManager::IsCommandRegistered(const std::string& commandId) const
{
    return Table()->IsCommandRegistered(commandId);
}

IPromise<Utils::Tuple<Value, Value>> CommandManager::ExecuteCommandWithContext(const Value& context,
                                                                               const std::string& commandId,
                                                                               const CommandParameters& parameters)
{
    return Table()->ExecuteCommandWithContext(context, commandId, parameters);
}

ImmediateExecution CommandManager::ExecuteCommandImmediately(const std::string& commandId,
                                                             const CommandParameters& parameters)
{
    return Table()->ExecuteCommandImmediately(commandId, parameters);
}

Value CommandManager::ExecuteCommandImmediately(ICommand* command, const CommandParameters& parameters)
{
    // Runs the given object itself, without the table, its pool or a check of RequiresMainThread.
    // A null command gives an empty Value.
    return command ? command->Execute(parameters) : Value();
}

IPromise<Value> CommandManager::ExecuteCommand(const std::string& commandId, const CommandParameters& parameters)
{
    return Table()->ExecuteCommand(commandId, parameters);
}

void CommandManager::ExecuteCommandDelayed(const std::string& commandId, float delay,
                                           const CommandParameters& parameters)
{
    // Everything is captured by value, as the caller's strings may be gone when the delay ends.
    // The id is looked up only then, so the command may be registered in the meantime, and its
    // result is dropped.
    Invoke(
        [this, commandId, delay, parameters]
        {
            Log::Message(fmt::format("Executing command {} with {} delay.", commandId, delay));
            ExecuteCommand(commandId, parameters);
        },
        delay);
}

void CommandManager::RegisterCommandTrigger(const std::string& guid)
{
    Table()->RegisterCommandTrigger(guid);
}

bool CommandManager::TryConsumeCommandTrigger(const std::string& guid)
{
    return Table()->TryConsumeCommandTrigger(guid);
}

// A copy, which later triggers do not change.
std::unordered_set<std::string> CommandManager::CommandTriggers() const
{
    return Table()->CommandTriggers();
}

OrderedMap<std::string, std::shared_ptr<const ICommand>> CommandManager::CommandsCache() const
{
    return Table()->CommandsCache();
}

std::vector<CommandGroup> CommandManager::GetAllCommands() const
{
    return Table()->GetAllCommands();
}

} // namespace Quor
