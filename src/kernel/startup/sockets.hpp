// The four things that the kernel holds and the layers above it supply. A layer plugs one in by registering a class
// whose table says `Implements<>` of the interface; without one, the kernel starts all the same.
#pragma once

#include "engine/types/type_info.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

/// A service whose table declares `Constructor<int>()`, which takes the port.
class IWebServer
{
public:
    virtual ~IWebServer() = default;

    /// None of the three throws, whatever state the server is in.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Dispose() = 0;
};

/// A shared service.
class ILocalizationService
{
public:
    virtual ~ILocalizationService() = default;

    /// The key's text in the current language, or the default.
    virtual std::string Translate(const std::string& key, const std::string& defaultValue) = 0;
};

/// A scene component, of which the kernel only holds a Ref.
class IAutomationManager
{
public:
    virtual ~IAutomationManager() = default;
};

/// On the class of the settings manager: the start-up binds that interface to it.
struct SettingsManagerAttribute
{
    TypeGetter Interface = nullptr;
};

void Describe(Type<ILocalizationService>& type);
void Describe(Type<IAutomationManager>& type);

/// The first registered class that implements the interface and is not abstract; null when there is none.
const TypeInfo* FindImplementation(const TypeInfo& socket);

} // namespace Quor
