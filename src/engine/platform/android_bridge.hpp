// The way to the Android platform's own objects. An Android package installs its bridge when it starts; everywhere else
// asking for the bridge throws PlatformNotSupportedException.
#pragma once

#include "engine/core/exceptions.hpp"
#include "engine/types/value.hpp"

namespace Vessa
{

struct PlatformNotSupportedException : Exception
{
    using Exception::Exception;
};

/// Values are bool, int, std::string, a shared_ptr to another AndroidObject, or none. A call that fails throws.
class AndroidObject
{
public:
    virtual ~AndroidObject() = default;

    virtual Value Call(std::string_view method, const std::vector<Value>& arguments) = 0;
};

/// Any thread may use it; each call waits for the platform.
class AndroidBridge
{
public:
    virtual ~AndroidBridge() = default;

    /// That of the current world.
    static std::shared_ptr<AndroidBridge> Current();

    /// For the current world, before any other thread asks for it.
    static void Install(std::shared_ptr<AndroidBridge> bridge);

    virtual std::shared_ptr<AndroidObject> CurrentActivity() = 0;

    /// The view that the application draws into, and the dialog of its on-screen text input. Either may be null.
    virtual std::shared_ptr<AndroidObject> PlayerView() = 0;
    virtual std::shared_ptr<AndroidObject> TextInputDialog() = 0;

    /// By the constructor without arguments of a class such as "android.graphics.Rect".
    virtual std::shared_ptr<AndroidObject> NewObject(std::string_view className) = 0;

    /// Of the whole main display, in pixels.
    virtual int DisplayHeight() = 0;

    virtual bool HasPermission(std::string_view permission) = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
};

} // namespace Vessa
