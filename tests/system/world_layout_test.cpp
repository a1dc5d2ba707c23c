// The rules that every room of the shipped world keeps, whoever edits it.
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/widgets/text_mesh.hpp"
#include "game/animals/animal_egg_pickup.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/player/base_purchasable.hpp"
#include "game/player/base_upgrade.hpp"
#include "game/player/chest.hpp"
#include "game/player/player_controller.hpp"
#include "game/rooms/elevator_moving_platform.hpp"
#include "game/rooms/enemy_spawner.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "game/startup/constants.hpp"
#include "game/world/control_sign.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/damage_on_touch.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/checkpoint.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/platformer/level/platform_call.hpp"
#include "kits/platformer/level/room.hpp"
#include "tests/system/game_world.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

namespace Verdalis
{
namespace
{

class WorldLayout : public testing::Test
{
protected:
    WorldLayout() { world.Scenes().LoadNow(std::string(Constants::Scenes::GAME_SCENE)); }

    template <class T>
    std::vector<Ref<T>> All()
    {
        return world.Scenes().FindComponents<T>(Include::Inactive);
    }

    static Vector2 PlaceOf(const Component& thing) { return thing.GetTransform().Position().XY(); }

    static std::string Where(const Component& thing)
    {
        return fmt::format("{} at {}, {}", thing.GetObject().Path(), PlaceOf(thing).x, PlaceOf(thing).y);
    }

    /// Whether there is ground under the feet and none above them, that far to the right of the thing.
    static bool StandsFirm(const Component& thing, float right = 0)
    {
        const auto touches = [&](float up)
        {
            const Rect spot = Rect::Around(PlaceOf(thing) + Vector2{right, up}, {0.1f, 0.1f});
            return std::ranges::any_of(thing.GetComponentInParent<Room>()->Ground(),
                                       [&](const Ref<Collider2D>& ground) { return ground->Overlaps(spot); });
        };
        return touches(-0.1f) && !touches(0.5f);
    }

