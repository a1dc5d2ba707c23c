/*
 * Ignores its parameters and touches no shared state, so the answer is the same on every call and
 * every thread.
 */
#include "kernel/commands/api_system_logs_command.hpp"

#include "engine/types/type.hpp"

namespace Quor::API
{

Value APISystemLogsCommand::Execute(const CommandParameters& /*parameters*/)
{
    return std::vector<std::string>{"First log", "Second log"};
}

void APISystemLogsCommand::Describe(Type<APISystemLogsCommand>& type)
{
    type.Base<ICommand>().Attribute(IdAttribute{"api.system.logs"});
}

} // namespace Quor::API
