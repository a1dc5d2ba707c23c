/*
 * Checks that progress survives being written and read again: which moments save, what a continued
 * game restores, and how incomplete, damaged or out-of-range records are handled. Halfway holds
 * the expected text of each record, PlayHalfway plays a game that leads to it, and From plants
 * such records in a new game before its objects load. Tests that quit and continue run two games
 * one after the other on the same temporary folder; the first is destroyed at the end of its block
 * before the second opens the folder.
 */
#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/widgets/image.hpp"
#include "game/animals/animal_animation.hpp"
#include "game/player/player_controller.hpp"
#include "game/saves/game_data_manager.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/character_handle_weapon.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/combat/projectile_weapon.hpp"
#include "kits/platformer/input/input_manager.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "tests/game/tiny_game.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <map>

namespace Verdalis
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Records = std::map<std::string, std::string>;

/// One of everything that is saved.
std::vector<Furniture> Rooms()
{
    // At a price of 1 the single PET from the first room pays for the health upgrade.
    constexpr std::string_view Cheap =
        R"("Components": {"MaxHPUpgrade": {"Price": 1, "CurrencyType": "@Prefabs/Litter/Pickups/PET"}})";
    return {Litter("PET", 3, 1) + Place("Eggs/Bunny", 4) + Place("Nests/Bunny", 6) + Place("People/Miner", 10) +
                Place("Lost/MinerLamp", 13) + Place("Gate", 15) + Place("Upgrades/ContainerPS", 17),
            Place("Chests/Gun", 2) + Place("Chests/DoubleJump", 4) + Place("Shop/Health1", 6, Cheap) +
                Litter("PS", 8, 1) + Place("Eggs/Cat", 10) + Flag(7, 12) + Litter("PET", 15, 2) +
                Place("Nests/Cat", 18)};
}

// The records are compared as text, so the order of fields and entries counts. They fit together:
// upgrade 8 is not collected and the double jump is locked although both chests are open, and
// level 2 goes with a health of 40.
const Records Halfway = {
    {"AnimalData", R"({"nestsHaveAnimals":{"-1":true,"7":false}})"},
    {"ChestData", R"({"ChestOpenedStates":[{"ChestID":7,"Opened":true},{"ChestID":8,"Opened":true}]})"},
    {"EggData", R"({"persistentEggData":[{"EggID":3,"Picked":true},{"EggID":7,"Picked":true}]})"},
    {"NPCData", R"({"npcDialogueStages":{"5":1}})"},
    {"PlayerData", R"({"MaxHPLevel":2,"DamageLevel":1,"UnlockedDoubleJump":false,"UnlockedWasteCollector":false,)"
                   R"("UnlockedGun":true,"UnlockedWasteTypes":[0,5],"NumberOfLives":4,"CurrentHealth":40,)"
                   R"("CurrentCheckpointID":0})"},
    {"WorldData", R"({"RoomsData":[{"RoomId":0,"WasteData":[{"WasteID":1,"Picked":true}]},)"
                  R"({"RoomId":1,"WasteData":[{"WasteID":1,"Picked":true},{"WasteID":2,"Picked":false}]}]})"},
    {"UpgradeData", R"({"persistentUpgradeData":[{"UpgradeId":6,"Collected":true},{"UpgradeId":7,"Collected":true},)"
                    R"({"UpgradeId":8,"Collected":false},{"UpgradeId":11,"Collected":true}]})"},
    {"CheckpointData", R"({"LastCheckpointID":7})"},
};

/// As the flag at the end of PlayHalfway saves it: a life lost on the way is given back there.
Records HalfwayAtTheFlag()
{
    Records records = Halfway;
    records["PlayerData"] = ReplaceAll(records["PlayerData"], R"("NumberOfLives":4)", R"("NumberOfLives":5)");
    return records;
}

Records SavedRecordsOf(TinyGame& game)
{
    Records records;
    // Keys come from Halfway, so other preferences such as SaveExists stay out of the comparison.
    for (const auto& [key, text] : Halfway)
        records[key] = game.Saved(key);
    return records;
}

