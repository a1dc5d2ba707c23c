#include "engine/widgets/text.hpp"
#include "kits/platformer/gui/dialogue_zone.hpp"
#include "tests/game/tiny_game.hpp"

#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

using testing::ElementsAre;

constexpr std::string_view Lines = R"("Components": {"NPCController": {"InitialMessageSequence": ["Hello", "Help"],
    "PendingMessageSequence": ["Well?"], "RewardMessageSequence": ["Thanks"], "CompletedMessageSequence": ["Bye"]}})";

/// Goes to the person at x = 6, and hears a dialogue to its end.
std::vector<std::string> Talk(TinyGame& game)
{
    game.WalkTo(6);
    const auto& zone = game.The<DialogueZone>();
    std::vector<std::string> heard;
    for (game.Interact(); zone.IsTalking(); game.Interact())
        heard.push_back(zone.LineLabel->GetText());
    return heard;
}

TEST(Quests, AFetchedThingIsRewardedOnceAndKept)
{
    TinyGame game({Place("People/Fisher", 6, Lines) + Place("Lost/FisherHat", 14)});
    const SceneObject& hat = *game.Named("People.Fisher").Find("Figure/Pose/Body/Head/Hat");
    game.WalkTo(10);
    EXPECT_THAT(Talk(game), ElementsAre("Hello", "Help"));
    game.WalkTo(10);
    EXPECT_THAT(Talk(game), ElementsAre("Well?"));
    EXPECT_FALSE(hat.ActiveSelf());

    game.WalkTo(14);
    game.WalkTo(6);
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
    const std::string task = R"(, "Overrides": {"Quest": {"Components": {"Quest": {"nestToSave": "#nest"}}}})";
    TinyGame game({Place("People/Farmer", 6, std::string(Lines) + task) + Place("Eggs/Alpaca", 10) +
                   Place("Nests/Alpaca", 12, R"("Id": "nest")") + Place("Nests/Cat", 18)});
    game.WalkTo(6);
    game.Interact();
    game.WalkTo(10);
    EXPECT_THAT(Talk(game), ElementsAre("Well?"));
    game.WalkTo(12);
    game.OfferEgg();
    EXPECT_THAT(Talk(game), ElementsAre("Thanks"));
    EXPECT_EQ(game.Holds("HDPE"), 5);
}

TEST(Quests, ATaskWithoutItsNestIsReported)
{
    TinyGame game({Place("People/Farmer", 6)});
    game.WalkTo(6);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Quest Nest is null!"));
}

TEST(Quests, ALostThingWithoutItsItemIsReportedAndHarmsNothing)
{
    TinyGame game({Place("Lost/FisherHat", 8, R"("Components": {"LostItemPickup": {"Item": null}})")});
    EXPECT_THAT(game.TakeErrors(), ElementsAre("The lost thing \"Lost.FisherHat\" has no item"));
    game.WalkTo(8);
    EXPECT_EQ(game.Holds("FisherHat"), 0);
    EXPECT_TRUE(game.Named("Lost.FisherHat").ActiveSelf());
}

} // namespace
} // namespace Verdalis