    Testing::GameWorld world;
};

TEST_F(WorldLayout, RoomsFillATabletAndTheirCheckpointsAreSafe)
{
    constexpr Vector2 TabletView{17.4f, 13};
    constexpr float SafeDistance = 1.5f;
    constexpr float MonsterHeight = 3;

    for (const Ref<Room>& room : All<Room>())
    {
        EXPECT_TRUE(room->Area.width >= TabletView.x && room->Area.height >= TabletView.y) << Where(*room);
        EXPECT_TRUE(room->GetComponentInChildren<Checkpoint>()) << Where(*room);
    }
    for (const Ref<Checkpoint>& checkpoint : All<Checkpoint>())
    {
        EXPECT_TRUE(StandsFirm(*checkpoint)) << Where(*checkpoint);
        for (const Ref<EnemySpawner>& monster : All<EnemySpawner>())
        {
            const Vector2 reach{monster->Range.value() + SafeDistance, MonsterHeight};
            EXPECT_FALSE(Rect::Around(PlaceOf(*monster), reach * 2).Contains(PlaceOf(*checkpoint)))
                << Where(*checkpoint);
        }
        for (const Ref<DamageOnTouch>& hazard : All<DamageOnTouch>())
        {
            EXPECT_FALSE(hazard->GetComponent<Collider2D>()->Overlaps(Rect::Around(PlaceOf(*checkpoint), {2, 2})))
                << Where(*checkpoint);
        }
    }
}

TEST_F(WorldLayout, EverySpeciesHasANestWithRoomBesideItAndAnEggElsewhere)
{
    const auto eggs = All<AnimalEggPickup>();
    EXPECT_EQ(All<AnimalNest>().size(), 8u);
    for (const Ref<AnimalNest>& nest : All<AnimalNest>())
    {
        for (float right = 0; right <= AnimalNest::MAX_POSITION_VALUE; ++right)
            EXPECT_TRUE(StandsFirm(*nest, right)) << Where(*nest);
        const auto egg = std::ranges::find(eggs, nest->NestData.SupportedAnimalType,
                                           [](const Ref<AnimalEggPickup>& pickup) { return pickup->AnimalType; });
        ASSERT_NE(egg, eggs.end()) << Where(*nest);
        EXPECT_EQ((*egg)->GetComponentInParent<Room>() == nest->GetComponentInParent<Room>(),
                  nest->NestData.NestID == AnimalNestData::FirstNestID)
            << Where(*nest);
    }
}

TEST_F(WorldLayout, EachKindOfLitterPaysForAllThatIsPricedInIt)
{
    constexpr int Spare = 3;
    std::map<WasteType, int> balance;
    for (const Ref<WastePickup>& litter : All<WastePickup>())
        ++balance[litter->WasteType];
    for (const Ref<BasePurchasable>& ware : All<BasePurchasable>())
        balance[ware->CurrencyType->WasteType] -= ware->Price;

    EXPECT_EQ(All<BasePurchasable>().size(), 9u);
    EXPECT_EQ(balance.size(), 6u);
    for (const auto& [kind, left] : balance)
        EXPECT_GE(left, Spare) << NameOf(kind);
}

TEST_F(WorldLayout, EveryLiftKeepsOneRuleAtEachOfItsStopsAndAJumpOffItGoesWhereItGoes)
{
    // Seconds: the longest shaft takes about six.
    constexpr double LongestTrip = 15;
    constexpr double LongestWalk = 3;
    constexpr double Patience = 2;
    constexpr float AtStop = 0.02f;
    constexpr float LeverReach = 4;
    constexpr float SignReach = 5;
    // Units that the hero's body reaches over the end of the deck.
    constexpr float EndOfTheDeck = 0.1f;

    world.RunFor(1);
    Character& hero = *world.The<LevelManager>().Player();
    const auto lifts = All<ElevatorMovingPlatform>();
    ASSERT_EQ(lifts.size(), 4u);
    for (const Ref<ElevatorMovingPlatform>& lift : lifts)
    {
        SCOPED_TRACE(Where(*lift));
        // The path turns round at each stop, so the stops are read before the first trip.
        const std::array<Vector2, 2> stops{lift->WorldPointOf(lift->Points.front()).XY(),
                                           lift->WorldPointOf(lift->Points.back()).XY()};
        std::array<Ref<PlatformCall>, 2> levers{};
        for (std::size_t stop = 0; stop < 2; ++stop)
        {
            std::optional<float> nearest;
            for (const Ref<PlatformCall>& call : All<PlatformCall>())
            {
                const float distance = (PlaceOf(*call) - stops[stop]).Length();
                if (call->Platform.Get() == lift.Get() && (!nearest || distance < *nearest))
                    std::tie(nearest, levers[stop]) = std::pair(distance, call);
            }
            ASSERT_TRUE(nearest && *nearest < LeverReach) << "no lever at stop " << stop;
            const auto signs = All<ControlSign>();
            EXPECT_TRUE(std::ranges::any_of(signs,
                                            [&](const Ref<ControlSign>& sign)
                                            {
                                                const std::string text =
                                                    sign->GetComponentInChildren<TextMesh>()->GetText();
                                                return (PlaceOf(*sign) - stops[stop]).Length() < SignReach &&
                                                       text.find("stand on it") != std::string::npos;
                                            }))
                << "no sign at stop " << stop;
        }

        const Rect deck = lift->GetComponent<BoxCollider2D>()->WorldBox();
        const auto isAt = [&](std::size_t stop) { return (PlaceOf(*lift) - stops[stop]).Length() < AtStop; };
        const auto rides = [&]
        {
            const Rect body = hero.Box();
            return hero.State().Grounded && std::abs(hero.State().Position.y - PlaceOf(*lift).y) < AtStop &&
                   body.x < PlaceOf(*lift).x + deck.width / 2 && PlaceOf(*lift).x - deck.width / 2 < body.Max().x;
        };
        const auto walkTo = [&](float x)
        {
            const Key towards = x > hero.State().Position.x ? Key::Right : Key::Left;
            world.Player.Hold(towards);
            const bool there =
                world.RunUntil([&] { return std::abs(hero.State().Position.x - x) < 0.1f; }, LongestWalk);
            world.Player.Release(towards);
            world.RunFor(0.1);
            return there;
        };
        // Onto the end of the deck that is nearer to that lever, with the body only just over it.
        const auto stepOnItsEnd = [&](const PlatformCall& lever)
        {
            const float side = PlaceOf(lever).x > PlaceOf(*lift).x ? 1.0f : -1.0f;
            const float feet = PlaceOf(*lift).x + side * (deck.width / 2 + hero.Box().width / 2 - EndOfTheDeck);
            return walkTo(feet) && rides();
        };

        // Called to the far stop by its lever, which is thrown, and boarded at its very end there.
        const bool thrown = levers[1]->GetComponent<SpriteRenderer>()->FlipX;
        hero.RespawnAt(PlaceOf(*levers[1]), 1);
        EXPECT_TRUE(world.RunUntil([&] { return isAt(1); }, LongestTrip)) << "not called to its far stop";
        EXPECT_NE(levers[1]->GetComponent<SpriteRenderer>()->FlipX, thrown) << "its lever did not move";
        EXPECT_TRUE(stepOnItsEnd(*levers[1])) << "not boarded at its far stop";
        EXPECT_TRUE(world.RunUntil([&] { return !isAt(1); }, Patience)) << "not started from the end of its deck";
        EXPECT_TRUE(world.RunUntil([&] { return isAt(0) && rides(); }, LongestTrip)) << "no ride to its first stop";

        // Whoever it has brought stays until he asks to go back: by a key, with a jump on the way up.
        EXPECT_FALSE(world.RunUntil([&] { return !isAt(0); }, Patience)) << "taken back unasked";
        const bool rises = stops[1].y > stops[0].y;
        world.Player.Press(rises ? Key::Up : Key::Down);
        EXPECT_TRUE(world.RunUntil([&] { return !isAt(0); }, 0.2)) << "not sent by a key";
        if (rises)
        {
            const float halfway = (stops[0].y + stops[1].y) / 2;
            ASSERT_TRUE(world.RunUntil([&] { return PlaceOf(*lift).y > halfway; }, LongestTrip));
            const float speed = lift->Speed;
            world.Player.Hold(Key::Space);
            float highest = 0;
            bool flew = false;
            EXPECT_TRUE(world.RunUntil(
                [&]
                {
                    highest = std::max(highest, hero.State().Position.y - PlaceOf(*lift).y);
                    flew = flew || !hero.State().Grounded;
                    return flew && hero.State().Grounded;
                },
                LongestWalk));
            world.Player.Release(Key::Space);
            EXPECT_GT(highest, 1.9f) << "the lift caught up with the jump, at " << speed << " units a second";
        }
        EXPECT_TRUE(world.RunUntil([&] { return isAt(1) && rides(); }, LongestTrip)) << "no ride to its far stop";
        EXPECT_FALSE(world.RunUntil([&] { return !isAt(1); }, Patience)) << "taken back unasked";
        world.Player.Press(Key::E);
        EXPECT_TRUE(world.RunUntil([&] { return isAt(0) && rides(); }, LongestTrip)) << "not sent by E";

        // Left and boarded again at its end there, for the way back.
        EXPECT_TRUE(walkTo(PlaceOf(*levers[0]).x));
        world.RunFor(0.5);
        EXPECT_TRUE(stepOnItsEnd(*levers[0])) << "not boarded at its first stop";
        EXPECT_TRUE(world.RunUntil([&] { return isAt(1) && rides(); }, LongestTrip)) << "no ride to its far stop";

        // Called back from the first stop.
        hero.RespawnAt(PlaceOf(*levers[0]), 1);
        EXPECT_TRUE(world.RunUntil([&] { return isAt(0); }, LongestTrip)) << "not called to its first stop";
    }
}

TEST_F(WorldLayout, WhoeverWalksOffTheGrottosNestLevelLandsWithinAJumpOfIt)
{
    // Units: two jumps climb four.
    constexpr float Reach = 3.5f;

    world.RunFor(1);
    Character& hero = *world.The<LevelManager>().Player();
    const auto nests = All<AnimalNest>();
    const auto grotto = std::ranges::find(
        nests, "Grotto", [](const Ref<AnimalNest>& nest) { return nest->GetComponentInParent<Room>()->Name(); });
    ASSERT_NE(grotto, nests.end());
    const Vector2 nest = PlaceOf(**grotto);
    hero.RespawnAt(nest + Vector2{5, 0}, 1);
    world.RunFor(0.5);
    ASSERT_TRUE(hero.State().Grounded);

    world.Player.Hold(Key::Right);
    ASSERT_TRUE(world.RunUntil([&] { return !hero.State().Grounded; }, 3));
    world.Player.Release(Key::Right);
    ASSERT_TRUE(world.RunUntil([&] { return hero.State().Grounded; }, 5));
    EXPECT_GT(hero.State().Position.y, nest.y - Reach) << "fell to " << hero.State().Position.y;
}

TEST_F(WorldLayout, EveryChestsUpgradeRisesIntoOpenAirWithinAJump)
{
    const MovementRules rules;
    // Units: the top of the body at the height of a held jump.
    const float reach = rules.Body.height + rules.Jump.Height;

    world.RunFor(1);
    const auto chests = All<Chest>();
    ASSERT_EQ(chests.size(), 4u);
    for (const Ref<Chest>& chest : chests)
    {
        chest->Interact();
        world.RunFor(2 * Chest::ANIMATION_TIME);
        const Rect upgrade = chest->GetComponentInChildren<BaseUpgrade>()->GetComponent<BoxCollider2D>()->WorldBox();
        const Vector2 feet = PlaceOf(*chest);
        EXPECT_GT(upgrade.y, feet.y + 1) << Where(*chest);
        EXPECT_LT(upgrade.y, feet.y + reach) << Where(*chest);
        // Nothing stands between the chest and what came out of it.
        const Rect way{upgrade.x, feet.y + 0.1f, upgrade.width, upgrade.Max().y - feet.y - 0.1f};
        for (const Ref<Collider2D>& ground : chest->GetComponentInParent<Room>()->Ground())
            EXPECT_FALSE(ground->Overlaps(way)) << Where(*chest);
    }
}

/// A place in a room, counted in tiles from its top left corner: the column, and the row on whose top the feet stand.
struct TileSpot
{
    float Column;
    float Row;
};

class WorldLayoutWays : public WorldLayout
{
protected:
    WorldLayoutWays()
    {
        world.RunFor(1);
        hero = world.The<LevelManager>().Player();
        // Who meets a monster on the way is knocked about by it; here only the ground counts.
        for (const Ref<EnemySpawner>& monster : All<EnemySpawner>())
            monster->GetObject().SetActive(false);
    }

