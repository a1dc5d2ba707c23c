// What the configuration tells each provider of the settings manager.
#pragma once

#include "foundation/quor.hpp"

#include <string>

namespace Quor::Settings
{

class IConfigurationSettings
{
public:
    virtual ~IConfigurationSettings() = default;

    /// The provider flushes after every write.
    bool AlwaysFlush = true;
    bool FlushOnDestroy = true;

    static void Describe(Type<IConfigurationSettings>& type);

protected:
    IConfigurationSettings() = default;
};

class JsonConfigurationSettings : public IConfigurationSettings
{
public:
    /// The settings file, relative to the folder of the data files.
    std::string DataPath;
    /// JSON text that stands in for the file, unless it is empty.
    std::string MockData;

    static void Describe(Type<JsonConfigurationSettings>& type);
};

namespace Providers
{

class PlayerPrefsConfigurationSettings : public IConfigurationSettings
{
};

} // namespace Providers
} // namespace Quor::Settings
