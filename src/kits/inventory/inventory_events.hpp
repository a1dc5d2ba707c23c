// The kit's event channel, `world.Get<InventoryEvents>()`. Anyone may raise these, and anyone may listen.
#pragma once

#include "engine/core/event.hpp"
#include "kits/kits.hpp"

#include <string>

namespace Kits
{

class InventoryItem;

/// Each event fills in what it knows.
struct InventoryEvent
{
    std::string InventoryName;
    std::shared_ptr<InventoryItem> Item = nullptr;
    int Quantity = 0;
};

struct InventoryEvents
{
    /// Closes the display, whatever inventory it names.
    Event<const InventoryEvent&> CloseRequest;

    /// After anything has been added, removed or loaded.
    Event<const InventoryEvent&> ContentChanged;
    /// After an inventory has taken something new; loading is no such thing.
    Event<const InventoryEvent&> ItemAdded;
};

} // namespace Kits