    Ref<Room> RoomNamed(std::string_view name)
    {
        const auto rooms = All<Room>();
        const auto room = std::ranges::find(rooms, name, [](const Ref<Room>& each) { return each->Name(); });
        return room == rooms.end() ? Ref<Room>() : *room;
    }

    static Vector2 At(const Room& room, TileSpot spot)
    {
        const Rect area = room.WorldArea();
        return {area.x + spot.Column, area.Max().y - spot.Row};
    }

    /// Holds the way's direction from its start until the feet are over its end, and gives the lowest height that they
    /// came to on the way, or nothing if they never got there. A walker jumps only where a wall stops him; a hopper
    /// jumps again at each landing, at full height and, with the boots, once more at the top of each jump, until he is
    /// within a leap of the end.
    std::optional<float> Travel(Vector2 from, Vector2 to, bool hops, bool boots)
    {
        constexpr double LongestWay = 20;
        const Key towards = to.x > from.x ? Key::Right : Key::Left;
        // A fall into a hazard may have cost the last life of a hero before.
        hero = world.The<LevelManager>().Player();
        hero->RespawnAt(from, towards == Key::Right ? 1 : -1);
        world.RunFor(0.5);
        float lowest = hero->State().Position.y;
        float lastX = hero->State().Position.x;
        int stoppedFor = 0;
        bool jumping = false;
        bool leftGround = false;
        world.Player.Hold(towards);
        const bool arrived = world.RunUntil(
            [&]
            {
                if (!hero)
                    return true;
                const MovementState& state = hero->State();
                lowest = std::min(lowest, state.Position.y);
                stoppedFor = std::abs(state.Position.x - lastX) < 0.001f ? stoppedFor + 1 : 0;
                lastX = state.Position.x;
                // Near the end he walks, or he would leap past it.
                const bool hopping = hops && std::abs(to.x - state.Position.x) > (boots ? 8 : 5);
                const bool secondJump =
                    hopping && boots && !state.Grounded && state.Velocity.y <= 0 && state.AirJumpsUsed == 0;
                const bool jump = state.Grounded && (hopping || stoppedFor > 3);
                // Each jump is held until the landing, or until the top where the second one follows.
                leftGround = leftGround || !state.Grounded;
                if (jumping && ((leftGround && state.Grounded) || secondJump))
                {
                    world.Player.Release(Key::Space);
                    jumping = false;
                }
                else if (!jumping && (jump || secondJump))
                {
                    world.Player.Hold(Key::Space);
                    jumping = true;
                    leftGround = false;
                }
                return state.Grounded && (to.x - state.Position.x) * (towards == Key::Right ? 1 : -1) < 0.3f;
            },
            LongestWay);
        world.Player.Release(towards);
        world.Player.Release(Key::Space);
        world.RunFor(0.2);
        if (!hero)
        {
            ADD_FAILURE() << "the hero died on the way";
            return std::nullopt;
        }
        return arrived ? std::optional(lowest) : std::nullopt;
    }

