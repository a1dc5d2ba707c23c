/*
 * Turns key presses, events and button calls into showing or hiding the display's object. Whether
 * that object is active is the only record of being open, so each path asks IsOpen before it acts,
 * and feedback plays only on a real change.
 */
#include "kits/inventory/inventory_input_manager.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "kits/inventory/inventory_display.hpp"
#include "kits/inventory/inventory_events.hpp"
#include "kits/platformer/input/input_manager.hpp"
#include "kits/platformer/platformer_events.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

/// Before ordinary components, so that the press with which one of them opens the display does not also close it.
constexpr ExecutionOrder InventoryInputManagerOrder{-700};

constexpr Key ToggleKey = Key::I;
// Includes the toggle key, so the same key opens and closes.
constexpr Key CloseKeys[] = {ToggleKey, Key::E, Key::Escape};

} // namespace

void InventoryInputManager::OnCreate()
{
    GetWorld().Get<InventoryEvents>().CloseRequest.Add(*this, [this](const InventoryEvent&) { CloseInventory(); });
    // The flag is ignored: the display closes when the pause begins and also when it ends.
    GetWorld().Get<PlatformerEvents>().PauseChanged.Add(*this, [this](bool) { CloseInventory(); });
}

void InventoryInputManager::OnTick()
{
    const Input& input = GetWorld().Get<Input>();
    // The state is read once per tick, so one press either opens or closes. Two separate checks
    // would open the display and close it again in the same tick.
    if (!IsOpen())
    {
        if (input.WentDown(ToggleKey))
            OpenInventory();
    }
    else if (std::ranges::any_of(CloseKeys, [&input](Key key) { return input.WentDown(key); }))
        CloseInventory();
}

bool InventoryInputManager::IsOpen() const
{
    // Without a display the inventory counts as closed.
    return Display && Display->GetObject().ActiveSelf();
}

void InventoryInputManager::OpenInventory()
{
    const Ref<InputManager> gameInput = InputManager::Instance(GetWorld());
    // A scene without a game input manager can still open the inventory; with one, opening waits
    // until the input is no longer suspended.
    if (IsOpen() || (gameInput && gameInput->IsSuspended()))
        return;
    Display->GetObject().SetActive(true);
    Opened.Play(*this);
}

void InventoryInputManager::CloseInventory()
{
    // Requests and pause changes also arrive while it is closed, and must not play the closing
    // feedback then.
    if (!IsOpen())
        return;
    Display->GetObject().SetActive(false);
    Closed.Play(*this);
}

void InventoryInputManager::ToggleInventory()
{
    IsOpen() ? CloseInventory() : OpenInventory();
}

void InventoryInputManager::Describe(Type<InventoryInputManager>& type)
{
    type.Base<Component>()
        .Attribute(InventoryInputManagerOrder)
        .Field("Display", &InventoryInputManager::Display)
        .Field("Opened", &InventoryInputManager::Opened)
        .Field("Closed", &InventoryInputManager::Closed)
        .Method("OpenInventory", &InventoryInputManager::OpenInventory)
        .Method("CloseInventory", &InventoryInputManager::CloseInventory)
        .Method("ToggleInventory", &InventoryInputManager::ToggleInventory);
}

} // namespace Kits
