/*
 * Puts its item into an inventory, on contact with a tagged collider or on a direct call, and
 * succeeds at most once. A pick that fails leaves it in place for another try.
 */
#include "kits/inventory/item_picker.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "kits/inventory/inventory.hpp"

namespace Kits
{

bool ItemPicker::Pick()
{
    // The item is checked first because the inventory's name is read from it.
    return Item && Pick(Item->TargetInventoryName);
}

bool ItemPicker::Pick(std::string_view inventoryName)
{
    const Ref<Inventory> inventory = Inventory::Find(GetWorld(), inventoryName);
    // AddItem comes last because it changes the inventory; it also refuses a null item.
    if (isPicked || !inventory || !inventory->AddItem(Item, Quantity))
        return false;
    isPicked = true;
    PickSuccess();
    return true;
}

void ItemPicker::PickSuccess()
{
    Picked.Play(*this);
    // The object is only deactivated, and isPicked stays set, so activating it again does not make
    // it pickable.
    GetObject().SetActive(false);
}

void ItemPicker::OnContactEnter(Collider2D& other)
{
    if (other.CompareTag(PickerTag))
        Pick();
}

void ItemPicker::Describe(Type<ItemPicker>& type)
{
    type.Base<Component>()
        .Field("Item", &ItemPicker::Item)
        .Field("Quantity", &ItemPicker::Quantity)
        .Field("PickerTag", &ItemPicker::PickerTag)
        .Field("Picked", &ItemPicker::Picked);
}

} // namespace Kits