Records SaveNow(TinyGame& game)
{
    // Saves without touching a flag, so health and lives are written as they stand.
    game.The<GameDataManager>().SaveGameState();
    return SavedRecordsOf(game);
}

TinyGameOptions From(const Records& records, int saveExists = 1)
{
    // The lambda copies the records and the number, since the caller's records may be temporaries.
    // TinyGame calls it before loading objects, so that they find the records in place.
    return {.Prepare = [=](Testing::TestWorld& world)
            {
                for (const auto& [key, text] : records)
                    world.Get<Preferences>().SetString(key, text);
                world.Get<Preferences>().SetInt("SaveExists", saveExists);
            }};
}

// The route depends on its order. The death costs a life, the PET at 3 is the money for the shop
// at 26, the egg at 4 is picked up on the way to the nest at 6, and the PS container at 17 unlocks
// the piece at 28.
void PlayHalfway(TinyGame& game)
{
    game.Die();
    game.WalkTo(3);
    game.Interact();
    game.WalkTo(6);
    game.OfferEgg();
    game.WalkTo(10);
    game.Interact();
    game.WalkTo(22);
    game.Interact();
    // The jump takes the gun out of the chest at 22. The chest at 24 is opened in the loop without
    // a jump, so its upgrade stays inside and is saved as not collected.
    game.JumpHigh();
    for (const float x : {24.0f, 26.0f, 28.0f})
    {
        game.WalkTo(x);
        game.Interact();
    }
    // The flag fills the health again before it saves.
    game.HeroHealth().Damage(7);
    game.WalkTo(32);
}

TEST(Saves, AGameThatIsQuitContinuesFromItsLastCheckpoint)
{
    const Testing::TempFolder folder;
    {
        // The folder outlives this game, and the game ends with the block, which stands for
        // quitting.
        TinyGame game(Rooms(), {.SaveFolder = folder.Path()});
        PlayHalfway(game);
        EXPECT_THAT(game.TakeTopics(), Contains("game-save"));
        EXPECT_EQ(SavedRecordsOf(game), HalfwayAtTheFlag());
        // This piece comes after the checkpoint, and so lies there again.
        game.WalkTo(35);
        game.Interact();
    }

    TinyGame game(Rooms(), {.SaveFolder = folder.Path()});
    game.RunFor(0.5);
    EXPECT_FALSE(game.The<InputManager>().IsSuspended()) << "a panel has come up";
    EXPECT_THAT(game.TakeTopics(), IsEmpty());
    // The flag is at 12 in the second room, so at 20 + 12 = 32.
    EXPECT_EQ(game.Feet(), (Vector2{32, 0}));
    EXPECT_EQ(game.HeroHealth().MaximumHealth, 40);
    EXPECT_TRUE(game.The<CharacterHandleWeapon>().AbilityPermitted());
    // The first PET was spent in the shop and the second was taken after the flag, so none is
    // held. The bunny's egg is in its nest, the cat's egg still in hand.
    for (const auto& [item, count] :
         std::map<std::string, int>{{"PET", 0}, {"PS", 1}, {"EggBunny", 0}, {"EggCat", 1}, {"MinerLamp", 1}})
        EXPECT_EQ(game.Holds(item), count) << item;
    for (const char* gone : {"Upgrades.ContainerPS", "Shop.Health1", "Lost.MinerLamp"})
        EXPECT_FALSE(game.Named(gone).ActiveSelf()) << gone;
    // The chest itself stays in the room; only its upgrade is switched off.
    EXPECT_FALSE(game.Named("Chests.Gun").Find("Upgrade")->ActiveSelf());
    EXPECT_FALSE(game.Named("Litter.PS").Child(0).ActiveSelf());
    EXPECT_THAT(game.Scenes().FindComponents<AnimalAnimation>(), SizeIs(2));
    // Saving straight after loading must give the same text back, which shows that loading dropped
    // nothing.
    EXPECT_EQ(SaveNow(game), HalfwayAtTheFlag());

    // The chest that was left open still offers its upgrade, the gate is open, and the game can be finished.
    game.WalkTo(24);
    game.JumpHigh();
    EXPECT_TRUE(game.The<PlayerController>().PlayerData.UnlockedDoubleJump);
    // The hero comes back to the miner carrying the lamp.
    game.WalkTo(10);
    EXPECT_EQ(game.Holds("PP"), 5);
    game.WalkTo(35);
    game.Interact();
    EXPECT_EQ(game.Holds("EggCat"), 1);
    // The cat's nest, at 20 + 18, is the last one to fill, and filling it leads to the credits.
    game.WalkTo(38);
    game.OfferEgg();
    game.RunFor(3.2);
    EXPECT_EQ(game.Scenes().Active().Name(), "CreditsScene");
}

