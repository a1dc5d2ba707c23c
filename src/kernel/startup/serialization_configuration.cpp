/*
 * Lists the data sources and the configuration's fields by name for the type system.
 */
#include "kernel/startup/serialization_configuration.hpp"

#include "engine/types/type.hpp"

namespace Quor
{

void Describe(Type<DataSource>& type)
{
    type.Enumerator("Resources", DataSource::Resources).Enumerator("StreamingAssets", DataSource::StreamingAssets);
}

void SerializationConfiguration::Describe(Type<SerializationConfiguration>& type)
{
    // A plainly constructed record has an empty path and Resources, unlike Default(), which gives
    // "data/" and StreamingAssets.
    type.Field("DataPath", &SerializationConfiguration::DataPath)
        .Field("DataSource", &SerializationConfiguration::DataSource);
}

} // namespace Quor
