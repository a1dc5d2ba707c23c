#include "kits/platformer/characters/character.hpp"
#include "tests/game/tiny_game.hpp"

#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

using testing::HasSubstr;

TEST(CheckpointSave, KeepsAnEggTakenInTheSameStepAsTheFlag)
{
    // The order of the touches in one step follows that of the objects.
    for (const auto& room : {Place("Eggs/Cat", 8) + Flag(1, 8), Flag(1, 8) + Place("Eggs/Cat", 8)})
    {
        TinyGame game({room});
        game.Hero().GetTransform().SetPosition({8, 0});
        game.RunFrames(2);
        EXPECT_EQ(game.Saved("CheckpointData"), R"({"LastCheckpointID":1})");
        EXPECT_THAT(game.Saved("EggData"), HasSubstr(R"({"EggID":7,"Picked":true})"));
    }
}

} // namespace
} // namespace Verdalis
