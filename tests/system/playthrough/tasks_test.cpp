// The people of the shipped game thank the player for a task done before they were met, when the game goes on from
// the flag beside them: the player walks up by the keys and talks twice, without stepping away in between.
#include "engine/widgets/text.hpp"
#include "game/quests/npc_controller.hpp"
#include "game/quests/quest.hpp"
#include "game/startup/constants.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/platformer/gui/dialogue_zone.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "tests/system/playthrough/controls.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

namespace Verdalis::Playthrough
{
namespace
{

using namespace Constants::PlayerData;
using Testing::GameWorld;

// One person to visit per row. Bag and Nests go into the save as raw JSON, so each must be a whole
// value by itself: a list for the bag, an object for the nests.
struct Task
{
    const char* Person;
    int NPCID;
    /// The flag beside the person, and what the save holds besides.
    int Flag;
    const char* Bag;
    const char* Nests;
};

// Gives null when nobody has that ID, so the result must be checked before it is used.
Ref<NPCController> PersonOf(GameWorld& world, int id)
{
    for (const Ref<NPCController>& person : world.Scenes().FindComponents<NPCController>())
    {
        if (person->NPCData.NPCID == id)
            return person;
    }
    return nullptr;
}

/// Presses the interact key, and again after each line, until the dialogue is over.
std::vector<std::string> Talk(GameWorld& world, const DialogueZone& zone)
{
    std::vector<std::string> heard;
    world.Player.Press(Key::E);
    // Each press gets 0.3 seconds to take effect before the zone is asked. A dialogue of three
    // lines takes four presses: one opens it, two move it on and the last ends it. If none has
    // started by then, the result is empty.
    for (world.RunFor(0.3); zone.IsTalking(); world.RunFor(0.3))
    {
        heard.push_back(zone.LineLabel->GetText());
        world.Player.Press(Key::E);
    }
    world.RunFor(0.6);
    return heard;
}

TEST(Tasks, ATaskDoneBeforeMeetingIsThankedForAfterContinuingBesideThePerson)
{
    const Task tasks[] = {
        {"Fisher", 4, 50002, R"([{"Item":"Items/FisherHat","Quantity":1}])", "{}"},
        {"Miner", 5, 80003, R"([{"Item":"Items/MinerLamp","Quantity":1}])", "{}"},
        {"Farmer", 3, 20003, "[]", R"({"0":true})"},
    };
    for (const Task& task : tasks)
    {
        SCOPED_TRACE(task.Person);
        GameWorld world;
        Preferences& save = world.Get<Preferences>();
        // Where a string passes through fmt::format, doubled braces print as single ones: flag
        // 50002 gives {"LastCheckpointID":50002}. The other strings are stored as they stand.
        const std::map<std::string_view, std::string> records = {
            {CHECKPOINT_DATA, fmt::format(R"({{"LastCheckpointID":{}}})", task.Flag)},
            {PLAYER_DATA, R"({"UnlockedGun":true,"NumberOfLives":5,"CurrentHealth":30})"},
            {ANIMAL_DATA, fmt::format(R"({{"nestsHaveAnimals":{}}})", task.Nests)},
            {CHEST_DATA, R"({"ChestOpenedStates":[]})"},
            {EGG_DATA, R"({"persistentEggData":[]})"},
            {NPC_DATA, R"({"npcDialogueStages":{}})"},
            {WORLD_DATA, R"({"RoomsData":[]})"},
            {UPGRADE_DATA, R"({"persistentUpgradeData":[]})"},
            {"Kits.Inventory.MainInventory", task.Bag},
        };
        for (const auto& [key, text] : records)
            save.SetString(key, text);
        save.SetInt(SAVE_EXISTS, 1);
        world.StartInMenu();
        Keyboard(world).Confirm("ContinueButton");
        // A failed ASSERT leaves the whole test, so the people after this one are not visited; a
        // failed EXPECT lets the talks go on.
        ASSERT_TRUE(world.RunUntilScene(Constants::Scenes::GAME_SCENE));
        world.RunFor(1.5);

        const Ref<NPCController> person = PersonOf(world, task.NPCID);
        ASSERT_TRUE(person);
        const Character& hero = *world.The<LevelManager>().Player();
        const float goal = person->GetTransform().Position().x;
        const Key toward = goal > hero.State().Position.x ? Key::Right : Key::Left;
        world.Player.Hold(toward);
        // The position moves in steps and may never equal the goal, so half a unit to either side
        // counts as there. After five seconds the walk is given up.
        ASSERT_TRUE(world.RunUntil([&] { return std::abs(goal - hero.State().Position.x) < 0.5f; }, 5));
        world.Player.Release(toward);
        world.RunFor(0.5);

        const DialogueZone& zone = *person->GetComponentInChildren<DialogueZone>();
        EXPECT_EQ(Talk(world, zone), person->InitialMessageSequence);
        EXPECT_EQ(Talk(world, zone), person->RewardMessageSequence);
        const Quest& quest = *person->GetComponentInChildren<Quest>();
        // Counted between the second and the third talk, so the reward must be in the bag by the
        // end of the reward lines.
        EXPECT_EQ(Inventory::Find(world, "MainInventory")->QuantityInFirstSlot(quest.Reward->ItemID()),
                  quest.RewardQuantity);
        EXPECT_EQ(Talk(world, zone), person->CompletedMessageSequence);
    }
}

} // namespace
} // namespace Verdalis::Playthrough
