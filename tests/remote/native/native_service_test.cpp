#include "engine/platform/android_bridge.hpp"
#include "remote/native/native_service.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

#include <map>

namespace Quor
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A device on which every object is the device itself: it notes each call, and answers from a table.
struct ScriptedDevice : AndroidBridge, AndroidObject, std::enable_shared_from_this<ScriptedDevice>
{
    std::map<std::string, Value, std::less<>> Answers;
    std::vector<std::string> Calls;
    bool HasDialog = true;
    bool IsGranted = false;

    Value Call(std::string_view method, const std::vector<Value>& arguments) override
    {
        const std::string* text = arguments.empty() ? nullptr : arguments[0].GetIf<std::string>();
        Calls.push_back(std::string(method) + (text ? " " + *text : ""));
        const auto answer = Answers.find(method);
        return answer != Answers.end() ? answer->second : Value(CurrentActivity());
    }

    std::shared_ptr<AndroidObject> CurrentActivity() override { return shared_from_this(); }
    std::shared_ptr<AndroidObject> PlayerView() override { return shared_from_this(); }
    std::shared_ptr<AndroidObject> TextInputDialog() override { return HasDialog ? shared_from_this() : nullptr; }
    std::shared_ptr<AndroidObject> NewObject(std::string_view) override { return shared_from_this(); }
    int DisplayHeight() override { return 1000; }
    bool HasPermission(std::string_view) override { return IsGranted; }
    void RequestPermission(std::string_view permission) override { Calls.emplace_back(permission); }
};

struct NativeServices : ::testing::Test
{
    NativeServices() { AndroidBridge::Install(Device); }

    Testing::TestWorld Game;
    std::shared_ptr<ScriptedDevice> Device = std::make_shared<ScriptedDevice>();
    NativeService Service;
};

TEST_F(NativeServices, BluetoothGoesThroughTheAdapter)
{
    EXPECT_TRUE(Service.SetBluetoothStatus(false));
    EXPECT_THAT(Device->Calls, ElementsAre("getSystemService bluetooth", "getAdapter", "disable"));
    EXPECT_THAT(Game.Logged(LogType::Log), ElementsAre("[native-service] Setting bluetooth status to False..."));
    EXPECT_TRUE(Service.SetBluetoothStatus(true));
    EXPECT_EQ(Device->Calls.back(), "enable");

    Device->Answers["isEnabled"] = true;
    EXPECT_TRUE(Service.IsBluetoothEnabled());
    Device->Answers["getAdapter"] = {};
    EXPECT_FALSE(Service.SetBluetoothStatus(true));
    EXPECT_FALSE(Service.IsBluetoothEnabled());
    EXPECT_EQ(Game.Logged(LogType::Log).back(), "[native-service] There is no object to call isEnabled on");
}

TEST_F(NativeServices, APermissionIsRequestedOnlyUntilItIsGranted)
{
    for (const bool isGranted : {false, true})
    {
        Device->IsGranted = isGranted;
        Service.RequestUserPermission(NativeService::NativePermissions::Bluetooth);
    }
    EXPECT_THAT(Device->Calls, ElementsAre("android.permission.BLUETOOTH"));
}

TEST_F(NativeServices, TheKeyboardIsWhatTheVisibleFrameLacks)
{
    Device->Answers = {{"height", Value(600)}, {"getHeight", Value(700)}};
    EXPECT_EQ(NativeService::GetKeyboardHeight(false), 400);
    EXPECT_THAT(Device->Calls, ElementsAre("getWindowVisibleDisplayFrame", "height"));
    EXPECT_EQ(NativeService::GetKeyboardHeight(true), 1100);
    EXPECT_FLOAT_EQ(NativeService::GetKeyboardHeightRatio(false), 0.4f);
    EXPECT_FLOAT_EQ(NativeService::GetKeyboardHeightRatio(true), 1);

    Device->Answers["getDecorView"] = {};
    EXPECT_EQ(NativeService::GetKeyboardHeight(true), 400);
    Device->HasDialog = false;
    EXPECT_EQ(NativeService::GetKeyboardHeight(true), 0);
}

TEST_F(NativeServices, OffAndroidTheBridgeSaysSo)
{
    AndroidBridge::Install(nullptr);
    EXPECT_FALSE(Service.IsBluetoothEnabled());
    EXPECT_THAT(Game.Logged(LogType::Log), ElementsAre(HasSubstr("not running on Android")));
    EXPECT_THROW(NativeService::GetKeyboardHeight(false), PlatformNotSupportedException);
}

} // namespace
} // namespace Quor
