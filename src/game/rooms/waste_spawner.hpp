// The place of one piece of litter, and the memory of whether it has been collected. The piece is its first child.
#pragma once

#include "game/rooms/room_data.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class WastePickup;

class WasteSpawner : public CoreBaseBehaviour
{
public:
    Ref<Verdalis::WastePickup> WastePickup;
    std::shared_ptr<WasteSpawnerData> WasteData = std::make_shared<WasteSpawnerData>();

    /// Shows the piece unless it has been collected.
    void InitializeWaste();
    void HideWaste();

    void OnCreate() override;

    static void Describe(Type<WasteSpawner>& type);
};

} // namespace Verdalis
