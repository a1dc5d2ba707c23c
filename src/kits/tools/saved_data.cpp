/*
 * Clears the preferences store of the entries whose key starts with KeyPrefix and leaves the rest
 * of it as it was.
 */
#include "kits/tools/saved_data.hpp"

#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"

namespace Kits::SavedData
{

void DeleteAll(World& world)
{
    Preferences& preferences = world.Get<Preferences>();
    for (const std::string& key : preferences.Keys())
    {
        if (key.starts_with(KeyPrefix))
            preferences.DeleteKey(key);
    }
}

} // namespace Kits::SavedData
