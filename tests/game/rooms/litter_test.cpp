/*
 * Plays small one-room or two-room games to check how waste is collected: by a press on E, by the
 * drone, against locked kinds and against a full inventory. Each test builds a TinyGame from JSON
 * furniture, walks the hero, presses keys and compares what the inventory holds with the pieces
 * the room still counts. A press starts a flight that takes time, so a piece is counted some
 * frames after the key.
 */
#include "engine/graphics/sprite_renderer.hpp"
#include "game/player/player_controller.hpp"
#include "game/rooms/drone_controller.hpp"
#include "game/rooms/waste_container.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "kits/inventory/inventory.hpp"
#include "tests/game/tiny_game.hpp"

#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

int LitterLeft(TinyGame& game)
{
    return game.The<WasteContainer>().GetWasteCount();
}

TEST(Litter, APressCollectsOnePieceAndATouchNone)
{
    TinyGame game({Litter("PET", 5, 1) + Litter("PET", 5.2f, 2)});
    game.WalkTo(5);
    game.RunFor(1);
    EXPECT_TRUE(game.The<WastePickup>().IsCollidingWithPlayer());
    EXPECT_EQ(game.Holds("PET"), 0);

    // The wait is split to catch the piece in the air: it is not held at 0.4 but is at 0.6, which
    // is as long as Interact waits.
    game.Hands.Press(Key::E);
    game.RunFor(0.4);
    EXPECT_EQ(game.Holds("PET"), 0);
    game.RunFor(0.2);
    EXPECT_EQ(game.Holds("PET"), 1);
    EXPECT_EQ(LitterLeft(game), 1);

    game.Interact();
    game.Interact();
    EXPECT_EQ(game.Holds("PET"), 2);
    EXPECT_EQ(LitterLeft(game), 0);
}

TEST(Litter, ALockedKindBlocksTheCollectorUntilItsContainerIsFound)
{
    TinyGame game({Litter("HDPE", 5, 1) + Litter("PET", 5.3f, 2) + Place("Upgrades/ContainerHDPE", 10)});
    game.WalkTo(5);
    game.Interact();
    game.Interact();
    EXPECT_THAT(game.TakeTopics(), ElementsAre("not-unlocked HDPE", "not-unlocked HDPE"));
    EXPECT_EQ(LitterLeft(game), 2);

    // The container at 10 is taken by walking to it. The same two presses at 5 then yield both
    // kinds, where before the nearer HDPE held up the PET as well.
    game.WalkTo(10);
    EXPECT_THAT(game.TakeTopics(), ElementsAre("unlocked-container HDPE"));
    game.WalkTo(5);
    game.Interact();
    game.Interact();
    EXPECT_EQ(game.Holds("HDPE"), 1);
    EXPECT_EQ(game.Holds("PET"), 1);
}

TEST(Litter, TheDroneTakesAllInItsWiderReachAndNamesEachLockedKindOnce)
{
    // From 8 the pieces at 7 and 9.8 are in reach, the one at 12 is not, which makes 2 PET. The
    // two PS, at 6.2 and 9, give one message between them.
    TinyGame game({Litter("PS", 6.2f, 1) + Litter("PET", 7, 2) + Litter("PVC", 8, 3) + Litter("PS", 9, 4) +
                   Litter("PET", 9.8f, 5) + Litter("PET", 12, 6)});
    EXPECT_FALSE(game.The<DroneController>().IsActiveAndEnabled());
    game.The<PlayerController>().UnlockWasteCollector();
    EXPECT_TRUE(game.The<DroneController>().IsActiveAndEnabled());
    game.WalkTo(8);
    game.Interact();
    EXPECT_EQ(game.Holds("PET"), 2);
    EXPECT_THAT(game.TakeTopics(), ElementsAre("not-unlocked PS", "not-unlocked PVC"));
    // The PET pieces share one name, and Named returns the first match.
    EXPECT_NEAR(game.Named("Litter.PET").Child(0).GetTransform().Position().x, game.Feet().x, 0.01);

    game.Interact();
    EXPECT_THAT(game.TakeTopics(), IsEmpty());
}

TEST(Litter, APieceInFlightCountsExactlyOnce)
{
    // Each interruption starts with the piece at 19.5 in flight. The one at 10 is out of reach, so
    // one held and one left is the right sum.
    const std::pair<const char*, std::function<void(TinyGame&)>> interruptions[] = {
        {"jumping after it and pressing again",
         [](TinyGame& game)
         {
             game.RunFor(0.25);
             game.Hands.Hold(Key::Space);
             for (int frame = 0; frame < 30; ++frame)
                 game.Hands.Press(Key::E);
         }},
        {"leaving the room and coming back",
         [](TinyGame& game)
         {
             // Room 0 ends at 20, so 21 lies in the empty second room.
             game.WalkTo(21);
             game.RunFor(1);
             game.WalkTo(19.5f);
             game.Interact();
         }},
        {"dying", [](TinyGame& game) { game.Die(); }},
    };
    for (const auto& [name, interrupt] : interruptions)
    {
        SCOPED_TRACE(name);
        TinyGame game({Litter("PET", 19.5f, 1) + Litter("PET", 10, 2), ""});
        game.WalkTo(19.5f);
        game.Hands.Press(Key::E);
        interrupt(game);
        game.RunFor(1);
        EXPECT_EQ(game.Holds("PET"), 1);
        EXPECT_EQ(LitterLeft(game), 1);
        EXPECT_FALSE(game.The<WastePickup>().IsActiveAndEnabled());
    }
}

TEST(Litter, APieceThatTheInventoryRefusesLiesWhereItLay)
{
    TinyGame game({Litter("PET", 5, 1)});
    WastePickup& piece = game.The<WastePickup>();
    // A copy taken before the press, to compare with after the refusal.
    const Vector3 place = piece.GetTransform().Position();
    game.The<Inventory>().Capacity = 0;
    game.WalkTo(5);
    game.Interact();
    EXPECT_EQ(LitterLeft(game), 1);
    EXPECT_EQ(piece.GetTransform().Position(), place);
    EXPECT_EQ(piece.SpriteRenderer()->Color.a, 1);

    game.The<Inventory>().Capacity = 1;
    game.WalkTo(8);
    game.WalkTo(5);
    game.Interact();
    EXPECT_EQ(game.Holds("PET"), 1);
}

} // namespace
} // namespace Verdalis
