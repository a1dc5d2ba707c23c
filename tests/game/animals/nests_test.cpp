/*
 * Plays whole scenes of eggs and nests through simulated keys: an egg is picked up, carried,
 * refused or accepted, and a filled nest brings its animals, opens the way or ends the game.
 * Furniture is placed by its x position, one string for each room, and the hero walks to those
 * positions. What the game announces is read with TakeTopics, which empties the list, so each
 * check sees just what came since the last one.
 */
#include "engine/graphics/animator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/resources.hpp"
#include "engine/widgets/image.hpp"
#include "game/animals/animal_animation.hpp"
#include "game/animals/animal_egg_pickup.hpp"
#include "game/animals/animal_egg_spawner.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/animals/animal_prefab_manager.hpp"
#include "game/player/player_controller.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/inventory/inventory_input_manager.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "tests/game/tiny_game.hpp"

#include <gmock/gmock.h>

#include <set>

namespace Verdalis
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<Ref<AnimalAnimation>> Animals(TinyGame& game)
{
    // Includes inactive ones, because the animals of a room that the player has left are switched
    // off.
    return game.Scenes().FindComponents<AnimalAnimation>(Include::Inactive);
}

TEST(Nests, AnEggIsKeptUntilItsOwnNestIsCleanAndSafe)
{
    // The litter and the monster lie beyond the duck's nest, so the hero can reach and try both
    // nests while the room is neither clean nor safe.
    TinyGame game({Place("Eggs/Duck", 4) + Place("Nests/Cat", 6) + Place("Nests/Duck", 9) + Litter("PET", 12, 1) +
                   Place("Monsters/Walker", 17, R"("Components": {"EnemySpawner": {"Range": 0.2}})")});
    const auto offerAt = [&](float x)
    {
        game.WalkTo(x);
        game.OfferEgg();
        EXPECT_FALSE(game.The<InventoryInputManager>().IsOpen());
        return game.TakeTopics();
    };
    // Using the egg from the bag with no nest in reach must close the bag and leave the egg in it.
    game.WalkTo(4);
    game.Hands.Press(Key::I);
    game.RunFrames(2);
    game.Hands.Press(Key::Enter);
    EXPECT_FALSE(game.The<InventoryInputManager>().IsOpen());
    EXPECT_EQ(game.Holds("EggDuck"), 1);

    EXPECT_THAT(offerAt(6), ElementsAre("wrong-animal"));
    // Litter and a monster are both still there, but litter is reported first; the monster is
    // named once the litter is gone. The number in the topic is how many are left.
    EXPECT_THAT(offerAt(9), ElementsAre("area-not-clean 1"));
    game.WalkTo(12);
    game.Interact();
    EXPECT_THAT(offerAt(9), ElementsAre("area-not-safe 1"));
    EXPECT_EQ(game.Holds("EggDuck"), 1);

    game.The<PlayerController>().UnlockGun();
    game.WalkTo(12);
    // Shoots from 12 towards the monster at 17, holding the key for two seconds to give the shots
    // time to land.
    game.Hands.Hold(Key::X);
    game.RunFor(2);
    game.Hands.Release(Key::X);
    EXPECT_THAT(offerAt(9), ElementsAre("animal-placed"));
    EXPECT_EQ(game.Holds("EggDuck"), 0);
    EXPECT_THAT(Animals(game), SizeIs(2));
    // Long enough for the room-zero topic, which the gate test below hears about two seconds after
    // the placing. Here the cat's nest in the same room is still empty, and nothing comes.
    game.RunFor(3);
    EXPECT_THAT(game.TakeTopics(), IsEmpty());
}

TEST(Nests, AnEggThatTheInventoryRefusesStaysInTheWorld)
{
    TinyGame game({Place("Eggs/Goat", 4)});
    game.The<Inventory>().Capacity = 0;
    // Walks past the egg at 4. With no room in the bag the egg must be neither marked as picked
    // nor switched off, or it would be lost for good.
    game.WalkTo(6);
    EXPECT_FALSE(game.The<AnimalEggSpawner>().EggData.Picked);
    EXPECT_TRUE(game.The<AnimalEggPickup>().IsActiveAndEnabled());

    game.The<Inventory>().Capacity = 1;
    game.WalkTo(4);
    EXPECT_TRUE(game.The<AnimalEggSpawner>().EggData.Picked);
    EXPECT_EQ(game.Holds("EggGoat"), 1);
}