TEST(Saves, EveryCheckpointSavesAndTheCurrentOneOnlyWhenComeBackToFromAfar)
{
    // Besides these two flags there is the one TinyGame puts at 2, with order 0.
    TinyGame game({Flag(5, 5) + Flag(3, 8)});
    // Pacing about the one just reached saves nothing; coming back to it from some way off saves again.
    for (const auto& [x, saves] :
         {std::pair{4.8f, 1}, {5.3f, 0}, {7.0f, 0}, {4.0f, 0}, {9.5f, 1}, {13.5f, 0}, {1.0f, 3}})
    {
        game.WalkTo(x);
        EXPECT_THAT(game.TakeTopics(), SizeIs(saves)) << x;
    }
    // The flag touched last counts, not the one with the highest order: 0 replaces 5 and 3.
    EXPECT_EQ(game.Saved("CheckpointData"), R"({"LastCheckpointID":0})");
    EXPECT_EQ(game.Saved("AnimalData"), R"({"nestsHaveAnimals":{}})");
    EXPECT_EQ(game.Saved("ChestData"), R"({"ChestOpenedStates":[]})");
}

TEST(Saves, AFlagFillsTheHealthAndTheLivesBeforeItSavesSoThatAContinueStartsWhole)
{
    const Testing::TempFolder folder;
    // Counts the icons that are fully opaque; a faded one stands for a lost life.
    const auto livesShown = [](TinyGame& game)
    {
        int shown = 0;
        for (const Ref<Image>& icon : game.Named("Lives").GetComponentsInChildren<Image>())
            shown += icon->Color.a == 1 ? 1 : 0;
        return shown;
    };
    {
        TinyGame game({Flag(1, 8)}, {.SaveFolder = folder.Path()});
        GameManager& lives = game.The<GameManager>();
        game.Die();
        game.Die();
        // Past the safety that follows a respawn.
        game.RunFor(1.5);
        // 30 - 26 leaves 4, and two deaths leave 3 of 5 lives. Both must still hold at 5, short of
        // the flag.
        game.HeroHealth().Damage(26);
        game.WalkTo(5);
        EXPECT_EQ(game.HeroHealth().CurrentHealth, 4);
        EXPECT_EQ(lives.CurrentLives, 3);
        game.WalkTo(8);
        EXPECT_EQ(game.HeroHealth().CurrentHealth, 30);
        EXPECT_EQ(lives.CurrentLives, 5);
        EXPECT_THAT(game.Saved("PlayerData"), HasSubstr(R"("NumberOfLives":5,"CurrentHealth":30,)"));
        game.RunFor(1);
        EXPECT_EQ(livesShown(game), 5);

        // Gone from it and back again, with a life lost on the way.
        game.WalkTo(13);
        game.HeroHealth().Damage(20);
        // Takes a life without killing the hero, who would otherwise be sent back to the flag.
        lives.LoseLife();
        // Drops the messages so far, so that the next check sees this visit alone.
        game.TakeTopics();
        game.WalkTo(8);
        EXPECT_THAT(game.TakeTopics(), ElementsAre("game-save"));
        EXPECT_EQ(game.HeroHealth().CurrentHealth, 30);
        EXPECT_EQ(lives.CurrentLives, 5);
        game.RunFor(1);
        EXPECT_EQ(livesShown(game), 5);
    }
    TinyGame game({Flag(1, 8)}, {.SaveFolder = folder.Path()});
    EXPECT_EQ(game.Feet().x, 8);
    EXPECT_EQ(game.HeroHealth().CurrentHealth, 30);
    EXPECT_EQ(game.The<GameManager>().CurrentLives, 5);
}

