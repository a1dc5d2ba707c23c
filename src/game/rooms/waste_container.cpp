#include "game/rooms/waste_container.hpp"

#include "engine/engine.hpp"
#include "game/rooms/waste_spawner.hpp"

#include <algorithm>

namespace Verdalis
{

void WasteContainer::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    WasteSpawners = GetComponentsInChildren<WasteSpawner>();
}

int WasteContainer::GetWasteCount() const
{
    const auto isLeft = [](const Ref<WasteSpawner>& spawner) { return !spawner->WasteData->Picked; };
    return static_cast<int>(std::ranges::count_if(WasteSpawners, isLeft));
}

void WasteContainer::InitializeWaste(const std::vector<std::shared_ptr<WasteSpawnerData>>& records)
{
    for (const Ref<WasteSpawner>& spawner : WasteSpawners)
    {
        const auto record = std::ranges::find(records, spawner->WasteData->WasteID, &WasteSpawnerData::WasteID);
        if (record == records.end())
            continue;
        spawner->WasteData = *record;
        spawner->InitializeWaste();
    }
}

void WasteContainer::EnableWaste()
{
    for (const Ref<WasteSpawner>& spawner : WasteSpawners)
        spawner->InitializeWaste();
}

void WasteContainer::DisableWaste()
{
    for (const Ref<WasteSpawner>& spawner : WasteSpawners)
        spawner->HideWaste();
}

} // namespace Verdalis
