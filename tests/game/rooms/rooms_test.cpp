/*
 * Checks what rooms do as the hero enters and leaves them: monsters come back while litter
 * remains, a room without litter becomes cleared, and monsters in a room not yet entered stay put.
 * The last test rides an elevator from end to end. Positions inside the second room are shifted by
 * 20, so its litter at 2 is reached by walking to 22.
 */
#include "game/player/player_controller.hpp"
#include "game/rooms/elevator_moving_platform.hpp"
#include "game/rooms/enemy_container.hpp"
#include "game/rooms/extended_room.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/characters/walker_brain.hpp"
#include "kits/platformer/combat/health.hpp"
#include "tests/game/tiny_game.hpp"

#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

using testing::SizeIs;

/// A walker that keeps to its place.
Furniture Sentry(float x)
{
    return Place("Monsters/Walker", x, R"("Components": {"EnemySpawner": {"Range": 0.2}})");
}

int Monsters(TinyGame& game)
{
    // Room1 is the second room, as RoomJson counts from 0. With a single room Named would throw.
    return game.Named("Room1").GetComponent<EnemyContainer>()->GetEnemyCount();
}

TEST(Rooms, MonstersReturnAtEveryEntryWhileThereIsLitter)
{
    TinyGame game({"", Litter("PET", 1.5f, 1) + Sentry(7)});
    game.The<PlayerController>().UnlockGun();
    game.WalkTo(22);
    EXPECT_EQ(Monsters(game), 1);
    // Inactive walkers are searched too, so a second, hidden one would fail this.
    EXPECT_THAT(game.Scenes().FindComponents<WalkerBrain>(Include::Inactive), SizeIs(1));
    game.Hands.Hold(Key::X);
    EXPECT_TRUE(game.RunUntil([&] { return Monsters(game) == 0; }, 2));
    game.Hands.Release(Key::X);

    game.WalkTo(18);
    EXPECT_FALSE(game.The<WastePickup>().IsActiveAndEnabled());
    game.WalkTo(22);
    EXPECT_EQ(Monsters(game), 1);
    EXPECT_TRUE(game.The<WastePickup>().IsActiveAndEnabled());
}

TEST(Rooms, ACleanRoomIsClearedByLeavingIt)
{
    TinyGame game({"", Litter("PET", 2, 1) + Sentry(7)});
    const ExtendedRoom& room = *game.Named("Room1").GetComponent<ExtendedRoom>();
    game.WalkTo(22);
    game.Interact();
    game.WalkTo(18);
    // Walking out with the litter taken does not yet show the room as cleared; that holds once he
    // has come back in.
    EXPECT_FALSE(room.IsCleared());
    game.WalkTo(22);
    EXPECT_TRUE(room.IsCleared());
    EXPECT_EQ(Monsters(game), 0);
}

TEST(Rooms, MonstersOfOtherRoomsRestAndTheRespawnFindsSolidGround)
{
    TinyGame game({"", Litter("PET", 2, 1) + Place("Monsters/Walker", 8) + Place("Monsters/Hopper", 12) +
                           Place("Monsters/Flyer", 16)});
    game.RunFor(3);
    // The hero is still in the first room. Three monsters are counted, and the walker has not
    // moved from 20 + 8 = 28.
    EXPECT_EQ(Monsters(game), 3);
    EXPECT_EQ(game.Named("Walker").GetTransform().Position(), Vector3(28, 0));

    game.WalkTo(26);
    EXPECT_TRUE(game.RunUntil([&] { return game.HeroHealth().CurrentHealth < 30; }));
    game.Die();
    game.RunFor(1);
    EXPECT_EQ(game.Feet(), (Vector2{2, 0}));
    // The count was 3 before he first went in; after dying back to the first room it is 0.
    EXPECT_EQ(Monsters(game), 0);
}

TEST(Rooms, TheElevatorStopsAtEachEndUntilItIsStartedAgain)
{
    TinyGame game({Place("Elevator", 6)});
    auto& elevator = game.The<ElevatorMovingPlatform>();
    game.WalkTo(6);
    // The first ride begins without a press, the later ones after Space. Landing at 4 or 0 after 6
    // seconds shows that the platform waits at its end.
    for (const float landing : {4.0f, 0.0f, 4.0f, 0.0f})
    {
        game.RunFor(6);
        EXPECT_NEAR(game.Feet().y, landing, 0.001);
        EXPECT_FALSE(elevator.IsAuthorized());
        game.Hands.Press(Key::Space);
    }
}

} // namespace
} // namespace Verdalis