TEST(Saves, APieceInFlightIsSavedNeitherAsPickedNorAsHeld)
{
    const Testing::TempFolder folder;
    const std::vector rooms{Litter("PET", 5, 1) + Flag(1, 6.2f)};
    {
        TinyGame game(rooms, {.SaveFolder = folder.Path()});
        game.WalkTo(5);
        game.Hands.Press(Key::E);
        // The flag is 1.2 away, near enough to be touched before the piece has arrived. The save
        // then happens in mid-flight, and the piece lands only afterwards.
        game.WalkTo(6.2f);
        game.RunFor(1);
    }
    TinyGame game(rooms, {.SaveFolder = folder.Path()});
    EXPECT_EQ(game.Feet().x, 6.2f);
    EXPECT_EQ(game.Holds("PET"), 0);
    game.WalkTo(5);
    game.Interact();
    EXPECT_EQ(game.Holds("PET"), 1);
}

TEST(Saves, OneThatIsNotCompleteIsWipedBeforeAnythingReadsIt)
{
    // The records are whole, but SaveExists is 0. No key may be left, and the game starts at the
    // first flag with full lives.
    TinyGame game(Rooms(), From(Halfway, 0));
    EXPECT_THAT(game.Get<Preferences>().Keys(), IsEmpty());
    EXPECT_EQ(game.Feet().x, 2);
    EXPECT_EQ(game.The<GameManager>().CurrentLives, 5);
}

TEST(Saves, ADamagedRecordIsReportedAndStartsAfreshWhileTheOthersLoad)
{
    // What a new game with the same rooms would save; this is the expected text for whichever
    // record is damaged.
    const Records fresh = []
    {
        TinyGame game(Rooms());
        return SaveNow(game);
    }();
    // A missing value stands for an absent record. Some entries are partly sound, such as the nest
    // list with one bad key, yet the whole record has to start afresh. The level of 99999999999
    // does not fit an int and counts as damage, unlike INT_MAX in the next test.
    std::vector<std::pair<std::string, std::optional<std::string>>> damages = {
        {"AnimalData", R"({"nestsHaveAnimals":{"-1":true,"x":true}})"},
        {"AnimalData", R"({"nestsHaveAnimals":null})"},
        {"ChestData", R"({"ChestOpenedStates":7})"},
        {"ChestData", R"({"ChestOpenedStates":[{"ChestID":7,"Opened":true},null]})"},
        {"EggData", "[]"},
        {"NPCData", "null"},
        {"PlayerData", R"({"UnlockedGun":true,"MaxHPLevel":99999999999})"},
        {"PlayerData", R"({"UnlockedGun":true,"UnlockedWasteTypes":null})"},
        {"PlayerData", ""},
        {"WorldData", R"({"RoomsData":[{"RoomId":0,"WasteData":[null]}]})"},
        {"WorldData", R"({"RoomsData":[null,{"RoomId":1,"WasteData":[{"WasteID":1,"Picked":true}]}]})"},
        {"UpgradeData", ""},
        {"UpgradeData", R"({"persistentUpgradeData":[{"UpgradeId":6,"Collected":true},null]})"},
        {"CheckpointData", "7"},
    };
    for (const auto& [key, text] : Halfway)
    {
        damages.emplace_back(key, std::nullopt);
        // Cutting off the last character removes the closing brace. With the 14 cases above and
        // two for each of the 8 records this makes 30 games.
        damages.emplace_back(key, text.substr(0, text.size() - 1));
    }

    for (const auto& [key, text] : damages)
    {
        SCOPED_TRACE(key + ": " + text.value_or("absent"));
        Records records = Halfway;
        records.erase(key);
        if (text)
            records[key] = *text;
        TinyGame game(Rooms(), From(records));
        const std::vector<std::string> errors = game.TakeErrors();
        EXPECT_THAT(errors, Contains(HasSubstr(key)));
        // An absent or empty record has no text to show, so there just its key is looked for.
        if (text && !text->empty())
        {
            EXPECT_THAT(errors, Contains("Error in saved data. Debug json: " + *text));
        }
        // One record is expected as new and the other seven exactly as in Halfway, so damage must
        // not spread.
        records[key] = fresh.at(key);
        EXPECT_EQ(SaveNow(game), records);
    }
}

