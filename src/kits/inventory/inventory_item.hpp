// A kind of thing that inventories hold. It is an asset, shared by all who hold one, so it keeps no state of play.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/storage/asset.hpp"
#include "kits/kits.hpp"

namespace Vessa
{
class SceneObject;
class Sprite;
class World;
} // namespace Vessa

namespace Kits
{

class Inventory;

class InventoryItem : public Asset
{
public:
    std::string ItemName;
    std::string Description;
    std::shared_ptr<Sprite> Icon;

    /// The inventory into which pickers put it.
    std::string TargetInventoryName = "MainInventory";
    /// How many one slot holds; 0 for any number.
    int MaximumStack = 0;

    bool Usable = false;
    /// A use that succeeds takes one out of the inventory.
    bool Consumable = false;
    bool Droppable = false;
    /// The template, with an ItemPicker, of which a drop leaves a copy in the world.
    Ref<SceneObject> Prefab;

    /// The name of its file.
    std::string ItemID() const { return Name(); }

    /// Empty when the scenes have none of that name.
    Ref<Inventory> TargetInventory(World& world) const;

    /// The inventory calls these before it gives the item up; false keeps it there.
    virtual bool Use(World& world);
    virtual bool Drop(World& world);

    /// Whether the player would want to use it just now. The display opens with such an item selected.
    virtual bool IsCalledFor(World& world) const;

    static void Describe(Type<InventoryItem>& type);
};

} // namespace Kits
