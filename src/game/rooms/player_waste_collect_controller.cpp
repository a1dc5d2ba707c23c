#include "game/rooms/player_waste_collect_controller.hpp"

#include "engine/engine.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "game/rooms/drone_controller.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/topics.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/input/input_manager.hpp"

#include <algorithm>

namespace Verdalis
{

void PlayerWasteCollectController::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    if (!unlockedCollectUpgrade)
        Hide(drone);
    UnlockWasteCollection(WasteType::PET);
}

void PlayerWasteCollectController::OnTick()
{
    CoreBaseBehaviour::OnTick();
    CollectWasteDown();
}

void PlayerWasteCollectController::OnContactEnter(Collider2D& other)
{
    if (!other.CompareTag(Constants::Tags::WASTE))
        return;
    // A piece that is on its way may pass out of reach and into it again.
    const Ref<WastePickup> pickup = other.GetComponent<WastePickup>();
    if (pickup && !pickup->IsBeingCollected() && std::ranges::count(wasteInRange, pickup) == 0)
        wasteInRange.push_back(pickup);
}

void PlayerWasteCollectController::OnContactExit(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::WASTE))
        std::erase(wasteInRange, other.GetComponent<WastePickup>());
}

void PlayerWasteCollectController::UnlockWasteCollection(WasteType kind)
{
    Log::Message("Upgraded Waste Collection to Level " + std::string(NameOf(kind)));
    unlockedWasteTypes.insert(kind);
    Publish(Topics::HUD::UNLOCKED_CONTAINER, kind);
    Publish(Topics::HUD::UPDATE_HUD);
}

void PlayerWasteCollectController::UnlockCollectUpgrade()
{
    unlockedCollectUpgrade = true;
    Display(drone);
    for (const Ref<BoxCollider2D>& box : GetObject().GetComponents<BoxCollider2D>())
    {
        if (box->IsTrigger && reachWithDrone)
            box->Size = *reachWithDrone;
    }
}

void PlayerWasteCollectController::CollectWasteDown()
{
    if (wasteInRange.empty() || !InputManager::Instance(GetWorld())->InteractButton().WentDown())
        return;
    if (const Ref<Character> character = GetComponent<Character>(); character && character->IsDead())
        return;
    if (unlockedCollectUpgrade)
        CollectAll();
    else
        CollectFirst();
}

void PlayerWasteCollectController::CollectFirst()
{
    WastePickup& pickup = *wasteInRange.front();
    if (!IsWasteTypeUnlocked(pickup.WasteType))
    {
        Denied.Play(*this);
        Publish(Topics::HUD::NOT_UNLOCKED, pickup.WasteType);
        return;
    }
    wasteInRange.erase(wasteInRange.begin());
    Collect(pickup, pickup.GetTransform().Position() + COLLECT_MOVE_OFFSET);
    Publish(Topics::HUD::UPDATE_HUD);
}

void PlayerWasteCollectController::CollectAll()
{
    drone->PlayCollectAnimation(COLLECT_TIME);
    std::vector<WasteType> lockedKinds;
    for (const Ref<WastePickup>& pickup : std::exchange(wasteInRange, {}))
    {
        if (IsWasteTypeUnlocked(pickup->WasteType))
            Collect(*pickup, drone->GetTransform().Position());
        else if (std::ranges::count(lockedKinds, pickup->WasteType) == 0)
            lockedKinds.push_back(pickup->WasteType);
    }

    Publish(Topics::HUD::UPDATE_HUD);
    if (!lockedKinds.empty())
        Denied.Play(*this);
    for (const WasteType kind : lockedKinds)
        Publish(Topics::HUD::NOT_UNLOCKED, kind);
}

void PlayerWasteCollectController::Collect(WastePickup& pickup, Vector3 destination)
{
    Collected.Play(pickup);
    pickup.FlyAndPick(destination, COLLECT_SCALEBY_VALUE, COLLECT_TIME);
}

void PlayerWasteCollectController::Describe(Type<PlayerWasteCollectController>& type)
{
    using Self = PlayerWasteCollectController;
    type.Base<CoreBaseBehaviour>()
        .Field("Collected", &Self::Collected)
        .Field("Denied", &Self::Denied)
        .Field("drone", &Self::drone, NonPublic{})
        .Field("reachWithDrone", &Self::reachWithDrone, NonPublic{});
}

} // namespace Verdalis
