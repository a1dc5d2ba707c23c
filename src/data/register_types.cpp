#include "data/register_types.hpp"

#include "data/assets/resources_provider.hpp"
#include "data/assets/rest_provider.hpp"
#include "data/assets/serialization_provider.hpp"
#include "data/settings/json_settings_provider.hpp"
#include "data/settings/player_prefs_settings_provider.hpp"
#include "data/settings/settings_manager.hpp"
#include "engine/types/type_registry.hpp"

namespace Quor
{

void RegisterDataTypes(TypeRegistry& types)
{
    types.Add<Settings::SettingsManager, Settings::Providers::JsonSettingsProvider,
              Settings::Providers::PlayerPrefsSettingsProvider>();

    types.Add<ResourcesProvider, RestProvider, SerializationProvider>();
}

} // namespace Quor
