/*
 * Fills one bag of three slots from small item files and checks what it holds after adding, using,
 * dropping, picking up, saving and loading. The fixture writes the items as resources, and the
 * tests ask for them by file name: Arrow stacks to 4 and can be dropped, Key can be used and is
 * consumed, Coin keeps the defaults. Held turns the slots into one string, so an expectation
 * covers items, quantities and order together.
 */
#include "engine/storage/preferences.hpp"
#include "engine/storage/resources.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/inventory/item_picker.hpp"
#include "kits/tools/saved_data.hpp"
#include "tests/kits/platformer/tiny_level.hpp"

#include <gmock/gmock.h>

namespace Kits
{
namespace
{

using testing::HasSubstr;

/// Its use succeeds only while there is an object named "Lock".
class DoorKey : public InventoryItem
{
public:
    bool Use(World& world) override { return world.Scenes().Find("Lock") != nullptr; }

    static void Describe(Type<DoorKey>& type) { type.Base<InventoryItem>(); }
};

class InventoryTest : public testing::Test
{
protected:
    InventoryTest()
    {
        level.AddFile("resources/Coin.json", "{}");
        level.AddFile("resources/Arrow.json", R"({"MaximumStack": 4, "Droppable": true, "Prefab": "@Pickup"})");
        level.AddFile("resources/Key.json", R"({"Type": "DoorKey", "Usable": true, "Consumable": true})");
        // Its own item is Coin. A dropped stack of arrows must therefore overwrite it, or the hero
        // would pick up a coin.
        level.AddFile("resources/Pickup.json", R"({"Layer": "Zones", "Components": {
            "BoxCollider2D": {"IsTrigger": true}, "ItemPicker": {"Item": "Coin"}}})");
        bag.Capacity = 3;
        level.Hero().GetObject().SetTag("Player");
    }

    std::shared_ptr<InventoryItem> Item(std::string_view name)
    {
        return level.GetResources().Require<InventoryItem>(name);
    }

    std::string Held() const
    {
        std::string text;
        for (const ItemStack& stack : bag.Content())
            text += stack.Item->ItemID() + std::to_string(stack.Quantity);
        return text;
    }

    // Has to stay above bag, whose initialiser spawns into this level; members are built in the
    // order of declaration.
    TinyLevel level{{{.Rows = {"..........", "..........", ".0........", "##########"}}},
                    {.Types = [](TypeRegistry& types) { types.Add<DoorKey>(); }}};
    Inventory& bag = *level.Spawn<Inventory>("MainInventory");
};

TEST_F(InventoryTest, StacksItemsAndTakesAllOrNothing)
{
    EXPECT_TRUE(bag.AddItem(Item("Arrow"), 3));
    EXPECT_TRUE(bag.AddItem(Item("Coin"), 5000));
    // Arrow has room for 1 in its slot and 4 in the free third slot. Six do not fit, so not even
    // five are taken.
    EXPECT_FALSE(bag.AddItem(Item("Arrow"), 6));
    EXPECT_FALSE(bag.AddItem(Item("Coin"), -1));
    EXPECT_FALSE(bag.AddItem(nullptr, 1));
    EXPECT_EQ(Held(), "Arrow3Coin5000");

    // One arrow fills the first stack to 4, and the other two open the third slot.
    EXPECT_TRUE(bag.AddItem(Item("Arrow"), 3));
    EXPECT_TRUE(bag.AddItem(Item("Coin"), 1));
    EXPECT_EQ(Held(), "Arrow4Coin5001Arrow2");
    EXPECT_EQ(bag.QuantityInFirstSlot("Arrow"), 4);

    // Quantities are counted per slot: 5 is refused although the bag holds 6 arrows. Slot 3 does
    // not exist, and emptying slot 0 moves the later stacks up.
    EXPECT_FALSE(bag.RemoveItem(0, 5));
    EXPECT_FALSE(bag.RemoveItem(3, 1));
    EXPECT_TRUE(bag.RemoveItem(0, 4));
    EXPECT_EQ(Held(), "Coin5001Arrow2");
}

