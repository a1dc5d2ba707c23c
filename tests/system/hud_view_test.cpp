// What the HUD leaves to be seen, in every room of the shipped world and at each screen shape that matters. The camera
// rig frames a stand-in for the hero at each place where he can stand, facing either way, as it would frame him there;
// nothing that he could collect, read, talk to or land on from there lies under the HUD's parts. Of a tall thing, such
// as a nest, the part within his reach counts; a text is read whole, once what it is written on is within his reach.
#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen_capture.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/text_mesh.hpp"
#include "game/hud/hud_manager.hpp"
#include "game/player/base_upgrade.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/upgrade_manager.hpp"
#include "game/quests/npc_controller.hpp"
#include "game/rooms/base_interactable.hpp"
#include "game/rooms/elevator_moving_platform.hpp"
#include "game/startup/constants.hpp"
#include "kits/inventory/item_picker.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/damage_on_touch.hpp"
#include "kits/platformer/input/touch_control.hpp"
#include "kits/platformer/level/checkpoint.hpp"
#include "kits/platformer/level/platform_call.hpp"
#include "kits/platformer/level/room.hpp"
#include "kits/tools/camera_rig.hpp"
#include "tests/system/game_world.hpp"
#include "tests/system/playthrough/survey.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Verdalis
{
namespace
{

struct StandIn : Component, CameraSubject
{
    CameraFocus Pose;
    CameraFocus Focus() const override { return Pose; }
};

struct Thing
{
    std::string Name;
    Rect Box;
    /// Of a text, what it is written on: once any of that is within reach, all of the text is read.
    std::optional<Rect> Sign;
};

constexpr Vector2 Shapes[] = {{1280, 720}, {2340, 1080}, {2048, 1536}};

class HudView : public testing::Test
{
protected:
    /// With the HUD at its largest: every heart bought, and the gun with its button.
    void Open(Vector2 screen)
    {
        world.emplace();
        awake = nullptr;
        world->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        world->Scenes().LoadNow(std::string(Constants::Scenes::GAME_SCENE));
        world->RunFor(1);
        rig = CameraRig::Instance(*world);
        hud = world->Scenes().FindComponents<HUDManager>().front();
        const Ref<PlayerController> player = world->Scenes().FindComponents<PlayerController>().front();
        player->UnlockGun();
        for (int level = player->PlayerData.MaxHPLevel; level < UpgradeManager::MAX_HEALTH_LEVEL; ++level)
            player->UpgradeMaxHP();
        world->RunFor(0.5);
        parts.assign(hud->Covers.begin(), hud->Covers.end());
        // Played by touch, the on-screen controls come with the first touch.
        if (screen.x != Shapes[0].x)
        {
            world->Player.Tap(screen / 2);
            world->RunFor(0.5);
            for (const Ref<TouchControl>& control : world->Scenes().FindComponents<TouchControl>())
                parts.push_back(control->GetComponent<RectTransform>());
        }
    }

    /// Snaps the rig onto a stand-in at those feet, inside that room.
    Rect FrameAt(const Room& room, Vector2 feet, int facing)
    {
        // A room's ground is there to be seen, by the rig too, only while the hero is in it.
        if (awake != &room)
        {
            LevelManager::Instance(*world)->Player()->RespawnAt(feet, facing);
            world->RunFor(0.1);
            awake = &room;
        }
        if (!standIn)
            standIn = world->Named("Camera").AddComponent<StandIn>();
        standIn->Pose = {.Position = feet, .Facing = facing, .Grounded = true};
        rig->Follow(standIn);
        rig->Confine(room.WorldArea());
        rig->Snap();
        world->RunFrames();
        return rig->GetComponent<Camera>()->ViewRect();
    }

    /// Whole in the view and under none of the HUD's parts nor the touch controls; and, if it is the hero, under the
    /// band over the top of the view, which also holds what comes and goes there.
    bool SeesWhole(const Rect& box, bool belowTheBand = false) const
    {
        constexpr float Tolerance = 0.01f;
        const Rect view = rig->GetComponent<Camera>()->ViewRect();
        const float above = belowTheBand ? rig->CoveredAbove : 0;
        const Rect open = Grown({view.x, view.y, view.width, view.height * (1 - above)}, Tolerance);
        return open.Contains(box.Min()) && open.Contains(box.Max()) &&
               std::ranges::none_of(Covered(view), [&](const Thing& part) { return part.Box.Overlaps(box); });
    }

    /// Where the HUD's parts lie in the world, for that view.
    std::vector<Thing> Covered(const Rect& view) const
    {
        const Vector2 screen = world->ScreenSize();
        std::vector<Thing> covered;
        for (const Ref<RectTransform>& part : parts)
        {
            // Such as the touch controls, once a key is pressed.
            if (!part->GetObject().ActiveInHierarchy())
                continue;
            const auto corners = part->WorldCorners();
            const auto toWorld = [&](Vector3 pixel) {
                return Vector2{view.x + pixel.x / screen.x * view.width, view.y + pixel.y / screen.y * view.height};
            };
            const Vector2 low = toWorld(corners[0]);
            const Vector2 high = toWorld(corners[2]);
            covered.push_back({part->GetObject().Name(), {low.x, low.y, high.x - low.x, high.y - low.y}});
        }
        return covered;
    }

    /// All that is drawn of it.
    static std::optional<Rect> Drawn(const SceneObject& object)
    {
        std::optional<Bounds> box;
        for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>())
        {
            if (box)
                box->Encapsulate(renderer->WorldBounds());
            else
                box = renderer->WorldBounds();
        }
        if (!box)
            return std::nullopt;
        return Rect::Around(box->Center.XY(), box->Size.XY());
    }

    /// What can be collected, read, talked to or used, in any room: the view may show a neighbour.
    std::vector<Thing> Things() const
    {
        std::vector<Thing> things = ThingsToFind();
        for (const auto& text : world->Scenes().FindComponents<TextMesh>())
        {
            const Bounds bounds = text->WorldBounds();
            const Rect box = Rect::Around(bounds.Center.XY(), bounds.Size.XY());
            // What the text is written on: the room's object that holds it, such as a sign or a ware.
            const SceneObject* sign = &text->GetObject();
            while (sign->Parent() && sign->Parent()->Parent() && sign->Parent()->Name() != "Objects")
                sign = sign->Parent();
            things.push_back({text->GetObject().Path(), box, Drawn(*sign)});
        }
        return things;
    }

    /// Pickups, eggs, lost things, chests, nests, wares, levers and people.
    std::vector<Thing> ThingsToFind() const
    {
        std::vector<Thing> things;
        const auto add = [&](const Component& thing)
        {
            if (const std::optional<Rect> box = Drawn(thing.GetObject()))
                things.push_back({thing.GetObject().Path(), *box});
        };
        for (const auto& picker : world->Scenes().FindComponents<ItemPicker>())
            add(*picker);
        for (const auto& interactable : world->Scenes().FindComponents<BaseInteractable>())
            add(*interactable);
        for (const auto& person : world->Scenes().FindComponents<NPCController>())
            add(*person);
        for (const auto& upgrade : world->Scenes().FindComponents<BaseUpgrade>())
            add(*upgrade);
        for (const auto& lever : world->Scenes().FindComponents<PlatformCall>())
            add(*lever);
        return things;
    }

    std::optional<Testing::GameWorld> world;
    Ref<CameraRig> rig;
    Ref<HUDManager> hud;
    Ref<StandIn> standIn;
    const Room* awake = nullptr;
    /// Of the HUD, what lies over the play.
    std::vector<Ref<RectTransform>> parts;
};

TEST_F(HudView, NothingWithinTheHerosReachLiesUnderTheHud)
{
    // Units: a thing is within reach when its foot is no higher above his feet than he can jump, its top no lower than
    // a step below them, and it lies no farther to either side than a few paces.
    constexpr float Reach = 2.45f;
    constexpr float Below = 0.3f;
    constexpr float Beside = 3;
    // The top of a floor, as a thin strip.
    constexpr float TopStrip = 0.15f;

    for (const Vector2 screen : Shapes)
    {
        Open(screen);
        const Playthrough::Survey land(*LevelManager::Instance(*world));
        int framed = 0;
        std::vector<Thing> things = Things();
        for (const Playthrough::Stretch& stretch : land.Stretches())
            if (!stretch.Carrier)
                things.push_back({fmt::format("a floor at {}, {}", stretch.Floor.x, stretch.Floor.Max().y),
                                  {stretch.Floor.x, stretch.Floor.Max().y - TopStrip, stretch.Floor.width, TopStrip}});
        for (const Ref<Room>& room : world->Scenes().FindComponents<Room>())
        {
            const Rect area = room->WorldArea();

            for (const Playthrough::Spot& spot : land.Spots())
            {
                if (!area.Contains(spot.Feet + Vector2{0, 0.5f}))
                    continue;
                for (const int facing : {1, -1})
                {
                    const Rect view = FrameAt(*room, spot.Feet, facing);
                    ++framed;
                    for (const Thing& part : Covered(view))
                        for (const Thing& thing : things)
                        {
                            const Rect near{spot.Feet.x - Beside, spot.Feet.y - Below, 2 * Beside, Below + Reach};
                            const Rect reached = Rect::FromCorners(
                                {std::max(thing.Box.x, near.x), std::max(thing.Box.y, near.y)},
                                {std::min(thing.Box.Max().x, near.Max().x), std::min(thing.Box.Max().y, near.Max().y)});
                            const bool inReach =
                                near.Overlaps(thing.Sign.value_or(thing.Box)) && view.Overlaps(thing.Box);
                            EXPECT_FALSE(inReach && part.Box.Overlaps(thing.Sign ? thing.Box : reached))
                                << thing.Name << " (" << thing.Box.x << ", " << thing.Box.y << " to "
                                << thing.Box.Max().x << ", " << thing.Box.Max().y << ") lies under " << part.Name
                                << " at " << screen.x << "x" << screen.y << ", seen from " << spot.Feet.x << ", "
                                << spot.Feet.y << " in " << room->GetObject().Name();
                        }
                }
            }
        }
        EXPECT_GT(framed, 500) << screen.x;
    }
}

TEST_F(HudView, EverythingToFindIsInTheOpenViewFromTheGroundUnderIt)
{
    // Units: the ground under a thing lies below its foot, by no more than a jump, and no farther to a side than the
    // hero's half width past it.
    constexpr float Jump = 2.45f;
    constexpr float Beside = 0.3f;
    constexpr float Below = 0.3f;

    for (const Vector2 screen : Shapes)
    {
        Open(screen);
        const Playthrough::Survey land(*LevelManager::Instance(*world));
        std::vector<Thing> things = ThingsToFind();
        // A text is read whole; the ground under it is that under what it is written on.
        for (const Thing& thing : Things())
            if (thing.Sign)
                things.push_back(thing);
        int framed = 0;
        for (const Ref<Room>& room : world->Scenes().FindComponents<Room>())
        {
            const Rect area = room->WorldArea();
            for (const Thing& thing : things)
            {
                const Rect placed = thing.Sign.value_or(thing.Box);
                if (!area.Contains(thing.Box.Center()))
                    continue;
                for (const Playthrough::Spot& spot : land.Spots())
                {
                    const Playthrough::Stretch& stretch = land.Stretches()[spot.Stretch];
                    const float rise = placed.y - spot.Feet.y;
                    if (stretch.Carrier || !area.Contains(spot.Feet + Vector2{0, 0.5f}) || rise < -Below ||
                        rise > Jump || spot.Feet.x < placed.x - Beside || spot.Feet.x > placed.Max().x + Beside)
                        continue;
                    for (const int facing : {1, -1})
                    {
                        FrameAt(*room, spot.Feet, facing);
                        ++framed;
                        EXPECT_TRUE(SeesWhole(thing.Box))
                            << thing.Name << " (" << thing.Box.x << ", " << thing.Box.y << " to " << thing.Box.Max().x
                            << ", " << thing.Box.Max().y << ") is not in the open view at " << screen.x << "x"
                            << screen.y << ", seen from " << spot.Feet.x << ", " << spot.Feet.y << " facing " << facing
                            << " in " << room->GetObject().Name();
                    }
                }
            }
        }
        EXPECT_GT(framed, 200) << screen.x;
    }
}

TEST_F(HudView, WhatADropLandsInIsInTheOpenViewFromItsEdge)
{
    // Units: a step off an edge falls through the column of the next tile; a lower floor than this is a drop. A drop
    // onto bare ground shows on the way down; one into a hazard must show before the step.
    constexpr float Drop = 0.9f;
    // What is landed on or in is its top, as a thin strip, and a hazard a little higher than the edge counts too.
    constexpr float TopStrip = 0.15f;
    constexpr float HazardAbove = 0.5f;

    for (const Vector2 screen : Shapes)
    {
        Open(screen);
        const Ref<LevelManager> level = LevelManager::Instance(*world);
        const Playthrough::Survey land(*level);
        const Rect body = level->Player()->Rules().Body;
        std::vector<Rect> hazards;
        for (const Ref<DamageOnTouch>& hazard : world->Scenes().FindComponents<DamageOnTouch>())
            if (!hazard->GetComponent<Character>())
                hazards.push_back(hazard->GetComponent<Collider2D>()->WorldBox());
        const Solids solids = land.AllSolids();

        int edges = 0;
        for (const Ref<Room>& room : world->Scenes().FindComponents<Room>())
        {
            const Rect area = room->WorldArea();
            for (const Playthrough::Stretch& stretch : land.Stretches())
            {
                if (stretch.Carrier)
                    continue;
                for (const int side : {-1, 1})
                {
                    const Vector2 feet = land.Spots()[side < 0 ? stretch.First : stretch.Last].Feet;
                    const Vector2 off = feet + Vector2{static_cast<float>(side), 0};
                    if (!area.Contains(feet + Vector2{0, 0.5f}) || !area.Contains(off + Vector2{0, 0.5f}) ||
                        !IsClear(solids, Shifted(body, off + Vector2{0, 0.05f})))
                        continue;
                    // The highest floor under the column, and a hazard over it, such as thorns or goo.
                    const Rect column{off.x - 0.5f, area.y, 1, feet.y + HazardAbove - area.y};
                    std::optional<Rect> landing;
                    bool hurts = false;
                    const auto consider = [&](const Rect& box, float highest)
                    {
                        const float top = box.Max().y;
                        if (!box.Overlaps(column) || top > highest || (landing && landing->Max().y >= top))
                            return false;
                        const float left = std::max(box.x, column.x);
                        const float right = std::min(box.Max().x, column.Max().x);
                        landing = Rect{left, top - TopStrip, right - left, TopStrip};
                        return true;
                    };
                    for (const Solid& solid : solids)
                        consider(solid.Box, feet.y + 0.05f);
                    if (landing && landing->Max().y > feet.y - Drop)
                        continue;
                    for (const Rect& hazard : hazards)
                        hurts = consider(hazard, feet.y + HazardAbove) || hurts;
                    if (!landing || !hurts)
                        continue;
                    ++edges;
                    for (const int facing : {1, -1})
                    {
                        FrameAt(*room, feet, facing);
                        EXPECT_TRUE(SeesWhole(*landing))
                            << "a drop to " << landing->x << ", " << landing->Max().y << " is not in the open view at "
                            << screen.x << "x" << screen.y << " from its edge at " << feet.x << ", " << feet.y
                            << " facing " << facing << " in " << room->GetObject().Name();
                    }
                }
            }
        }
        EXPECT_GT(edges, 5) << screen.x;
    }
}

TEST_F(HudView, TheHeroStaysInTheOpenViewWhileHeWalksOutOfARoom)
{
    // Units: how near a side of its room a flag must stand for its room's exit on that side to be tried.
    constexpr float NearASide = 5;
    constexpr double MostSeconds = 3;

    for (const Vector2 screen : Shapes)
    {
        Open(screen);
        const Ref<LevelManager> level = LevelManager::Instance(*world);
        const Ref<Character> hero = level->Player();
        int exits = 0;
        for (const Ref<Checkpoint>& flag : world->Scenes().FindComponents<Checkpoint>())
        {
            const Ref<Room> room = flag->GetComponentInParent<Room>();
            const Rect area = room->WorldArea();
            const float x = flag->GetTransform().Position().x;
            const int side = x - area.x < NearASide ? -1 : area.Max().x - x < NearASide ? 1 : 0;
            if (side == 0)
                continue;

            flag->SpawnPlayer(*hero);
            world->RunFor(0.5);
            const Key walk = side < 0 ? Key::Left : Key::Right;
            world->Player.Hold(walk);
            double left = MostSeconds;
            bool leftTheRoom = false;
            for (; left > 0 && !hero->IsDead(); left -= 1.0 / 60)
            {
                world->RunFrames();
                leftTheRoom = leftTheRoom || level->CurrentRoom() != room;
                ASSERT_TRUE(SeesWhole(hero->Box(), true))
                    << "out of the picture, at " << hero->Box().x << ", " << hero->Box().y << ", at " << screen.x << "x"
                    << screen.y << " while leaving " << room->GetObject().Name() << " on its "
                    << (side < 0 ? "left" : "right");
                // Until the slide to the next room is over.
                if (leftTheRoom)
                    left = std::min(left, 0.7);
            }
            world->Player.Release(walk);
            exits += leftTheRoom ? 1 : 0;
        }
        EXPECT_GE(exits, 8) << screen.x;
    }
}

TEST_F(HudView, OnEveryLiftBothWaysTheHeroStaysInTheOpenViewAndSeesWhereTheRideEnds)
{
    constexpr double MostSeconds = 20;
    // Units: the landing is in view at least this far before the deck reaches it; its floor's top, as a strip.
    constexpr float SeenAhead = 2.5f;
    constexpr float TopStrip = 0.15f;
    for (const Vector2 screen : Shapes)
    {
        Open(screen);
        const Ref<Character> hero = LevelManager::Instance(*world)->Player();
        const auto lifts = world->Scenes().FindComponents<ElevatorMovingPlatform>();
        ASSERT_GE(lifts.size(), 3u);
        for (const Ref<ElevatorMovingPlatform>& lift : lifts)
        {
            hero->RespawnAt(Playthrough::Survey::DeckOf(*lift), 1);
            world->RunFor(0.5);
            for (const char* way : {"there", "back"})
            {
                lift->AuthorizeMovement();
                world->RunFor(0.2);
                // Where the deck was in each frame, and what of the world showed: the ride's end is known at its end.
                std::vector<std::pair<Vector2, std::vector<Rect>>> frames;
                for (double left = MostSeconds; left > 0 && !lift->EndReached(); left -= 1.0 / 60)
                {
                    world->RunFrames();
                    ASSERT_TRUE(SeesWhole(hero->Box(), true))
                        << "out of the picture at " << screen.x << "x" << screen.y << " on " << lift->GetObject().Path()
                        << " on the way " << way;
                    const Rect view = rig->GetComponent<Camera>()->ViewRect();
                    std::vector<Rect> shown{view};
                    for (const Thing& part : Covered(view))
                        shown.push_back(part.Box);
                    frames.emplace_back(Playthrough::Survey::DeckOf(*lift), std::move(shown));
                }
                // The landing shows before the ride is over.
                const Vector2 end = Playthrough::Survey::DeckOf(*lift);
                const Rect landing{end.x - 1, end.y, 2, TopStrip};
                // From the last frame in which it was farther off: a deck that only wobbles at a stop makes no ride.
                const auto last =
                    std::find_if(frames.rbegin(), frames.rend(),
                                 [&](const auto& frame) { return (end - frame.first).Length() > SeenAhead; });
                for (const auto& [deck, shown] : std::ranges::subrange(last.base(), frames.end()))
                {
                    if (last == frames.rend())
                        break;
                    const float toGo = (end - deck).Length();
                    const Rect view = Grown(shown[0], 0.02f);
                    const bool seen = view.Contains(landing.Min()) && view.Contains(landing.Max()) &&
                                      std::none_of(shown.begin() + 1, shown.end(),
                                                   [&](const Rect& part) { return part.Overlaps(landing); });
                    EXPECT_TRUE(toGo > SeenAhead || seen)
                        << "the end of the ride at " << end.y << " is not in the open view, " << toGo
                        << " units before it, at " << screen.x << "x" << screen.y << " on " << lift->GetObject().Path()
                        << " on the way " << way;
                }
                world->RunFor(0.5);
            }
        }
    }
}

// Pictures of every room at each of its flags and at its highest place to stand, and of the bag, at each shape, for
// looking at after a change:
//   system_tests --gtest_also_run_disabled_tests --gtest_filter='HudView.DISABLED_*'
// with ROOM_PICTURES set to the folder that is to take them.
TEST_F(HudView, DISABLED_PicturesOfEveryRoom)
{
    const char* folder = std::getenv("ROOM_PICTURES");
    ASSERT_TRUE(folder) << "ROOM_PICTURES names no folder";
    std::filesystem::create_directories(folder);
    for (const Vector2 screen : Shapes)
    {
        Open(screen);
        const Ref<LevelManager> level = LevelManager::Instance(*world);
        int number = 0;
        for (const Ref<Checkpoint>& flag : world->Scenes().FindComponents<Checkpoint>())
        {
            flag->SpawnPlayer(*level->Player());
            world->RunFor(1.5);
            ScreenCapture::SavePng(*world, fmt::format("{}/{}_{}_{}x{}.png", folder,
                                                       flag->GetComponentInParent<Room>()->GetObject().Name(), ++number,
                                                       screen.x, screen.y));
        }
        // At the highest place to stand in each room, under its top.
        const Playthrough::Survey land(*level);
        for (const Ref<Room>& room : world->Scenes().FindComponents<Room>())
        {
            std::optional<Vector2> highest;
            for (const Playthrough::Spot& spot : land.Spots())
                if (room->WorldArea().Contains(spot.Feet + Vector2{0, 0.5f}) && (!highest || spot.Feet.y > highest->y))
                    highest = spot.Feet;
            if (!highest)
                continue;
            level->Player()->RespawnAt(*highest, 1);
            world->RunFor(1.5);
            ScreenCapture::SavePng(
                *world, fmt::format("{}/{}_top_{}x{}.png", folder, room->GetObject().Name(), screen.x, screen.y));
        }
        // And the bag, with its buttons.
        world->Player.Press(Key::I);
        world->RunFor(1);
        ScreenCapture::SavePng(*world, fmt::format("{}/Bag_{}x{}.png", folder, screen.x, screen.y));
    }
}

} // namespace
} // namespace Verdalis
