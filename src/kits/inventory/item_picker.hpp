// An item that lies in the world. With a trigger on its object, it is picked when it is touched.
#pragma once

#include "kits/inventory/inventory_item.hpp"
#include "kits/tools/feedback.hpp"

namespace Kits
{

class ItemPicker : public Component
{
public:
    std::shared_ptr<InventoryItem> Item;
    int Quantity = 1;
    /// The tag of those whose touch picks it.
    std::string PickerTag = "Player";
    Feedback Picked;

    /// Into the item's target inventory, or the one of that name. False when that is missing or has no room. Once it
    /// has been picked it gives nothing more, even if its object is shown again.
    bool Pick();
    bool Pick(std::string_view inventoryName);

    void OnContactEnter(Collider2D& other) override;

    static void Describe(Type<ItemPicker>& type);

protected:
    /// The inventory has taken it: plays the feedback and deactivates the object.
    virtual void PickSuccess();

private:
    bool isPicked = false;
};

} // namespace Kits
