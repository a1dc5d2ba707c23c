/*
 * Checks what pickups of different kinds have in common: they are drawn in front of the hero, and
 * they come within his reach at the same distances. The first test lays out one of each listed
 * kind in a single room, the second starts a new game for each mix of kind, distance and jump.
 */
#include "engine/graphics/renderer.hpp"
#include "kits/inventory/item_picker.hpp"
#include "kits/platformer/characters/character.hpp"
#include "tests/game/tiny_game.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

TEST(Pickups, EveryKindIsDrawnInFrontOfTheHero)
{
    // Sixteen things stand one unit apart from 4 to 19, which still fits in the first room.
    Furniture all;
    float x = 4;
    int id = 1;
    for (const char* kind : {"PET", "HDPE", "PVC", "LDPE", "PP", "PS"})
        all += Litter(kind, x++, id++);
    for (const char* species : {"Alpaca", "Boar", "Bull", "Bunny", "Duck", "Goat", "Guineapig", "Cat"})
        all += Place(fmt::format("Eggs/{}", species), x++);
    for (const char* thing : {"FisherHat", "MinerLamp"})
        all += Place(fmt::format("Lost/{}", thing), x++);
    TinyGame game({all});

    const int hero = game.Hero().GetComponentInChildren<SortingGroup>()->SortingOrder;
    const std::vector<Ref<ItemPicker>> pickups = game.Scenes().FindComponents<ItemPicker>();
    // Six kinds of litter, eight eggs and two lost things. Without this check an empty list would
    // let the loop below pass.
    ASSERT_EQ(pickups.size(), 16u);
    for (const Ref<ItemPicker>& pickup : pickups)
    {
        const std::vector<Ref<Renderer>> pictures = pickup->GetComponentsInChildren<Renderer>();
        ASSERT_FALSE(pictures.empty()) << pickup->GetObject().Path();
        for (const Ref<Renderer>& picture : pictures)
            EXPECT_GT(picture->SortingOrder, hero) << picture->GetObject().Path();
    }
}

TEST(Pickups, EveryKindIsTakenWithinTheHerosReachWhetherHeWalksUpOrLands)
{
    struct Kind
    {
        Furniture Thing;
        const char* Item;
        // Litter waits for E, while eggs and lost things are taken by coming near.
        bool NeedsAPress;
    };
    const Kind kinds[] = {
        {Litter("PET", 8, 1), "PET", true},
        {Place("Eggs/Bunny", 8), "EggBunny", false},
        {Place("Lost/FisherHat", 8), "FisherHat", false},
    };
    // Where the hero's feet stop, left of the thing at 8; the first is out of reach, the others are beside it without
    // his body touching it.
    const std::pair<float, int> distances[] = {{1.6f, 0}, {0.9f, 1}, {0.75f, 1}};
    // Three kinds, three distances and two ways of arriving make 18 games.
    for (const auto& [thing, item, needsAPress] : kinds)
    {
        for (const auto& [distance, taken] : distances)
        {
            for (const bool jumps : {false, true})
            {
                SCOPED_TRACE(fmt::format("{} at {}{}", item, distance, jumps ? ", after a jump" : ""));
                TinyGame game({thing});
                game.WalkTo(8 - distance);
                if (jumps)
                    game.JumpHigh();
                // Litter is pressed for out of reach too, and there the press must yield nothing.
                if (needsAPress)
                    game.Interact();
                // WalkTo stops near its goal, not exactly on it. Had the hero slid closer than
                // 0.6, a pickup would say nothing about reach, so the test ends here.
                ASSERT_GT(8 - game.Feet().x, 0.6f) << "the hero's body has touched it";
                EXPECT_EQ(game.Holds(item), taken);
            }
        }
    }
}

} // namespace
} // namespace Verdalis
