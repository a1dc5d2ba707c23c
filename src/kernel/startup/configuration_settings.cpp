#include "kernel/startup/configuration_settings.hpp"

#include "engine/types/type.hpp"

namespace Quor::Settings
{

void IConfigurationSettings::Describe(Type<IConfigurationSettings>& type)
{
    type.Field("AlwaysFlush", &IConfigurationSettings::AlwaysFlush)
        .Field("FlushOnDestroy", &IConfigurationSettings::FlushOnDestroy);
}

void JsonConfigurationSettings::Describe(Type<JsonConfigurationSettings>& type)
{
    type.Base<IConfigurationSettings>()
        .Field("DataPath", &JsonConfigurationSettings::DataPath)
        .Field("MockData", &JsonConfigurationSettings::MockData);
}

} // namespace Quor::Settings
