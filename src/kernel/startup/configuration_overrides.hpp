// The application's last word on the configuration, such as a port from the command line. It belongs to the world
// (`world.Get<ConfigurationOverrides>()`), and every start-up applies it after its own Configure.
#pragma once

#include "kernel/startup/framework_configuration.hpp"

#include <functional>

namespace Quor
{

class ConfigurationOverrides
{
public:
    using Change = std::function<void(FrameworkConfiguration&)>;

    /// Changes apply in the order added, from the next start-up on.
    void Add(Change change) { changes.push_back(std::move(change)); }

    void ApplyTo(FrameworkConfiguration& configuration) const
    {
        for (const Change& change : changes)
            change(configuration);
    }

private:
    std::vector<Change> changes;
};

} // namespace Quor
