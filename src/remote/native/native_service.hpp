// Bluetooth, runtime permissions and the soft keyboard of an Android device. Every call runs on the calling thread.
// The two bluetooth functions log a failure and answer false; the others throw, as they do off Android.
#pragma once

#include "foundation/quor.hpp"

#include <string_view>

namespace Quor
{

class NativeService
{
public:
    struct NativePermissions
    {
        static constexpr std::string_view Bluetooth = "android.permission.BLUETOOTH";
    };

    /// Tells whether the adapter has been asked to switch.
    bool SetBluetoothStatus(bool enabled) const;
    bool IsBluetoothEnabled() const;

    /// Asks the user only when the permission has not been granted.
    void RequestUserPermission(std::string_view permission) const;
    bool PermissionAuthorised(std::string_view permission) const;

    /// The pixels of the display's height that the keyboard covers, with or without the input field above it.
    static int GetKeyboardHeight(bool includeInput);

    /// The same as a share of the display, from 0 to 1.
    static float GetKeyboardHeightRatio(bool includeInput);
};

} // namespace Quor