TEST_F(InventoryTest, OnlyAUseThatSucceedsConsumes)
{
    bag.AddItem(Item("Coin"), 1);
    bag.AddItem(Item("Key"), 2);
    // Three ways to fail: Coin is not usable, DoorKey finds no lock, and slot 2 is empty.
    EXPECT_FALSE(bag.UseItem(0));
    EXPECT_FALSE(bag.UseItem(1));
    EXPECT_FALSE(bag.UseItem(2));
    EXPECT_EQ(Held(), "Coin1Key2");

    level.Scenes().CreateObject("Lock");
    EXPECT_TRUE(bag.UseItem(1));
    EXPECT_EQ(Held(), "Coin1Key1");
}

TEST_F(InventoryTest, WhatIsDroppedCanBePickedUpAgain)
{
    bag.AddItem(Item("Coin"), 1);
    bag.AddItem(Item("Arrow"), 3);
    EXPECT_FALSE(bag.DropItem(1)) << "there is no place to leave it";

    bag.TargetTransform = bag.GetTransform();
    bag.GetTransform().SetPosition({4, 1.5f});
    EXPECT_FALSE(bag.DropItem(0));
    EXPECT_TRUE(bag.DropItem(1));
    EXPECT_EQ(Held(), "Coin1");

    level.HoldFor(Key::Right, 1);
    EXPECT_EQ(Held(), "Coin1Arrow3");
    EXPECT_FALSE(level.The<ItemPicker>().GetObject().ActiveSelf());
}

TEST_F(InventoryTest, APickerWaitsForRoomAndGivesOnce)
{
    const Ref<ItemPicker> picker = level.Spawn<ItemPicker>();
    picker->Item = Item("Coin");
    // 12 arrows fill the three slots with 4 each, which leaves no place for a coin.
    bag.AddItem(Item("Arrow"), 12);
    EXPECT_FALSE(picker->Pick());
    EXPECT_TRUE(picker->GetObject().ActiveSelf());

    bag.RemoveItem(0, 4);
    EXPECT_FALSE(picker->Pick("Elsewhere"));
    EXPECT_TRUE(picker->Pick());
    // Activating the object again does not refill it; having given is remembered apart from the
    // active state.
    picker->GetObject().SetActive(true);
    EXPECT_FALSE(picker->Pick());
    EXPECT_EQ(Held(), "Arrow4Arrow4Coin1");
}

TEST_F(InventoryTest, LoadsWhatWasSavedUntilThatIsRemoved)
{
    const std::function<void()> removals[] = {[&] { bag.ResetSavedInventory(); }, [&] { SavedData::DeleteAll(level); }};
    for (const auto& remove : removals)
    {
        bag.AddItem(Item("Arrow"), 5);
        bag.SaveInventory();
        // Added after saving, so it must vanish on loading: the saved content replaces what is
        // held.
        bag.AddItem(Item("Coin"), 1);
        bag.LoadSavedInventory();
        EXPECT_EQ(Held(), "Arrow4Arrow1");

        remove();
        bag.LoadSavedInventory();
        EXPECT_EQ(Held(), "");
    }
}

TEST_F(InventoryTest, ADamagedSaveIsReportedAndWhatCanBeReadIsKept)
{
    // In order: broken JSON, an object in place of a list, an unknown item, a resource that is not
    // an item, and a negative quantity. A bad entry is skipped and the good ones are kept, whether
    // they stand before or after it.
    const std::pair<const char*, const char*> cases[] = {
        {"[{", ""},
        {R"({"Item": "Coin"})", ""},
        {R"([{"Item": "Gone", "Quantity": 1}, {"Item": "Coin", "Quantity": 2}])", "Coin2"},
        {R"([{"Item": "Pickup", "Quantity": 1}, {"Item": "Coin", "Quantity": 2}])", "Coin2"},
        {R"([{"Item": "Key", "Quantity": 1}, {"Item": "Coin", "Quantity": -2}])", "Key1"},
    };
    for (const auto& [saved, held] : cases)
    {
        level.Get<Preferences>().SetString("Kits.Inventory.MainInventory", saved);
        bag.LoadSavedInventory();
        EXPECT_EQ(Held(), held) << saved;
        EXPECT_THAT(level.TakeErrors(), testing::Contains(HasSubstr("MainInventory"))) << saved;
    }
}

} // namespace
} // namespace Kits
