/*
 * Keeps an upgrade hidden and inactive until the chest is opened, then lets it grow and rise.
 * Interact and SetCollectedState both go through Open; the second skips the animation for a chest
 * restored from a save.
 */
#include "game/player/chest.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "game/player/base_upgrade.hpp"
#include "game/rooms/prompts.hpp"
#include "game/saves/chest_data_manager.hpp"
#include "game/startup/constants.hpp"
#include "kits/tools/path_movement.hpp"

namespace Verdalis
{

void ChestData::Describe(Type<ChestData>& type)
{
    type.Field("ChestID", &ChestData::ChestID).Field("Opened", &ChestData::Opened);
}

void Chest::OnCreate()
{
    BaseInteractable::OnCreate();
    containedItemCollider = containedUpgrade->GetComponent<BoxCollider2D>();
    itemMovementAnimatinon = containedUpgrade->GetComponent<PathMovement>();
    // Needs the two components looked up just above. Until the chest is open the upgrade can
    // neither be touched nor move.
    SetUpgradeFree(false);
    // Must be read before the scale is set to zero, as Open grows the upgrade back to this size.
    upgradeScale = containedUpgrade->GetTransform().LocalScale();
    containedUpgrade->GetTransform().SetLocalScale({});
    chestDataManager->TrackChest(*this);
}

void Chest::OnContactEnter(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER) && !ChestData.Opened)
        Prompts::Show(*promptImage);
}

void Chest::OnContactExit(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER) && !ChestData.Opened)
        Prompts::Hide(*promptImage);
}

void Chest::Interact()
{
    if (ChestData.Opened)
        return;
    Opening.Play(*this);
    Open();
    // Has to be hidden here: Opened is now true, so OnContactExit no longer does it.
    Prompts::Hide(*promptImage);
}

void Chest::SetCollectedState()
{
    Open();
    // Ends the tweens that Open has just started, so a restored chest does not play its opening
    // again.
    Tweens::Complete(containedUpgrade->GetTransform());
    if (containedUpgrade->UpgradeData.Collected)
        containedUpgrade->DestroySelf();
}

void Chest::Open()
{
    ChestData.Opened = true;
    spriteRenderer->Sprite = openSprite;
    Transform& upgrade = containedUpgrade->GetTransform();
    Tweens::Scale(upgrade, upgradeScale, ANIMATION_TIME);
    // The upgrade rises by 3 units in half a second, from a height of 2 to 5, say. Only then can
    // it be picked up, and its own path movement does not disturb the rise.
    Tweens::MoveBy(upgrade, MOVE_BY, ANIMATION_TIME).OnComplete(*this, [this] { SetUpgradeFree(true); });
}

void Chest::SetUpgradeFree(bool free)
{
    containedItemCollider->SetEnabled(free);
    itemMovementAnimatinon->SetEnabled(free);
}

void Chest::Describe(Type<Chest>& type)
{
    type.Base<BaseInteractable>()
        .Field("ChestData", &Chest::ChestData)
        .Field("Opening", &Chest::Opening)
        .Field("chestDataManager", &Chest::chestDataManager, InjectAttribute{}, NonPublic{})
        .Field("containedUpgrade", &Chest::containedUpgrade, NonPublic{})
        .Field("openSprite", &Chest::openSprite, NonPublic{})
        .Field("spriteRenderer", &Chest::spriteRenderer, NonPublic{})
        .Field("promptImage", &Chest::promptImage, NonPublic{});
}

} // namespace Verdalis
