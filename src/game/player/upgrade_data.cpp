/*
 * Describes the record of an upgrade: its id and whether it has been collected.
 */
#include "game/player/upgrade_data.hpp"

#include "engine/engine.hpp"

namespace Verdalis
{

void UpgradeData::Describe(Type<UpgradeData>& type)
{
    type.Field("UpgradeId", &UpgradeData::UpgradeId).Field("Collected", &UpgradeData::Collected);
}

} // namespace Verdalis
