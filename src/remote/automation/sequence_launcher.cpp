#include "remote/automation/sequence_launcher.hpp"

#include "engine/core/exceptions.hpp"
#include "kernel/facade/main_thread_queue.hpp"

#include <algorithm>

namespace Quor
{

SequenceLauncher::SequenceLauncher(std::vector<std::string> ids, std::shared_ptr<SharedServices> services,
                                   Starter start)
    : ids(std::move(ids)), services(std::move(services)), start(std::move(start))
{
}

bool SequenceLauncher::IsSequenceRegistered(std::string_view id) const
{
    return std::ranges::find(ids, id) != ids.end();
}

bool SequenceLauncher::ExecuteSequence(std::string id) const
{
    const std::shared_ptr<MainThreadQueue> queue = services->Queue.Get();
    if (!queue)
        throw InvalidOperationException("No scene is there to run the sequence");
    queue->RunOnMainThread([start = start, id = std::move(id)] { start(id); });
    return true;
}

} // namespace Quor
