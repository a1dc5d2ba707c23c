/*
 * Holds the defaults that commands inherit.
 */
#include "kernel/commands/command.hpp"

#include "engine/types/type.hpp"

namespace Quor
{

// Pure in the class, yet every subclass's destructor calls it, so it needs a body.
ICommand::~ICommand() = default;

Value ICommand::Execute(const CommandParameters& /*parameters*/)
{
    return {};
}

void ICommand::Release()
{
    isRetained = false;
    isAlive = false;
}

void ICommand::Describe(Type<ICommand>& type)
{
    type.Base<CoreBaseInstantiable>();
}

} // namespace Quor
