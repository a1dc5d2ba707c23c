// The litter of one room: every spawner below its object.
#pragma once

#include "game/rooms/room_data.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class WasteSpawner;

class WasteContainer : public CoreBaseBehaviour
{
public:
    std::vector<Ref<WasteSpawner>> WasteSpawners;

    /// The pieces not yet collected.
    int GetWasteCount() const;

    /// Gives each spawner the first record with its id. One that has none there keeps its own.
    void InitializeWaste(const std::vector<std::shared_ptr<WasteSpawnerData>>& records);
    void EnableWaste();
    void DisableWaste();

    void OnCreate() override;
};

} // namespace Verdalis
