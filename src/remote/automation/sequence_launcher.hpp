// The part of an AutomationManager that other threads may hold: it knows the ids of the sequences, and queues their
// starts. It never changes, and stays usable when the manager has ended with its scene.
#pragma once

#include "foundation/quor.hpp"
#include "kernel/facade/shared_services.hpp"

#include <functional>
#include <string>

namespace Quor
{

class SequenceLauncher
{
public:
    /// `world.GetShared<SequenceLauncher::Slot>()` leads to the running scene's launcher, if there is one.
    using Slot = SharedSlot<const SequenceLauncher>;
    using Starter = std::function<void(const std::string& id)>;

    /// The starter is only ever called on the main thread.
    SequenceLauncher(std::vector<std::string> ids, std::shared_ptr<SharedServices> services, Starter start);

    const std::vector<std::string>& Ids() const { return ids; }

    /// Case counts.
    bool IsSequenceRegistered(std::string_view id) const;

    /// True once the start is queued. Throws InvalidOperationException when no scene is running.
    bool ExecuteSequence(std::string id) const;

private:
    std::vector<std::string> ids;
    std::shared_ptr<SharedServices> services;
    Starter start;
};

} // namespace Quor
