#include "remote/scripting/command_buckets.hpp"

#include "engine/core/text.hpp"
#include "kernel/commands/command_manager.hpp"

namespace Quor
{

CommandBuckets BuildCommandBuckets(const CommandManager& commands)
{
    CommandBuckets buckets;
    for (const auto& [id, registered] : commands.CommandsCache())
    {
        auto command = std::dynamic_pointer_cast<const GenericActionCommand>(registered);
        if (!command)
            continue;
        if (const std::size_t dot = id.find('.'); dot == std::string::npos)
            buckets[std::string(DefaultBucket)].push_back({id, std::move(command)});
        else
            buckets[id.substr(0, dot)].push_back({ReplaceAll(id, id.substr(0, dot + 1), ""), std::move(command)});
    }
    return buckets;
}

} // namespace Quor
