#include "remote/native/native_service.hpp"

#include "engine/core/console.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/types/type.hpp"

#include <fmt/format.h>

namespace Quor
{
namespace
{

using ObjectHandle = std::shared_ptr<AndroidObject>;

template <class Result = Value>
Result Call(const ObjectHandle& object, std::string_view method, const std::vector<Value>& arguments = {})
{
    if (!object)
        throw NullReferenceException(fmt::format("There is no object to call {} on", method));
    return object->Call(method, arguments).As<Result>();
}

void Report(std::string_view message)
{
    Log::Message(fmt::format("[native-service] {}", message));
}

/// What the work answers for the bluetooth adapter, or false after any failure.
template <class Work>
bool WithAdapter(Work work)
{
    try
    {
        const ObjectHandle activity = AndroidBridge::Current()->CurrentActivity();
        const auto service = Call<ObjectHandle>(activity, "getSystemService", {Value("bluetooth")});
        return work(Call<ObjectHandle>(service, "getAdapter"));
    }
    catch (...)
    {
        Report(MessageOf(std::current_exception()));
        return false;
    }
}

int InputHeight(const ObjectHandle& dialog)
{
    const auto decorView = Call<ObjectHandle>(Call<ObjectHandle>(dialog, "getWindow"), "getDecorView");
    return decorView ? Call<int>(decorView, "getHeight") : 0;
}

} // namespace

bool NativeService::SetBluetoothStatus(bool enabled) const
{
    Report(fmt::format("Setting bluetooth status to {}...", Value(enabled).ToString()));
    return WithAdapter(
        [enabled](const ObjectHandle& adapter)
        {
            Call(adapter, enabled ? "enable" : "disable");
            return true;
        });
}

bool NativeService::IsBluetoothEnabled() const
{
    return WithAdapter([](const ObjectHandle& adapter) { return Call<bool>(adapter, "isEnabled"); });
}

void NativeService::RequestUserPermission(std::string_view permission) const
{
    if (!PermissionAuthorised(permission))
        AndroidBridge::Current()->RequestPermission(permission);
}

bool NativeService::PermissionAuthorised(std::string_view permission) const
{
    return AndroidBridge::Current()->HasPermission(permission);
}

int NativeService::GetKeyboardHeight(bool includeInput)
{
    const std::shared_ptr<AndroidBridge> bridge = AndroidBridge::Current();
    const ObjectHandle view = bridge->PlayerView();
    const ObjectHandle dialog = bridge->TextInputDialog();
    if (!view || !dialog)
        return 0;

    const int inputHeight = includeInput ? InputHeight(dialog) : 0;
    const ObjectHandle visibleFrame = bridge->NewObject("android.graphics.Rect");
    Call(view, "getWindowVisibleDisplayFrame", {Value(visibleFrame)});
    return inputHeight + bridge->DisplayHeight() - Call<int>(visibleFrame, "height");
}

float NativeService::GetKeyboardHeightRatio(bool includeInput)
{
    const auto covered = static_cast<float>(GetKeyboardHeight(includeInput));
    const auto display = static_cast<float>(AndroidBridge::Current()->DisplayHeight());
    return display > 0 ? Clamp01(covered / display) : 0;
}

} // namespace Quor
