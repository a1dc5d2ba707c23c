/*
 * Follows people's errands from the first meeting to the reward, and checks which lines are heard
 * at each stage. A test walks the hero between person, lost thing, egg and nest by x position, and
 * TalkAt collects the dialogue as a list of lines. Every person here who is talked to has the same
 * four sequences from Lines, so the words heard tell the stage: "Hello" first, "Well?" while the
 * task is open, "Thanks" once and then "Bye". The rewards are counted in the bag, to catch one
 * paid twice.
 */
#include "engine/widgets/text.hpp"
#include "game/animals/animal_nest.hpp"
#include "kits/platformer/gui/dialogue_zone.hpp"
#include "tests/game/tiny_game.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <tuple>

namespace Verdalis
{
namespace
{

using testing::ElementsAre;

// A JSON fragment without outer braces, so that more settings can be appended after a comma.
constexpr std::string_view Lines = R"("Components": {"NPCController": {"InitialMessageSequence": ["Hello", "Help"],
    "PendingMessageSequence": ["Well?"], "RewardMessageSequence": ["Thanks"], "CompletedMessageSequence": ["Bye"]}})";

/// Goes there, beside a person, and hears a dialogue to its end.
std::vector<std::string> TalkAt(TinyGame& game, float x)
{
    game.WalkTo(x);
    const auto& zone = game.The<DialogueZone>();
    std::vector<std::string> heard;
    // The first press opens the dialogue, and each later one moves on until the zone stops
    // talking. The result is empty if no dialogue opens.
    for (game.Interact(); zone.IsTalking(); game.Interact())
        heard.push_back(zone.LineLabel->GetText());
    return heard;
}

/// To the person at x = 6.
std::vector<std::string> Talk(TinyGame& game)
{
    return TalkAt(game, 6);
}

TEST(Quests, AFetchedThingIsRewardedOnceAndKept)
{
    TinyGame game({Place("People/Fisher", 6, Lines) + Place("Lost/FisherHat", 14)});
    const SceneObject& hat = *game.Named("People.Fisher").Find("Figure/Pose/Body/Head/Hat");
    // Walks past the person without a word, which must not count as the first meeting.
    game.WalkTo(10);
    EXPECT_THAT(Talk(game), ElementsAre("Hello", "Help"));
    game.WalkTo(10);
    EXPECT_THAT(Talk(game), ElementsAre("Well?"));
    EXPECT_FALSE(hat.ActiveSelf());

    game.WalkTo(14);
    game.WalkTo(6);
    // The reward is paid and the hat put on as soon as the hero arrives with it, before any line
    // is spoken.
    EXPECT_EQ(game.Holds("PVC"), 5);
    EXPECT_TRUE(hat.ActiveSelf());
    game.WalkTo(10);
    EXPECT_THAT(Talk(game), ElementsAre("Thanks"));
    game.WalkTo(10);
    EXPECT_THAT(Talk(game), ElementsAre("Bye"));
    EXPECT_THAT(Talk(game), ElementsAre("Bye"));
    EXPECT_EQ(game.Holds("PVC"), 5);
    EXPECT_EQ(game.Holds("FisherHat"), 1);
}

TEST(Quests, WalkingAwayFromTheFirstLinesSetsTheTaskAndAFilledNestEndsIt)
{
    // Starts with a comma because it is appended to Lines. "#nest" points to the nest placed with
    // the Id "nest".
    const std::string task = R"(, "Overrides": {"Quest": {"Components": {"Quest": {"nestToSave": "#nest"}}}})";
    TinyGame game({Place("People/Farmer", 6, std::string(Lines) + task) + Place("Eggs/Alpaca", 10) +
                   Place("Nests/Alpaca", 12, R"("Id": "nest")") + Place("Nests/Cat", 18)});
    game.WalkTo(6);
    // Opens the dialogue and leaves after this single press, so "Help" is never reached; the task
    // must be set all the same. The walk to 10 also picks up the egg.
    game.Interact();
    game.WalkTo(10);
    EXPECT_THAT(Talk(game), ElementsAre("Well?"));
    game.WalkTo(12);
    game.OfferEgg();
    EXPECT_THAT(Talk(game), ElementsAre("Thanks"));
    EXPECT_EQ(game.Holds("HDPE"), 5);
}

