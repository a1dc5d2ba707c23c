// The object that a host gives its scripts as the global `engine`. It runs commands of the live registry at once,
// whatever thread they ask for, and throws NullReferenceException when there is no registry.
#pragma once

#include "kernel/commands/command.hpp"

namespace Quor
{

class CoreEngineProxy
{
public:
    void Log(const Value& message) const;

    /// The trigger id of this execution; none when there is no such command.
    Value ExecuteCommand(const std::string& name, const CommandParameters& parameters) const;

    bool HasCommand(const std::string& name) const;

    /// True once, after the command of that execution has kept its promise.
    bool TryConsumeTrigger(const std::string& guid) const;

    static void Describe(Type<CoreEngineProxy>& type);
};

} // namespace Quor
