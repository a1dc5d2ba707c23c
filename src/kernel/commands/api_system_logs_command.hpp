// The command "api.system.logs", which answers two fixed lines; tools use it to try their connection.
#pragma once

#include "kernel/commands/command.hpp"

namespace Quor::API
{

class APISystemLogsCommand : public ICommand
{
public:
    Value Execute(const CommandParameters& parameters) override;

    static void Describe(Type<APISystemLogsCommand>& type);
};

} // namespace Quor::API
