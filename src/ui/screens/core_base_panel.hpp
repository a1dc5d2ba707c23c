// A screen that opens over the active one. It closes when the back action is dispatched to it, which the device's back
// key never does by itself.
#pragma once

#include "ui/screens/core_base_screen.hpp"

namespace Quor
{

class CoreBasePanel : public CoreBaseScreen
{
public:
    static constexpr std::string_view ACTION_CLOSE = ACTION_BACK;

    /// It is not presented again while it is open.
    bool IsSingle = true;

    void ApplyWirings() override;

    static void Describe(Type<CoreBasePanel>& type);
};

} // namespace Quor
