// What a player sees on the main way of each room that has a nest, at each screen shape that matters. The main way
// leads from each of the room's flags, which stand at its entrances, to its nest, and across the room between the
// entrances farthest to either side, a flag or a lift's lever. The hero walks it by keys or by touch, and every piece
// of litter and every monster that keeps the nest waiting must come into the open view on the way: whole, and clear of
// the bands that the HUD covers along the top and the bottom of the picture. Whoever only crosses the room sees the
// nest. And each egg, in the bag and on the notice when it is found, names the room of its nest.
#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/widgets/text.hpp"
#include "game/animals/animal_egg_pickup.hpp"
#include "game/animals/animal_egg_spawner.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/hud/find_notice.hpp"
#include "game/player/player_controller.hpp"
#include "game/rooms/enemy_spawner.hpp"
#include "game/rooms/waste_container.hpp"
#include "game/rooms/waste_pickup.hpp"
#include "game/rooms/waste_spawner.hpp"
#include "game/startup/constants.hpp"
#include "kits/inventory/inventory_item.hpp"
#include "kits/platformer/combat/damage_on_touch.hpp"
#include "kits/platformer/level/checkpoint.hpp"
#include "kits/platformer/level/platform_call.hpp"
#include "kits/platformer/level/room.hpp"
#include "kits/tools/camera_rig.hpp"
#include "tests/system/playthrough/driver.hpp"
#include "tests/system/playthrough/errands.hpp"
#include "tests/system/playthrough/route.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Verdalis::Playthrough
{
namespace
{

/// By keys, then the long phone and the tablet by touch.
constexpr Vector2 Shapes[] = {{1280, 720}, {2340, 1080}, {2048, 1536}};

/// Attempts at one walk: a hazard may put the hero back, and the walk then goes on from there.
constexpr int Attempts = 4;

/// Something to be seen, wherever it is at the moment.
struct Sight
{
    std::string Name;
    std::function<std::optional<Rect>()> Box;
    bool Seen = false;
};

std::optional<Rect> Drawn(const SceneObject& object)
{
    const Ref<SpriteRenderer> picture = object.GetComponentInChildren<SpriteRenderer>();
    if (!picture)
        return std::nullopt;
    const Bounds bounds = picture->WorldBounds();
    return Rect::Around(bounds.Center.XY(), bounds.Size.XY());
}

class MainWay : public testing::TestWithParam<Vector2>
{
protected:
    void SetUp() override
    {
        const Vector2 screen = GetParam();
        world.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        world.Scenes().LoadNow(std::string(Constants::Scenes::GAME_SCENE));
        world.RunFor(1);
        if (screen.x == Shapes[0].x)
            controls = std::make_unique<Keyboard>(world);
        else
        {
            controls = std::make_unique<Touchscreen>(world);
            // The on-screen controls, and the band that they cover, come with the first touch.
            world.Player.Tap(screen / 2);
            world.RunFor(0.5);
        }
        level = LevelManager::Instance(world);
        hero = level->Player();
        rig = CameraRig::Instance(world);
        driver.emplace(world, *controls, [this] { AfterFrame(); });
    }

    /// The part of the picture that the HUD leaves open, as it has told the camera rig.
    Rect OpenView() const
    {
        const Rect view = rig->GetComponent<Camera>()->ViewRect();
        return {view.x, view.y + view.height * rig->CoveredBelow, view.width,
                view.height * (1 - rig->CoveredAbove - rig->CoveredBelow)};
    }

    void AfterFrame()
    {
        // The monsters go their ways, but bite no one: nothing is to knock the hero off his.
        for (const Ref<DamageOnTouch>& bite : world.Scenes().FindComponents<DamageOnTouch>())
            if (bite->GetComponentInParent<EnemySpawner>())
                bite->SetEnabled(false);
        const Rect open = OpenView();
        for (Sight& sight : sights)
        {
            const std::optional<Rect> box = sight.Box();
            sight.Seen = sight.Seen || (box && open.Contains(box->Min()) && open.Contains(box->Max()));
        }
    }

    /// From an entrance to where the hero stands to use that, by the quickest way.
    void Walk(const Component& from, Component& to)
    {
        hero->RespawnAt(from.GetTransform().Position().XY(), 1);
        driver->Wait(1);
        const Errand errand{.By = Deed::Operate, .Subject = Ref<Component>(to)};
        for (int attempt = 0; attempt < Attempts; ++attempt)
        {
            if (!chart || chart->IsOutdated(*level))
                chart.emplace(*level);
            const SpotId start = driver->FindFooting(chart->Land());
            const Destination there{.Area = errand.Area(*hero)};
            std::optional<Route> route = FindRoute(*chart, start, {&there, 1});
            // The boots come before the later rooms, whose ways may need them.
            if (const Ref<PlayerController> player = hero->GetComponent<PlayerController>();
                !route && !player->PlayerData.UnlockedDoubleJump)
            {
                player->UnlockDoubleJump();
                chart.emplace(*level);
                route = FindRoute(*chart, start, {&there, 1});
            }
            ASSERT_TRUE(route) << "no way from " << Whereabouts(*level->CurrentRoom(), hero->State().Position) << " to "
                               << to.GetObject().Path();
            const bool arrived = std::ranges::all_of(route->Moves, [&](const Move& move)
                                                     { return driver->Make(move, chart->Land()); }) &&
                                 (!route->StandAt || driver->StandAt(*route->StandAt));
            if (arrived)
            {
                driver->Wait(0.5);
                return;
            }
        }
        FAIL() << "did not come from " << from.GetObject().Path() << " to " << to.GetObject().Path();
    }

    std::string Unseen() const
    {
        std::string unseen;
        for (const Sight& sight : sights)
            if (!sight.Seen)
                unseen += "\n  " + sight.Name;
        return unseen;
    }

    Testing::GameWorld world;
    std::unique_ptr<Controls> controls;
    Ref<LevelManager> level;
    Ref<Character> hero;
    Ref<CameraRig> rig;
    std::optional<Driver> driver;
    std::optional<Chart> chart;
    std::vector<Sight> sights;
};

std::string ShapeName(const testing::TestParamInfo<Vector2>& shape)
{
    return fmt::format("{}x{}", shape.param.x, shape.param.y);
}

TEST_P(MainWay, ShowsAllThatANestWaitsForAndCrossingTheRoomShowsTheNest)
{
    int rooms = 0;
    for (const Ref<AnimalNest>& nest : world.Scenes().FindComponents<AnimalNest>())
    {
        const Ref<Room> room = nest->GetComponentInParent<Room>();
        const std::string where = fmt::format(" in {} at {}x{}", room->GetObject().Name(), GetParam().x, GetParam().y);
        // A flag stands at each entrance, and a lever at each landing of a lift.
        std::vector<Ref<Component>> entrances;
        for (const Ref<Checkpoint>& flag : room->GetComponentsInChildren<Checkpoint>())
            entrances.emplace_back(flag);
        const std::size_t flags = entrances.size();
        ASSERT_GT(flags, 0u) << where;
        for (const Ref<PlatformCall>& lever : room->GetComponentsInChildren<PlatformCall>())
            entrances.emplace_back(lever);

        sights.clear();
        for (const Ref<WasteSpawner>& litter : room->GetComponent<WasteContainer>()->WasteSpawners)
        {
            const Ref<WastePickup> piece = litter->WastePickup;
            sights.push_back(
                {Whereabouts(*room, piece->GetTransform().Position().XY()) + " " + piece->GetObject().Name(),
                 [piece] { return Drawn(piece->GetObject()); }});
        }
        for (const Ref<EnemySpawner>& spawner : room->GetComponentsInChildren<EnemySpawner>())
            sights.push_back({Whereabouts(*room, spawner->GetTransform().Position().XY()) + " a monster",
                              [spawner]() -> std::optional<Rect>
                              {
                                  const Ref<Character> monster = spawner->GetComponentInChildren<Character>();
                                  if (!monster || !monster->IsActiveAndEnabled())
                                      return std::nullopt;
                                  return monster->Box();
                              }});
        for (std::size_t flag = 0; flag < flags; ++flag)
        {
            Walk(*entrances[flag], *nest);
            if (HasFatalFailure())
                return;
        }
        EXPECT_EQ(Unseen(), "") << " never came into the open view on the way from a flag to the nest" << where;

        // Across, both ways, between the entrances farthest to either side.
        const auto [west, east] = std::ranges::minmax_element(
            entrances, {}, [](const Ref<Component>& entrance) { return entrance->GetTransform().Position().x; });
        if (west != east)
            for (const auto& [from, to] : {std::pair(*west, *east), std::pair(*east, *west)})
            {
                sights.clear();
                sights.push_back({"the nest", [nest] { return Drawn(nest->GetObject()); }});
                Walk(*from, *to);
                if (HasFatalFailure())
                    return;
                EXPECT_EQ(Unseen(), "") << " never came into the open view on the way from " << from->GetObject().Path()
                                        << " to " << to->GetObject().Path() << where;
            }
        ++rooms;
    }
    EXPECT_EQ(rooms, 8);
}

TEST(FoundEgg, SaysInTheBagAndOnItsNoticeInWhichRoomItsNestIs)
{
    Testing::GameWorld world;
    world.Scenes().LoadNow(std::string(Constants::Scenes::GAME_SCENE));
    world.RunFor(1);
    const Ref<Character> hero = LevelManager::Instance(world)->Player();
    const Ref<FindNotice> notice = world.Scenes().FindComponent<FindNotice>();
    const std::vector<Ref<AnimalNest>> nests = world.Scenes().FindComponents<AnimalNest>();
    const std::vector<Ref<AnimalEggPickup>> eggs = world.Scenes().FindComponents<AnimalEggPickup>();
    ASSERT_EQ(eggs.size(), 8u);
    for (const Ref<AnimalEggPickup>& egg : eggs)
    {
        const auto nest = std::ranges::find(
            nests, egg->AnimalType, [](const Ref<AnimalNest>& nest) { return nest->NestData.SupportedAnimalType; });
        ASSERT_NE(nest, nests.end()) << egg->Item->ItemName;
        const std::string room = (*nest)->GetComponentInParent<Room>()->GetObject().Name();
        const std::string item = egg->Item->ItemName;
        const Ref<AnimalEggSpawner> place = egg->GetComponentInParent<AnimalEggSpawner>();
        EXPECT_THAT(egg->Item->Description, testing::HasSubstr(room)) << item;

        hero->RespawnAt(egg->GetTransform().Position().XY(), 1);
        world.RunFor(0.5);
        ASSERT_TRUE(place->EggData.Picked) << item << " was not picked up";
        EXPECT_EQ(notice->NameLabel->GetText(), item);
        EXPECT_THAT(notice->DescriptionLabel->GetText(), testing::HasSubstr(room)) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(HudView, MainWay, testing::ValuesIn(Shapes), ShapeName);

} // namespace
} // namespace Verdalis::Playthrough