TEST(Saves, ValuesOutsideTheirRangesAreBroughtIntoThem)
{
    struct Case
    {
        int Saved;
        int Level;
        int Lives;
        int Health;
    };
    // Level 5 allows a health of 70, in steps of 10 from 30 at level 1. Zero is below the range as
    // well and becomes 1.
    for (const Case& expected : {Case{INT_MAX, 5, 5, 70}, Case{INT_MIN, 1, 1, 1}, Case{0, 1, 1, 1}})
    {
        SCOPED_TRACE(expected.Saved);
        Records records = Halfway;
        // Doubled braces come out of the formatting as single ones. Of the waste types 3, 6, -1, 3
        // the first stays as LDPE, 6 and -1 are no kinds, the second 3 is a repeat, and PET is
        // added though it was not listed.
        records["PlayerData"] =
            fmt::format(R"({{"MaxHPLevel":{0},"DamageLevel":{0},"NumberOfLives":{0},"CurrentHealth":{0},
    "UnlockedGun":true,"UnlockedWasteTypes":[3,6,-1,3]}})",
                        expected.Saved);
        records["NPCData"] = fmt::format(R"({{"npcDialogueStages":{{"5":{},"99":1}}}})", expected.Saved);
        // There is no flag with this order, so the hero starts at 2.
        records["CheckpointData"] = R"({"LastCheckpointID":99})";
        TinyGame game(Rooms(), From(records));
        game.RunFor(0.3);
        const PlayerData& player = game.The<PlayerController>().PlayerData;
        EXPECT_EQ(player.MaxHPLevel, expected.Level);
        EXPECT_EQ(game.The<CharacterHandleWeapon>().WeaponId(), std::to_string(expected.Level));
        EXPECT_EQ(game.The<GameManager>().CurrentLives, expected.Lives);
        EXPECT_EQ(game.HeroHealth().CurrentHealth, expected.Health);
        EXPECT_THAT(player.UnlockedWasteTypes, ElementsAre(WasteType::LDPE, WasteType::PET));
        EXPECT_EQ(game.Feet().x, 2);
    }
}

TEST(Saves, DamageBoughtBeforeTheGunIsNotLostByContinuing)
{
    Records records = Halfway;
    // Fields left out are accepted and take their defaults; here that leaves the gun locked.
    records["PlayerData"] = R"({"DamageLevel":3,"CurrentHealth":30})";
    records["CheckpointData"] = "{}";
    // Halfway lists upgrades as collected and names a flag that this room lacks, so both records
    // are emptied.
    records["UpgradeData"] = "{}";
    TinyGame game({Place("Upgrades/Gun", 5)}, From(records));
    game.WalkTo(5);
    EXPECT_EQ(game.The<CharacterHandleWeapon>().CurrentWeapon()->Name(), "VerdalisGun3");
}

TEST(Saves, OneWithEveryNestFilledGoesOnToTheCredits)
{
    Records records = Halfway;
    records["AnimalData"] = R"({"nestsHaveAnimals":{"-1":true,"7":true}})";
    TinyGame game(Rooms(), From(records));
    game.RunFor(3.2);
    EXPECT_EQ(game.Scenes().Active().Name(), "CreditsScene");
}

TEST(Saves, GoingBackToTheMenuFromAPauseKeepsTheSave)
{
    TinyGame game(Rooms(), From(Halfway));
    game.Hands.Press(Key::Escape);
    game.The<GameDataManager>().LoadMenuScene();
    game.RunFrames();
    EXPECT_EQ(game.Scenes().Active().Name(), "MainMenuScene");
    EXPECT_EQ(game.GetClock().TimeScale(), 1);
    // Halfway has 4 lives and a flag would have saved 5, so equality shows that neither continuing
    // nor leaving wrote the record anew.
    EXPECT_EQ(SavedRecordsOf(game), Halfway);
}

} // namespace
} // namespace Verdalis
