/*
 * Gives the player an upgrade on touch. The contact leads to PickUp, which marks the record,
 * announces the find, applies the effect of the subclass and deactivates the object.
 */
#include "game/player/base_upgrade.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/hud/find_notice.hpp"
#include "game/player/upgrade_manager.hpp"
#include "game/saves/upgrade_data_manager.hpp"
#include "game/startup/constants.hpp"
#include "kits/inventory/inventory_item.hpp"

namespace Verdalis
{

void BaseUpgrade::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    // Uses the injected manager, which must therefore be set before OnCreate runs.
    dataManager->TrackUpgrade(*this);
}

void BaseUpgrade::OnContactEnter(Collider2D& other)
{
    if (other.CompareTag(Constants::Tags::PLAYER))
        PickUp();
}

void BaseUpgrade::PickUp()
{
    UpgradeData.Collected = true;
    PickedUp.Play(*this);
    // The card is looked for only if there is a Notice. Without either, the upgrade is still
    // picked up, just without an announcement.
    if (const auto card = Notice ? GetWorld().Scenes().FindComponent<FindNotice>() : nullptr)
        card->Show(*Notice);
    ExecuteItemEffect();
    DestroySelf();
}

void BaseUpgrade::Describe(Type<BaseUpgrade>& type)
{
    type.Base<CoreBaseBehaviour>()
        .Field("dataManager", &BaseUpgrade::dataManager, InjectAttribute{}, NonPublic{})
        .Field("UpgradeManager", &BaseUpgrade::UpgradeManager, InjectAttribute{}, NonPublic{})
        .Field("UpgradeData", &BaseUpgrade::UpgradeData)
        .Field("PickedUp", &BaseUpgrade::PickedUp)
        .Field("Notice", &BaseUpgrade::Notice);
}

} // namespace Verdalis
