// Where the JSON data files are read from.
#pragma once

#include "foundation/quor.hpp"

#include <string>

namespace Quor
{

enum class DataSource
{
    /// The packaged resources.
    Resources,
    /// The packaged read-only data folder.
    StreamingAssets,
};

void Describe(Type<DataSource>& type);

struct SerializationConfiguration
{
    std::string DataPath;
    Quor::DataSource DataSource = Quor::DataSource::Resources;

    static SerializationConfiguration Default() { return {"data/", Quor::DataSource::StreamingAssets}; }

    static void Describe(Type<SerializationConfiguration>& type);
};

} // namespace Quor
