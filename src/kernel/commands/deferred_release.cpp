#include "kernel/commands/deferred_release.hpp"

#include "engine/scene/world.hpp"

namespace Quor
{

std::shared_ptr<DeferredRelease> DeferredRelease::Of(World& world)
{
    auto instance = world.GetShared<DeferredRelease>();
    if (!std::exchange(instance->followsFrames, true))
        world.Phase(FramePhase::Commit).Add([&world] { world.Get<DeferredRelease>().ReleaseAll(); });
    return instance;
}

void DeferredRelease::Add(std::shared_ptr<const void> share)
{
    const std::lock_guard lock(mutex);
    shares.push_back(std::move(share));
}

void DeferredRelease::ReleaseAll()
{
    std::vector<std::shared_ptr<const void>> released; // Outlives the lock: a destructor may take long, or add more.
    const std::lock_guard lock(mutex);
    released.swap(shares);
}

} // namespace Quor