// Runs five orders of events for two people. However the hero got there, each must end with the
// thing in the bag and the person still owing thanks, which the shared checks at the end then
// collect.
TEST(Quests, AThingHeldIsThankedForInEveryOrderOfMeetingAndFetching)
{
    // The person stands at 12, and the second flag at 10.8 lies inside the person's trigger, so that the hero comes
    // back to life, or continues, already beside the person. The thing to fetch lies at 5, between the first flag and
    // the person.
    struct Order
    {
        const char* Name;
        std::function<void(TinyGame&)> Play;
        /// Run in a second game on the first one's save, when set.
        std::function<void(TinyGame&)> Continue;
    };
    const std::vector<Order> orders = {
        {"fetched before meeting",
         [](TinyGame& game)
         {
             game.WalkTo(5);
             EXPECT_THAT(TalkAt(game, 12), ElementsAre("Hello", "Help"));
         }},
        {"met, fetched, then died and back at the flag beside the person",
         [](TinyGame& game)
         {
             EXPECT_THAT(TalkAt(game, 12), ElementsAre("Hello", "Help"));
             game.WalkTo(5);
             game.Die();
             EXPECT_NEAR(game.Feet().x, 10.8f, 0.01f);
         }},
        {"fetched, met, then died and back at the flag beside the person",
         [](TinyGame& game)
         {
             game.WalkTo(5);
             EXPECT_THAT(TalkAt(game, 12), ElementsAre("Hello", "Help"));
             game.Die();
             EXPECT_NEAR(game.Feet().x, 10.8f, 0.01f);
         }},
        {"fetched, saved at the flag beside the person, and continued",
         [](TinyGame& game)
         {
             // The hero has not spoken to the person when the game is saved, so the continued game
             // must still begin with "Hello" and yet know of the thing.
             game.WalkTo(5);
             game.WalkTo(10.8f);
         },
         [](TinyGame& game)
         {
             EXPECT_NEAR(game.Feet().x, 10.8f, 0.01f);
             EXPECT_THAT(TalkAt(game, 11), ElementsAre("Hello", "Help"));
         }},
        {"met, fetched, saved at the flag beside the person, and continued",
         [](TinyGame& game)
         {
             EXPECT_THAT(TalkAt(game, 12), ElementsAre("Hello", "Help"));
             // The flag at 10.8 was already passed on the way to 12, before the thing was fetched.
             // What is continued from must hold both the meeting and the thing.
             game.WalkTo(5);
             game.WalkTo(2);
             game.WalkTo(10.8f);
         },
         [](TinyGame& game) { EXPECT_NEAR(game.Feet().x, 10.8f, 0.01f); }},
    };
    for (const auto& [person, thing, reward] :
         {std::tuple{"Fisher", "FisherHat", "PVC"}, std::tuple{"Miner", "MinerLamp", "PP"}})
    {
        for (const Order& order : orders)
        {
            // Names the person and the order in each failure, including those inside Play and
            // Continue.
            SCOPED_TRACE(std::string(person) + ", " + order.Name);
            // Declared before the game, so it is destroyed after it and the save folder outlasts
            // every game that uses it.
            const Testing::TempFolder folder;
            const std::vector rooms{Place(fmt::format("Lost/{}", thing), 5) + Flag(1, 10.8f) +
                                    Place(fmt::format("People/{}", person), 12, Lines)};
            std::optional<TinyGame> game(std::in_place, rooms, TinyGameOptions{.SaveFolder = folder.Path()});
            order.Play(*game);
            if (order.Continue)
            {
                // emplace destroys the first game before it builds the second, so the two never
                // share the folder at the same time.
                game.emplace(rooms, TinyGameOptions{.SaveFolder = folder.Path()});
                order.Continue(*game);
            }
            // Stops the whole test here, since the lines and rewards below mean nothing without
            // the thing.
            ASSERT_EQ(game->Holds(thing), 1);
            EXPECT_THAT(TalkAt(*game, 11.5f), ElementsAre("Thanks"));
            EXPECT_EQ(game->Holds(reward), 5);
            // Asked again on the same spot: the thanks must not be repeated, nor the reward of 5
            // grow to 10.
            EXPECT_THAT(TalkAt(*game, 11.5f), ElementsAre("Bye"));
            EXPECT_EQ(game->Holds(reward), 5);
        }
    }
}

TEST(Quests, ANestFilledBesideItsPersonIsThankedForWithoutWalkingAway)
{
    const std::string task = R"(, "Overrides": {"Quest": {"Components": {"Quest": {"nestToSave": "#nest"}}}})";
    TinyGame game({Place("People/Farmer", 6, std::string(Lines) + task) + Place("Eggs/Alpaca", 3) +
                   Place("Nests/Alpaca", 7.8f, R"("Id": "nest")") + Place("Nests/Cat", 18)});
    EXPECT_THAT(TalkAt(game, 6), ElementsAre("Hello", "Help"));
    game.WalkTo(3);
    EXPECT_THAT(TalkAt(game, 6), ElementsAre("Well?"));
    // Only 1.8 from the person at 6. The hero goes from here straight to 6.5, so the thanks cannot
    // depend on having walked far off and come back.
    game.WalkTo(7.8f);
    game.OfferEgg();
    ASSERT_TRUE(game.The<AnimalNest>().NestData.HasAnimals);
    EXPECT_THAT(TalkAt(game, 6.5f), ElementsAre("Thanks"));
    EXPECT_EQ(game.Holds("HDPE"), 5);
}

TEST(Quests, ATaskWithoutItsNestIsReported)
{
    // Placed without the override that names a nest, unlike the farmers above. Exactly one error
    // is expected.
    TinyGame game({Place("People/Farmer", 6)});
    game.WalkTo(6);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Quest Nest is null!"));
}

TEST(Quests, ALostThingWithoutItsItemIsReportedAndHarmsNothing)
{
    TinyGame game({Place("Lost/FisherHat", 8, R"("Components": {"LostItemPickup": {"Item": null}})")});
    // Reported at the start, before the hero comes near. Touching the thing afterwards must add
    // nothing to the bag and leave it lying there.
    EXPECT_THAT(game.TakeErrors(), ElementsAre("The lost thing \"Lost.FisherHat\" has no item"));
    game.WalkTo(8);
    EXPECT_EQ(game.Holds("FisherHat"), 0);
    EXPECT_TRUE(game.Named("Lost.FisherHat").ActiveSelf());
}

} // namespace
} // namespace Verdalis
