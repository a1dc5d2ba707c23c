// A lost thing that somebody wants fetched. It stays in the inventory for good, so it needs no record of its own: a
// game that starts with it there does not show it again.
#pragma once

#include "game/verdalis.hpp"
#include "kits/inventory/item_picker.hpp"

namespace Verdalis
{

class LostItemPickup : public ItemPicker
{
public:
    void OnBegin() override;
};

} // namespace Verdalis