TEST(Nests, TheFirstOneOpensTheGateAndNoLongerPrompts)
{
    // The gate stands in the first room and the cat's nest in the second, so filling the bunny's
    // nest completes the first room but not the game.
    TinyGame game({Place("Eggs/Bunny", 4) + Place("Nests/Bunny", 6) + Place("Gate", 12), Place("Nests/Cat", 5)});
    const Image& prompt = *game.The<AnimalNest>().GetComponentInChildren<Image>();
    // Three seconds of walking right end before 12, because the gate is shut. After the placing,
    // the walk to 14 goes through the same spot.
    game.Hands.Hold(Key::Right);
    game.RunFor(3);
    game.Hands.Release(Key::Right);
    EXPECT_LT(game.Feet().x, 12);

    game.WalkTo(6);
    game.RunFor(0.5);
    EXPECT_EQ(prompt.Color.a, 1);
    game.OfferEgg();
    // The two waits bracket the second topic: it comes between 1.8 and 2.1 seconds after the egg
    // is placed.
    game.RunFor(1.8);
    EXPECT_THAT(game.TakeTopics(), ElementsAre("animal-placed"));
    game.RunFor(0.3);
    EXPECT_THAT(game.TakeTopics(), ElementsAre("room-zero"));
    game.WalkTo(14);
    game.WalkTo(6);
    game.RunFor(0.5);
    EXPECT_EQ(prompt.Color.a, 0);
}

TEST(Nests, AnimalsOfEverySpeciesLiveBesideTheirNestWhileThePlayerIsInTheRoom)
{
    Furniture nests;
    for (const auto& species : TypeOf<AnimalType>().Enumerators())
        nests += Place("Nests/" + species.Name, 8);
    TinyGame game({nests, Place("Nests/Cat", 9)});
    // Fills the nests of the first room directly, without eggs. The cat's nest in the second room
    // stays empty.
    for (const Ref<AnimalNest>& nest : game.Named("Room0").GetComponentsInChildren<AnimalNest>())
        nest->InstantiateAnimals();
    const auto animals = Animals(game);
    // Two animals to a nest makes eight species; the number changes when a species is added.
    ASSERT_THAT(animals, SizeIs(16));

    game.WalkTo(22);
    EXPECT_FALSE(animals[0]->IsActiveAndEnabled());
    game.Hands.Hold(Key::Left);
    // Stops on the frame in which the room comes back, because the animals are half a unit above
    // the ground just then and have come down to 0 by the first check of the loop below.
    ASSERT_TRUE(game.RunUntil([&] { return animals[0]->IsActiveAndEnabled(); }));
    game.Hands.Release(Key::Left);
    EXPECT_NEAR(animals[0]->GetTransform().LocalPosition().y, 0.5, 0.05);

    // Samples 16 animals once a second for 15 seconds, enough for each state to turn up. A set
    // keeps its entries sorted, so the expected names must be in alphabetical order.
    std::set<std::string> states;
    for (int second = 0; second < 15; ++second)
    {
        game.RunFor(1);
        for (const Ref<AnimalAnimation>& animal : animals)
        {
            const Vector3 place = animal->GetTransform().LocalPosition();
            ASSERT_TRUE(place.x >= 0 && place.x <= 4 && place.y == 0);
            states.insert(animal->GetComponent<Animator>()->CurrentState());
        }
    }
    EXPECT_THAT(states, ElementsAre("eat", "idle", "jump", "sleep", "walk"));
}

TEST(Nests, ANestWhoseSpeciesCannotBeLoadedCanStillBeFilled)
{
    // Breaks the species file before the game starts, so the error is logged at loading and not
    // when the egg is offered.
    TinyGame game({Place("Eggs/Cat", 4) + Place("Nests/Cat", 6)}, {.Prepare = [](Testing::TestWorld& world) {
                      world.AddFile("resources/Animals/Persian2.json", "{");
                  }});
    EXPECT_THAT(game.TakeErrors(), Contains("Could not load animal of type: Cat"));
    game.WalkTo(6);
    game.OfferEgg();
    EXPECT_TRUE(game.The<AnimalNest>().NestData.HasAnimals);
}

TEST(Nests, TheLastOneLeadsToTheCreditsWithNoSaveLeftWhateverHappensMeanwhile)
{
    // Each of these runs right after the last egg is offered, while the way to the credits is
    // already under way, and each could write a save, restart the room or stop the clock.
    const std::pair<const char*, std::function<void(TinyGame&)>> interludes[] = {
        {"a checkpoint during the fade",
         [](TinyGame& game)
         {
             // By now the fade has begun; walking back from 7 to 4 passes both flags.
             game.RunFor(2.1);
             game.WalkTo(4);
         }},
        {"the loss of the last life",
         [](TinyGame& game)
         {
             game.The<GameManager>().CurrentLives = 1;
             game.Die();
         }},
        {"a pause during the fade",
         [](TinyGame& game)
         {
             game.RunFor(2.1);
             game.Hands.SetFocus(false);
         }},
    };
    for (const auto& [name, interlude] : interludes)
    {
        SCOPED_TRACE(name);
        TinyGame game({Place("Eggs/Cat", 3) + Flag(1, 4) + Flag(2, 6) + Place("Nests/Cat", 7)});
        game.WalkTo(7);
        game.OfferEgg();
        interlude(game);
        EXPECT_TRUE(game.RunUntil([&] { return game.Scenes().Active().Name() == "CreditsScene"; }, 3));
        // A save left behind would let a finished game be continued. The time scale must be back
        // at 1 even after the pause.
        EXPECT_THAT(game.Get<Preferences>().Keys(), IsEmpty());
        EXPECT_EQ(game.GetClock().TimeScale(), 1);
    }
}

} // namespace
} // namespace Verdalis
