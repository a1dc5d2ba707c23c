// A kernel with the types of scripting and automation, and a way to read what scripts have logged.
#pragma once

#include "remote/register_types.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "ui/register_types.hpp"

namespace Testing
{

class ScriptWorld : public KernelWorld
{
public:
    explicit ScriptWorld(const std::function<void(Vessa::TypeRegistry&)>& moreTypes = {})
        : KernelWorld({.Types = [&](Vessa::TypeRegistry& types)
                       {
                           Quor::RegisterUITypes(types);
                           Quor::RegisterRemoteTypes(types);
                           if (moreTypes)
                               moreTypes(types);
                       }})
    {
        RunFrames();
    }

    /// The lines of `engine.log`, without their prefix.
    std::vector<std::string> ScriptLines() const
    {
        constexpr std::string_view Prefix = "[script] ";
        std::vector<std::string> lines;
        for (const std::string& line : Logged(Vessa::LogType::Log))
        {
            if (line.starts_with(Prefix))
                lines.push_back(line.substr(Prefix.size()));
        }
        return lines;
    }
};

} // namespace Testing