    Ref<Character> hero;
};

TEST_F(WorldLayoutWays, WhoeverWalksOrHopsAlongTheMainWaysKeepsToTheirLevel)
{
    // A step down of half a tile more than the way's lowest floor is a fall.
    constexpr float Slack = 0.5f;
    struct Way
    {
        const char* Name;
        const char* Room;
        TileSpot From;
        TileSpot To;
        /// The lowest floor that the way crosses, as a row.
        float Lowest;
        bool Walkable;
        /// Whether the way needs the double jump.
        bool Boots = false;
    };
    const Way ways[] = {
        {"the Drain's upper floor, from its first ledges", "Drain", {16, 12}, {30.5f, 12}, 13, true},
        {"the Drain's upper floor, over the sludge", "Drain", {30.5f, 12}, {55.5f, 11}, 13, true},
        {"the Drain's upper floor, all the way back", "Drain", {55.5f, 11}, {16, 12}, 13, true},
        {"the Cliffs' middle planks, to the left", "Cliffs", {30, 21}, {12, 19}, 21, true},
        {"the Cliffs' middle planks, to the right", "Cliffs", {12, 19}, {30, 21}, 21, true},
        {"the Cliffs' upper planks, down to the flag", "Cliffs", {36, 10}, {2, 16}, 16, true},
        {"the Cliffs' upper planks, up from the flag", "Cliffs", {2, 16}, {36, 10}, 16, false, true},
    };
    hero->GetComponent<PlayerController>()->UnlockDoubleJump();
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.Name);
        const Ref<Room> room = RoomNamed(way.Room);
        ASSERT_TRUE(room);
        const float floor = At(*room, {0, way.Lowest}).y;
        for (const bool hops : {false, true})
        {
            if (!hops && !way.Walkable)
                continue;
            SCOPED_TRACE(hops ? "hopping" : "walking");
            const std::optional<float> lowest = Travel(At(*room, way.From), At(*room, way.To), hops, way.Boots);
            const Vector2 end = hero ? hero->State().Position : Vector2{NAN, NAN};
            EXPECT_TRUE(lowest && *lowest >= floor - Slack)
                << (lowest ? fmt::format("fell to {} below the floor at {}", *lowest, floor)
                           : fmt::format("not at the end of the way, but at {}, {}", end.x, end.y));
        }
    }
}

