/*
 * Checks the hero's progress in small levels built for each test: starting state, upgrades, lives,
 * chests and the shop. Each test places its furniture at chosen x positions, walks the hero there,
 * and then reads health, bag, weapon or player data. References to the player data stay bound to
 * the live object, so later checks see the changes. Things for sale are described by ForSale,
 * which gives them all the same price and currency.
 */
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/resources.hpp"
#include "engine/widgets/text_mesh.hpp"
#include "game/player/base_upgrade.hpp"
#include "game/player/chest.hpp"
#include "game/player/player_controller.hpp"
#include "game/startup/constants.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/character_handle_weapon.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/combat/projectile.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "tests/game/tiny_game.hpp"

#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Player, StartsAtFullHealthWithNothingButThePetContainer)
{
    TinyGame game({""});
    EXPECT_EQ(game.HeroHealth().CurrentHealth, 30);
    EXPECT_EQ(game.The<PlayerController>().PlayerData, PlayerData{.UnlockedWasteTypes = {WasteType::PET}});
    // A start without a save is expected to log this warning, and the last check shows that merely
    // playing for a second writes no save.
    EXPECT_THAT(game.Logged(LogType::Warning), Contains("Player data was null!"));
    game.RunFor(1);
    EXPECT_THAT(game.Get<Preferences>().Keys(), IsEmpty());
}

TEST(Player, ShootsAndJumpsTwiceOnlyWithTheUpgrades)
{
    TinyGame game({Place("Upgrades/Gun", 5) + Place("Upgrades/DoubleJump", 7)});
    // Any projectile in the scene counts, even one from an earlier shot, so the call that expects
    // none has to come first.
    const auto shoots = [&]
    {
        game.Hands.Press(Key::X);
        game.RunFrames(2);
        return static_cast<bool>(game.Scenes().FindComponent<Projectile>());
    };
    const auto jumpsTwice = [&]
    {
        game.Hands.Press(Key::Space);
        // Long enough to leave the ground, so that the second press counts as a jump in the air.
        // The state is read before landing, and the 1.5 s afterwards bring the hero down for the
        // next call.
        game.RunFor(0.2);
        game.Hands.Press(Key::Space);
        game.RunFrames();
        const bool did = game.Hero().State().AirJumpsUsed > 0;
        game.RunFor(1.5);
        return did;
    };
    EXPECT_FALSE(shoots());
    EXPECT_FALSE(jumpsTwice());
    // Walks over both upgrades, at 5 and at 7.
    game.WalkTo(9);
    EXPECT_TRUE(shoots());
    EXPECT_TRUE(jumpsTwice());
    EXPECT_FALSE(game.Named("Upgrades.Gun").ActiveSelf());
}

TEST(Player, FourDeathsRespawnWithFullHealthAndTheFifthWipesTheSave)
{
    TinyGame game({Flag(1, 6)});
    // Goes past the flag at 6, so that coming back to exactly 6 can only be the respawn.
    game.WalkTo(9);
    for (int lives = 4; lives > 0; --lives)
    {
        game.Die();
        EXPECT_EQ(game.The<GameManager>().CurrentLives, lives);
        EXPECT_EQ(game.Feet(), (Vector2{6, 0}));
        EXPECT_EQ(game.HeroHealth().CurrentHealth, 30);
    }
    EXPECT_EQ(game.Get<Preferences>().GetInt("SaveExists"), 1);
    game.Die();
    EXPECT_EQ(game.Scenes().Active().Name(), "GameOverScene");
    EXPECT_THAT(game.Get<Preferences>().Keys(), IsEmpty());
}

TEST(Chests, OpenOnceAndOfferTheirUpgradeWithinAJump)
{
    TinyGame game({Place("Chests/Gun", 6)});
    const PlayerData& player = game.The<PlayerController>().PlayerData;
    game.WalkTo(6);
    // The same jump as at the end, made while the chest is shut: it must find nothing to take.
    game.JumpHigh();
    EXPECT_FALSE(player.UnlockedGun);

    game.Hands.Press(Key::E);
    game.RunFrames(5);
    // Further presses on the opened chest must neither hand over the upgrade nor spoil it; only
    // the jump reaches it.
    game.Interact();
    game.Interact();
    EXPECT_FALSE(player.UnlockedGun);
    game.JumpHigh();
    EXPECT_TRUE(player.UnlockedGun);
}

