// A tool for edit time. It writes a Lua module for each bucket of commands, with a function for each command, and
// "core.lua" with the functions that those call.
#pragma once

#include "remote/scripting/command_buckets.hpp"

class LuaWrapperGenerator
{
public:
    static const std::string CORE_LUA_CONTENT;

    std::string OutputFolder = "Assets/Resources/Scripts/Generated/";

    /// A file that cannot be written is logged, and the others are written all the same.
    void Generate(const Quor::CommandBuckets& buckets) const;
};

namespace Quor
{

/// Wraps the commands that the registry holds now.
void GenerateLuaWrappers(const CommandManager& commands, const LuaWrapperGenerator& generator = {});

} // namespace Quor
