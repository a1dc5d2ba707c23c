/*
 * Plays the game by itself: it picks what to do, finds a way there and lets the driver carry it
 * out. Repeat runs the same short plan over and over, and each round starts from TakeBearings, so
 * a move that fails needs no repair but a new plan. The driver reports back through AfterFrame,
 * which counts hits and deaths and leaves the whole stack of calls by throwing PlayIsOver, or
 * Stuck by way of GiveUp. Spot ids belong to the current chart and must not be kept beyond it.
 */
#include "tests/system/playthrough/pilot.hpp"

#include "engine/graphics/screen_capture.hpp"
#include "engine/storage/files.hpp"
#include "game/player/player_controller.hpp"
#include "game/rooms/player_waste_collect_controller.hpp"
#include "kits/platformer/characters/flyer_brain.hpp"
#include "kits/platformer/level/room.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace Verdalis::Playthrough
{
namespace
{

// In seconds.
/// Enough to cross the whole world.
constexpr double Patience = 400;
/// With nothing in reach: enough for a gate to open, or for the credits to come.
constexpr double IdlePatience = 8;
constexpr double LongestDeed = 2;
/// For litter to land in the bag, or an upgrade to rise from its chest.
constexpr double Aftermath = PlayerWasteCollectController::COLLECT_TIME + 0.1;
constexpr double LongestWaitForAGap = 10;
/// Units: how far above or below the hero a monster may walk and still be on his ground.
constexpr float ReachOfAStepDown = 0.5f;

/// Units between a monster and the hero's way, for the hero to slip past.
constexpr float SafeGap = 1.8f;

/// Unwinds whatever the pilot is in the middle of.
struct PlayIsOver
{
};

} // namespace

Pilot::Pilot(Testing::GameWorld& world, Controls& controls, Ambition ambition)
    : world(world),
      controls(controls),
      level(LevelManager::Instance(world)),
      hero(level->Player()),
      driver(world, controls, [this] { AfterFrame(); }),
      errands(ListErrands(*level, ambition)),
      spawners(world.Scenes().FindComponents<EnemySpawner>()),
      startedAt(world.GetClock().Time()),
      lastFrameAt(startedAt),
      progressAt(world.GetClock().RealTime()),
      lastHealth(hero->GetComponent<Health>()->CurrentHealth)
{
}

void Pilot::Play(std::function<bool()> until)
{
    isDone = std::move(until);
    Repeat([this] { RunNearestErrand(); });
}

// Ends when the hero is gone, as isDone is empty. Nothing here renews progressAt, so it must
// succeed within Patience of the last progress.
void Pilot::SeekDeath()
{
    wish = "to be killed by a monster";
    isDone = nullptr;
    std::vector<Destination> lairs;
    for (const Ref<EnemySpawner>& spawner : spawners)
        lairs.push_back({.Area = Rect::Around(spawner->GetTransform().Position().XY(), {1, 1})});

    Repeat(
        [&]
        {
            const SpotId start = TakeBearings();
            // With no threats listed the driver does not shoot, and Travel neither hunts nor
            // waits.
            driver.Threats.clear();
            const std::optional<Route> route = FindRoute(*chart, start, lairs);
            if (!route)
                GiveUp("there is no way");
            if (!Travel(*route, nullptr))
                return;
            // A monster keeps clear of whoever it has just hurt until he moves on, so he walks into it again.
            if (const Ref<Character> monster = NearestMonsterOnFoot())
                driver.StandAt(monster->State().Position.x);
            else
                driver.Wait(LongestWaitForAGap);
        });
}

Ref<Character> Pilot::NearestMonsterOnFoot() const
{
    const Vector2 feet = hero->State().Position;
    Ref<Character> nearest;
    for (const Ref<EnemySpawner>& spawner : spawners)
    {
        const Ref<Character> monster = spawner ? spawner->GetComponentInChildren<Character>() : nullptr;
        // Flyers and monsters in mid-air are passed over, because he goes to meet his monster on
        // foot.
        if (!monster || monster->GetComponent<FlyerBrain>() || !monster->State().Grounded)
            continue;
        const Vector2 offset = monster->State().Position - feet;
        if (std::abs(offset.y) < ReachOfAStepDown &&
            (!nearest || std::abs(offset.x) < std::abs(nearest->State().Position.x - feet.x)))
            nearest = monster;
    }
    return nearest;
}

void Pilot::Repeat(const std::function<void()>& action)
{
    try
    {
        for (;;)
        {
            const std::int64_t frame = world.GetClock().FrameCount();
            action();
            // An action that ran no frame would find the same state for ever; one frame lets the
            // game go on.
            if (world.GetClock().FrameCount() == frame)
                driver.Wait(Clock::FixedStep);
        }
    }
    catch (const PlayIsOver&)
    {
        controls.LetGo();
    }
}

// The order matters: a missing hero is dealt with before his health is read, and damage is counted
// before isDone can end the play.
void Pilot::AfterFrame()
{
    lastFrameAt = world.GetClock().Time();
    if (!hero)
    {
        // The last death takes the scene with it, in the same frame.
        deaths += world.SceneName() == GameOverScene ? 1 : 0;
        throw PlayIsOver();
    }

    const int health = hero->GetComponent<Health>()->CurrentHealth;
    // The exchange stores the new value in any case, so healing raises the mark for the next
    // comparison. A fall from 3 to 1 is one hit.
    if (health < std::exchange(lastHealth, health))
    {
        ++(hero->IsDead() ? deaths : hits);
        Log::Message(fmt::format("Pilot: down to {} health in {}", health,
                                 Whereabouts(*level->CurrentRoom(), hero->State().Position)));
    }
    if (isDone && isDone())
        throw PlayIsOver();
    if (world.GetClock().RealTime() - progressAt > Patience)
        GiveUp("it keeps failing");
}

void Pilot::GiveUp(std::string_view reason)
{
    const std::string picture = fmt::format("{}/stuck_{}.png", Files::ExecutableFolder(),
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ScreenCapture::SavePng(world, picture);
    throw Stuck(fmt::format("Stuck in {} after {:.0f} s. The pilot wanted {}, but {}. See {}",
                            Whereabouts(*level->CurrentRoom(), hero->State().Position), SecondsPlayed(), wish, reason,
                            picture));
}

SpotId Pilot::TakeBearings()
{
    // FindFooting runs frames, in which an old test would still be asked, perhaps about variables
    // that no longer exist.
    driver.Interacts = nullptr;
    // A new chart has its leaps still to try out, so one is made only when the old no longer
    // holds.
    if (!chart || chart->IsOutdated(*level))
        chart.emplace(*level);
    const SpotId spot = driver.FindFooting(chart->Land());

    // Listed after the footing is found, as the hero may have come to another room by then.
    driver.Threats.clear();
    for (const Ref<EnemySpawner>& spawner : spawners)
    {
        if (spawner->IsEnemyLive() && spawner->GetComponentInParent<Room>()->HasPlayer())
            driver.Threats.emplace_back(*spawner, chart->Land());
    }
    return spot;
}

void Pilot::RunNearestErrand()
{
    std::vector<const Errand*> due;
    std::optional<Route> route;
    // Each round without a way waits one second, and the ninth gives up. Postponed errands are let
    // back in after the first.
    for (int second = 0; !route; ++second)
    {
        const SpotId start = TakeBearings();
        due = DueErrands();
        std::vector<Destination> destinations;
        for (const Errand* errand : due)
            destinations.push_back(DestinationOf(*errand));
        route = FindRoute(*chart, start, destinations);
        if (route)
            break;

        if (second >= IdlePatience)
        {
            wish = due.empty() ? "to go on" : "to";
            for (const Errand* errand : due)
                wish += (errand == due.front() ? " " : ", or ") + errand->Description();
            GiveUp(due.empty() ? "nothing is left that it can do" : "there is no way");
        }
        postponed.clear();
        driver.Wait(1);
    }

    // The destinations were listed in the order of due, so the index fits both.
    const Errand& errand = *due[route->Destination];
    wish = "to " + errand.Description();
    Log::Message(fmt::format("Pilot: at {:.0f} s, off {}", SecondsPlayed(), wish));

    // Litter may be collected while passing; its area is wider by the 0.08 that a hero at rest may
    // be off his mark.
    const Rect area = errand.By == Deed::Collect ? Grown(errand.Area(*hero), StandingTolerance) : Rect{};
    const bool arrived = Travel(*route, [&] { return area.Contains(hero->State().Position) && errand.IsDue(); });
    driver.Interacts = nullptr;
    if (arrived && errand.IsDue())
        Finish(errand);

    // Touching and collecting can succeed on a journey that was broken off, so they count as
    // progress without an arrival. An errand that is still due after arriving is put aside, so
    // that the next round tries another.
    if (!errand.IsDue() && (arrived || errand.By == Deed::Collect || errand.By == Deed::Touch))
    {
        progressAt = world.GetClock().RealTime();
        postponed.clear();
    }
    else if (arrived)
        postponed.insert(&errand);
}

std::vector<const Errand*> Pilot::DueErrands() const
{
    std::vector<const Errand*> due;
    for (const Turn turn : {Turn::AnyTime, Turn::WhenTasksAreDone, Turn::Last})
    {
        for (const Errand& errand : errands)
        {
            if (errand.When == turn && errand.IsDue())
                due.push_back(&errand);
        }
        if (!due.empty())
            break;
    }
    // Removed after the turn is chosen, so a postponed errand still keeps later turns waiting.
    std::erase_if(due, [this](const Errand* errand) { return postponed.contains(errand); });
    return due;
}

Destination Pilot::DestinationOf(const Errand& errand)
{
    if (errand.By != Deed::Shoot)
        return {.Area = errand.Area(*hero), .InPassing = errand.By == Deed::Touch || errand.By == Deed::Collect};

    const Threat threat(*errand.Subject.As<EnemySpawner>(), chart->Land());
    // For a monster that Hunt has failed to get, the posts are sought without regard to threats.
    const bool isSpared = std::ranges::count(spared, threat.Monster()) > 0;
    return threat.FiringPosts(*chart, isSpared ? std::span<const Threat>() : driver.Threats);
}

/// False also when there is a reason to think again: a new room, or a monster dealt with.
bool Pilot::Travel(const Route& route, const std::function<bool()>& interacts)
{
    const Ref<Room> room = level->CurrentRoom();
    const bool isArmed = hero->GetComponent<PlayerController>()->PlayerData.UnlockedGun;
    driver.Interacts = interacts;
    for (const Move& move : route.Moves)
    {
        // On a platform he cannot stop, so changes of room and monsters are looked at only from
        // firm ground.
        const bool isOnGround = !chart->Land().StretchOf(move.From).Carrier;
        if (isOnGround && level->CurrentRoom() != room)
            return false;

        // A platform does not wait for a fight, so what lies along the ride is dealt with before boarding.
        Rect way = move.Swept;
        // Joins the moves up to the one that leaves the last deck: a leap on, a ride and a leap
        // off give one area around all three.
        for (const Move* next = &move; chart->Land().StretchOf(next->To).Carrier && next != &route.Moves.back();)
            way = Enclosing(way, (++next)->Swept);
        for (const Threat& threat : driver.Threats)
        {
            if (!isOnGround || !threat.Endangers(way))
                continue;
            if (isArmed && std::ranges::count(spared, threat.Monster()) == 0)
            {
                // The hunt takes the hero off the route, so a new plan is needed whether or not it
                // succeeds. After a failure the monster is spared, and next time he lets it pass.
                if (!Hunt(threat, move.From))
                    spared.push_back(threat.Monster());
                return false;
            }
            LetPass(threat, move);
        }
        if (!driver.Make(move, chart->Land()))
        {
            const auto place = [&](SpotId spot) { return Whereabouts(*room, chart->Land().Spots()[spot].Feet); };
            Log::Message(fmt::format("Pilot: went from {} for {}, and came to {}", place(move.From), place(move.To),
                                     Whereabouts(*room, hero->State().Position)));
            return false;
        }
    }
    return level->CurrentRoom() == room && (!route.StandAt || driver.StandAt(*route.StandAt));
}

void Pilot::Finish(const Errand& errand)
{
    switch (errand.By)
    {
    case Deed::Touch:
        break;
    case Deed::Collect:
    case Deed::Operate:
        // IsDue turns false as soon as the deed is done, which also stops the tapping.
        driver.Interacts = errand.IsDue;
        driver.WaitUntil([&] { return !errand.IsDue(); }, LongestDeed);
        driver.Interacts = nullptr;
        if (errand.By == Deed::Operate)
            driver.Wait(Aftermath);
        break;
    case Deed::PlaceEgg:
        driver.Wait(Aftermath);
        driver.UseEgg();
        break;
    case Deed::Shoot:
        driver.Fight(Threat(*errand.Subject.As<EnemySpawner>(), chart->Land()));
        break;
    }
}

/// Shoots it from a place that can be reached without meeting any monster, or leaving the room.
bool Pilot::Hunt(const Threat& threat, SpotId from)
{
    const Rect room = level->CurrentRoom()->WorldArea();
    const auto isSafe = [&](const Move& move)
    {
        // A move that starts in danger is allowed, or he could not get out of a beat he is already
        // standing in.
        const auto walksInto = [&](const Threat& other)
        { return other.Endangers(move.Swept) && !other.Endangers(chart->BodyAt(move.From)); };
        return room.Contains(chart->BodyAt(move.To).Center()) && std::ranges::none_of(driver.Threats, walksInto);
    };
    const Destination posts = threat.FiringPosts(*chart, driver.Threats);
    const std::optional<Route> route = FindRoute(*chart, from, {&posts, 1}, isSafe);
    // Each step runs only if the one before it succeeded. The route must name a place to stand,
    // from which the fight is then fought.
    return route &&
           std::ranges::all_of(route->Moves, [this](const Move& move) { return driver.Make(move, chart->Land()); }) &&
           driver.StandAt(*route->StandAt) && driver.Fight(threat);
}

/// Before a move into its beat, waits for it to be well away and going on.
void Pilot::LetPass(const Threat& threat, const Move& move)
{
    // Waiting is no use where the monster comes too, so then he goes ahead at once.
    if (threat.Endangers(chart->BodyAt(move.From)) || !driver.StandAt(chart->BodyAt(move.From).Center().x))
        return;
    const auto isAway = [&]
    {
        if (!threat.IsLive())
            return true;
        const MovementState& monster = threat.Monster()->State();
        // Coming closer: with the monster at 5, moving at -1, and the move centred on 2, the
        // product is 3. A monster at rest gives 0 and does not count as coming.
        const bool comes = (move.Swept.Center().x - monster.Position.x) * monster.Velocity.x > 0;
        return !comes && !threat.Monster()->Box().Overlaps(Grown(move.Swept, SafeGap));
    };
    // The result is not used: after ten seconds without a gap the move is tried all the same.
    driver.WaitUntil(isAway, LongestWaitForAGap);
}

} // namespace Verdalis::Playthrough