TEST_F(WorldLayoutWays, AFullJumpOverTheLandfillsCrystalsUnderItsJunkHeapClearsThem)
{
    // The crystals fill columns 37 and 38 on the floor of the way under the heap, which runs from 30 to 45.
    constexpr float CrystalsFrom = 37;
    constexpr float CrystalsTo = 39;
    const Ref<Room> room = RoomNamed("Landfill");
    ASSERT_TRUE(room);
    const Health& health = *hero->GetComponent<Health>();
    for (const int facing : {1, -1})
    {
        const Key towards = facing == 1 ? Key::Right : Key::Left;
        const float near = facing == 1 ? CrystalsFrom : CrystalsTo;
        const float far = facing == 1 ? CrystalsTo : CrystalsFrom;
        // Taken off from up to a tile and a half before them, at a run.
        for (const float before : {0.3f, 0.7f, 1.1f, 1.5f})
        {
            SCOPED_TRACE(
                fmt::format("running {}, taking off {} before the crystals", facing == 1 ? "right" : "left", before));
            hero->RespawnAt(At(*room, {near - 5.0f * facing, 28}), facing);
            world.RunFor(0.5);
            const int full = health.CurrentHealth;
            const float takeOff = At(*room, {near - before * facing, 0}).x;
            world.Player.Hold(towards);
            ASSERT_TRUE(world.RunUntil([&] { return (hero->State().Position.x - takeOff) * facing >= 0; }, 3));
            world.Player.Hold(Key::Space);
            EXPECT_TRUE(world.RunUntil([&] { return !hero->State().Grounded; }, 0.2));
            EXPECT_TRUE(world.RunUntil([&] { return hero->State().Grounded; }, 2));
            world.Player.Release(Key::Space);
            world.Player.Release(towards);
            world.RunFor(0.3);
            EXPECT_EQ(health.CurrentHealth, full);
            EXPECT_GT((hero->State().Position.x - At(*room, {far, 0}).x) * facing, 0);
        }
    }
}

} // namespace
} // namespace Verdalis
