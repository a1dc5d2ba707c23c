// On the player: collects the litter in reach when the interact button goes down. That is one piece for each press, or
// with the drone all of them, and only of the kinds whose container has been found.
#pragma once

#include "game/rooms/waste_type.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kits/tools/feedback.hpp"

#include <set>

namespace Verdalis
{

class DroneController;
class WastePickup;

class PlayerWasteCollectController : public CoreBaseBehaviour
{
public:
    /// In seconds.
    static constexpr float COLLECT_TIME = 0.5f;
    static constexpr Vector3 COLLECT_MOVE_OFFSET{0, 1, 0};
    static constexpr Vector3 COLLECT_SCALEBY_VALUE{-0.5f, -0.5f, -0.5f};

    /// Played at each piece that is lifted, and at the player when one is of a locked kind.
    Feedback Collected;
    Feedback Denied;

    void UnlockWasteCollection(WasteType kind);
    bool IsWasteTypeUnlocked(WasteType kind) const { return unlockedWasteTypes.contains(kind); }
    void UnlockCollectUpgrade();

    void CollectWasteDown();

    void OnBegin() override;
    void OnTick() override;
    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

    static void Describe(Type<PlayerWasteCollectController>& type);

private:
    void CollectFirst();
    void CollectAll();
    void Collect(WastePickup& pickup, Vector3 destination);

    std::set<WasteType> unlockedWasteTypes;
    /// In the order in which they came into reach.
    std::vector<Ref<WastePickup>> wasteInRange;
    bool unlockedCollectUpgrade = false;
    Ref<DroneController> drone;
    /// The size to which the drone widens the trigger on this object, which finds the litter.
    std::optional<Vector2> reachWithDrone;
};

} // namespace Verdalis
