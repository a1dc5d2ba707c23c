#include "kernel/commands/generic_action_command.hpp"

#include "kernel/components/make.hpp"

namespace Quor
{

std::optional<std::size_t> GenericActionCommand::ArgumentCount() const
{
    return delegate ? std::optional(delegate->ArgumentCount) : std::nullopt;
}

Value GenericActionCommand::Execute(const CommandParameters& parameters)
{
    return delegate && parameters.size() >= delegate->ArgumentCount ? delegate->Call(parameters) : Value();
}

std::shared_ptr<GenericActionCommand> GenericActionCommand::Clone() const
{
    auto clone = Make<GenericActionCommand>();
    clone->InternalId = Id();
    clone->Description = Description;
    clone->Category = Category;
    clone->ReturnsPromisedObject = ReturnsPromisedObject;
    clone->RequiresMainThread = RequiresMainThread;
    clone->IsClass = IsClass;
    clone->delegate = delegate;
    clone->owner = owner;
    return clone;
}

} // namespace Quor
