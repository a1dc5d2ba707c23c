#include "kernel/commands/command_owner.hpp"

namespace Quor
{

CommandOwner::CommandOwner(const Component& owner) : component(owner)
{
    for (const auto& candidate : owner.GetObject().Components())
    {
        if (candidate.get() == &owner)
            memory = candidate;
    }
}

} // namespace Quor