// Writes the item's settings as a JSON fragment. ForSale("Drone", "WasteCollectorUpgrade", 7)
// places Shop/Drone at 7 with "Components": {"WasteCollectorUpgrade": {"Price": 5, ...}}. The
// component has to be one that takes a price and a currency.
Furniture ForSale(std::string_view item, std::string_view component, float x)
{
    return Place(std::string("Shop/").append(item), x,
                 std::string(R"("Components": {")")
                     .append(component)
                     .append(R"(": {"Price": 5, "CurrencyType": "@Prefabs/Litter/Pickups/HDPE"}})"));
}

TEST(Shop, SellsNeighbouringItemsOnceEachForTheirPrice)
{
    TinyGame game({ForSale("Health1", "MaxHPUpgrade", 5) + ForSale("Damage1", "WeaponDamageUpgrade", 6) +
                   ForSale("Drone", "WasteCollectorUpgrade", 7)});
    const PlayerData& player = game.The<PlayerController>().PlayerData;
    const TextMesh& label = *game.Named("Shop.Drone").GetComponentInChildren<TextMesh>();
    EXPECT_EQ(label.GetText(), "5\nHDPE");
    EXPECT_EQ(label.Color, Constants::WasteColors::HDPE);
    game.Give("PET", 50);
    // 14 HDPE pay for two items at 5 and leave 4, one short of the third. The PET is there to show
    // that another material is never taken instead.
    game.Give("HDPE", 14);
    game.HeroHealth().Damage(7);

    game.WalkTo(6);
    game.Interact();
    // A second press on a sold item buys nothing: 14 - 5 leaves 9, not 4.
    game.Interact();
    EXPECT_EQ(game.Holds("HDPE"), 9);
    EXPECT_EQ(game.The<CharacterHandleWeapon>().CurrentWeapon()->Name(), "VerdalisGun2");
    game.WalkTo(5);
    game.Interact();
    // Health was 30 - 7 = 23, so 40 means that the upgrade raises the maximum by 10 and also heals
    // fully.
    EXPECT_EQ(game.HeroHealth().CurrentHealth, 40);
    game.WalkTo(7);
    game.Interact();
    EXPECT_THAT(game.TakeTopics(), ElementsAre("not-enough-money HDPE"));
    EXPECT_FALSE(player.UnlockedWasteCollector);
    game.Give("HDPE");
    game.Interact();
    EXPECT_TRUE(player.UnlockedWasteCollector);
    EXPECT_EQ(game.Holds("HDPE"), 0);
    EXPECT_EQ(game.Holds("PET"), 50);
}

TEST(Shop, OnlyTheFirstSlotPays)
{
    TinyGame game({ForSale("Drone", "WasteCollectorUpgrade", 5)});
    // Set before giving, so that 7 HDPE split into stacks of 4 and 3. Together they would cover
    // the price of 5, but the first stack alone does not.
    game.GetResources().Require<InventoryItem>("Items/HDPE")->MaximumStack = 4;
    game.Give("HDPE", 7);
    game.WalkTo(5);
    game.Interact();
    EXPECT_THAT(game.TakeTopics(), ElementsAre("not-enough-money HDPE"));
}

TEST(Shop, LevelsStopAtFive)
{
    TinyGame game({""});
    auto& player = game.The<PlayerController>();
    // Six calls for four possible steps: 30 + 4 * 10 = 70 health and the fifth gun. The last two
    // must change nothing.
    for (int i = 0; i < 6; ++i)
    {
        player.UpgradeMaxHP();
        player.UpgradeDamage();
    }
    EXPECT_EQ(game.HeroHealth().MaximumHealth, 70);
    EXPECT_EQ(game.The<CharacterHandleWeapon>().CurrentWeapon()->Name(), "VerdalisGun5");
}

} // namespace
} // namespace Verdalis
