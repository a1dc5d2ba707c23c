// Opens and closes an inventory's display: by the key I, on request, and for buttons. Escape and the interact key also
// close it. Its own object stays active.
#pragma once

#include "kits/tools/feedback.hpp"
#include "kits/tools/singleton.hpp"

namespace Kits
{

class InventoryDisplay;

class InventoryInputManager : public Component, public Singleton<InventoryInputManager>
{
public:
    /// On an object that starts inactive.
    Ref<InventoryDisplay> Display;
    Feedback Opened;
    Feedback Closed;

    bool IsOpen() const;

    /// It does not open over another panel, or while the game is paused.
    void OpenInventory();
    void CloseInventory();
    void ToggleInventory();

    void OnCreate() override;
    void OnTick() override;

    static void Describe(Type<InventoryInputManager>& type);
};

} // namespace Kits
