// The delegate commands of a registry, sorted by the first word of their ids: one bucket for each Lua module.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "foundation/quor.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Quor
{

class CommandManager;
class GenericActionCommand;

/// Holds the commands whose ids have no dot.
inline constexpr std::string_view DefaultBucket = "default";

struct BucketEntry
{
    /// Within the bucket: "flow.screen.show" for "ui.flow.screen.show".
    std::string Name;
    std::shared_ptr<const GenericActionCommand> Command;
};

using CommandBuckets = OrderedMap<std::string, std::vector<BucketEntry>>;

/// Buckets and entries are in the order of registration.
CommandBuckets BuildCommandBuckets(const CommandManager& commands);

} // namespace Quor
