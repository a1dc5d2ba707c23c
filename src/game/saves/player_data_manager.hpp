// Saves the player's record and inventory, and replays the record on the player when that is created.
#pragma once

#include "data/elements/persistent.hpp"
#include "game/player/player_data.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Kits
{
class Inventory;
}

namespace Verdalis
{

class PlayerController;

class PlayerDataManager : public CoreBaseBehaviour, public Persistence::IPersistent<PlayerData>
{
public:
    void InitializePlayer(PlayerController& newPlayer);

    PlayerData StoreState() override;
    /// Reads the preferences store, whatever it is given. Values outside their ranges are brought into them.
    void LoadState(const PlayerData& state) override;
    void CallLoadState() { LoadState({}); }

    static void Describe(Type<PlayerDataManager>& type);

private:
    void Replay();

    Ref<PlayerController> player;
    /// Left empty, it is the scene's.
    Ref<Inventory> playerInventory;
    int healthAtFirstLevel = 0;
    /// The record is a saved one, and not the default.
    bool isContinued = false;
};

} // namespace Verdalis
