#include "kits/tools/time_manager.hpp"

#include "engine/engine.hpp"

namespace Kits
{

TimeManager& TimeManager::Of(World& world)
{
    const Ref<TimeManager> existing = Instance(world);
    return existing ? *existing : *world.Scenes().CreateObject("TimeManager").AddComponent<TimeManager>();
}

void TimeManager::Freeze(const Object& holder)
{
    if (!IsFrozen())
        scaleBeforeFreeze = GetClock().TimeScale();
    holders.emplace_back(holder);
    GetWorld().GetClock().SetTimeScale(0);
}

void TimeManager::Release(const Object& holder)
{
    DropHolders(&holder);
}

void TimeManager::Unfreeze()
{
    holders.clear();
    GetWorld().GetClock().SetTimeScale(1);
}

void TimeManager::OnTick()
{
    DropHolders(nullptr);
}

void TimeManager::OnTeardown()
{
    Unfreeze();
}

void TimeManager::DropHolders(const Object* released)
{
    const auto isGone = [released](const Ref<const Object>& holder) { return !holder || holder.Get() == released; };
    if (std::erase_if(holders, isGone) > 0 && !IsFrozen())
        GetWorld().GetClock().SetTimeScale(scaleBeforeFreeze);
}

} // namespace Kits
