#include "tests/system/playthrough/chart.hpp"

#include "kits/platformer/characters/character.hpp"

namespace Verdalis::Playthrough
{
namespace
{

/// Units from spot to spot, for each jump that the hero has: no leap that is longer or higher is worth trying.
constexpr float LengthPerJump = 4;
constexpr float HeightPerJump = 2.3f;
/// Units.
constexpr float LengthOnFoot = 2.5f;
constexpr float DeepestDrop = 12;
/// Units: a leap counts only if it also works from this far to either side of its spot.
constexpr float TakeOffMargin = 1.5f * StandingTolerance;
constexpr int LongestFlightSteps = 150;

/// Seconds that a leap takes beyond its distance, and that the wait for a platform does.
constexpr float LeapSeconds = 0.7f;
constexpr float BoardingSeconds = 4;

/// An elevator may have been left at its other end, so it only counts from where its lever is.
bool CanCall(const Survey& survey, const Stretch& from, const Stretch& to)
{
    return !to.Carrier || !to.Carrier->StartsWhenRidden || (to.Lever && survey.StandsOn(from, *to.Lever));
}

} // namespace

Chart::Chart(const LevelManager& level) : survey(level), rules(level.Player()->Rules()), moves(survey.Spots().size()) {}

bool Chart::IsOutdated(const LevelManager& level) const
{
    return level.Player()->Rules().NumberOfJumps != rules.NumberOfJumps || survey.IsOutdated();
}

std::span<Move> Chart::MovesFrom(SpotId spot)
{
    if (!moves[spot])
        moves[spot] = ListMoves(spot);
    return *moves[spot];
}

std::vector<Move> Chart::ListMoves(SpotId from) const
{
    const Stretch& own = survey.StretchOf(from);
    const Vector2 feet = survey.Spots()[from].Feet;
    std::vector<Move> list;
    const auto add = [&](Gait gait, SpotId to, float speed, float extraSeconds)
    {
        const Vector2 there = survey.Spots()[to].Feet;
        list.push_back({.By = gait,
                        .From = from,
                        .To = to,
                        .Seconds = (there - feet).Length() / speed + extraSeconds,
                        .Swept = Enclosing(BodyAt(from), BodyAt(to)),
                        .Aim = there.x,
                        .Works = gait == Gait::Leap ? std::nullopt : std::optional(true)});
    };

    if (from > own.First)
        add(Gait::Walk, from - 1, rules.Walk.Speed, 0);
    if (from < own.Last)
        add(Gait::Walk, from + 1, rules.Walk.Speed, 0);
    for (const Stretch& other : survey.Stretches())
    {
        const float rise = other.Floor.y + other.Floor.height - feet.y;
        if (&other == &own)
            continue;
        if (own.Carrier && other.Carrier == own.Carrier)
            add(Gait::Ride, other.First, own.Carrier->Speed, 0);
        else if (CanCall(survey, own, other) && rise > -DeepestDrop &&
                 rise < HeightPerJump * static_cast<float>(rules.NumberOfJumps))
        {
            // Only a higher stretch can be reached from the middle of this one, or a deck that stops level with it.
            const bool isLevelDeck = other.Carrier && std::abs(rise) < StandingTolerance &&
                                     other.Floor.x < own.Floor.Max().x && own.Floor.x < other.Floor.Max().x;
            for (const int side : {-1, 0, 1})
            {
                const bool fits =
                    side == 0 ? rise > 0 || isLevelDeck : rise <= 0 && from == (side < 0 ? own.First : own.Last);
                if (const auto to = fits ? LandingOn(other, from, side) : std::nullopt)
                    add(Gait::Leap, *to, rules.Walk.Speed, LeapSeconds + (other.Carrier ? BoardingSeconds : 0));
            }
        }
    }
    return list;
}

/// The nearest spot of the other stretch that is clear of this one's edge on that side, if it is in range.
std::optional<SpotId> Chart::LandingOn(const Stretch& other, SpotId from, int side) const
{
    const float x = survey.Spots()[from].Feet.x;
    const Rect& floor = survey.StretchOf(from).Floor;
    const SpotId to = survey.NearestOn(other, side == 0 ? x : side < 0 ? floor.x - 0.5f : floor.Max().x + 0.5f);
    const float way = survey.Spots()[to].Feet.x - x;
    const bool inRange = std::abs(way) <= LengthOnFoot + LengthPerJump * static_cast<float>(rules.NumberOfJumps);
    return inRange && (side == 0 || way * static_cast<float>(side) > 0) ? std::optional(to) : std::nullopt;
}

bool Chart::Works(Move& move) const
{
    if (!move.Works)
        move.Works = Rehearse(move, std::nullopt);
    return *move.Works;
}

const std::optional<Move>& Chart::MoveThrough(SpotId from, const Rect& area)
{
    constexpr float KeysPerUnit = 8;
    const auto [known, isNew] =
        movesThrough.try_emplace({from, std::lround(area.x * KeysPerUnit), std::lround(area.y * KeysPerUnit)});
    if (isNew)
        known->second = FindMoveThrough(from, area);
    return known->second;
}

std::optional<Move> Chart::FindMoveThrough(SpotId from, const Rect& area)
{
    // A jump that comes down on its own stretch, or else one of the moves that lead elsewhere.
    if (const Stretch& own = survey.StretchOf(from); !own.Carrier)
    {
        const SpotId below = survey.NearestOn(own, area.Center().x);
        Move jump{.By = Gait::Leap, .From = from, .To = below, .Aim = survey.Spots()[below].Feet.x, .Works = true};
        if (Rehearse(jump, area))
            return jump;
    }
    for (Move& known : MovesFrom(from))
    {
        const bool passesBy = known.Swept.x < area.Max().x && area.x < known.Swept.Max().x;
        if (known.By == Gait::Walk || !passesBy || !Works(known))
            continue;
        Move move = known;
        const Vector2 start = survey.Spots()[from].Feet;
        const Vector2 way = survey.Spots()[move.To].Feet - start;
        const Solid target{.Box = area};
        if (move.By == Gait::Ride ? area.Contains(start) || Raycast({&target, 1}, start, way, way.Length())
                                  : Rehearse(move, area))
            return move;
    }
    return std::nullopt;
}

std::optional<Rect> Chart::HopAt(SpotId spot) const
{
    const Move hop{.From = spot, .To = spot, .How = Technique::Plain(), .Aim = survey.Spots()[spot].Feet.x};
    return Fly(hop, 0, std::nullopt);
}

/// Fills in the first technique that makes the leap.
bool Chart::Rehearse(Move& move, const std::optional<Rect>& through) const
{
    for (const Technique& technique : Technique::Repertoire(rules.NumberOfJumps))
    {
        move.How = technique;
        const std::optional<Rect> swept = Fly(move, 0, through);
        if (swept && Fly(move, -TakeOffMargin, through) && Fly(move, TakeOffMargin, through))
        {
            move.Swept = *swept;
            return true;
        }
    }
    return false;
}

/// What the body sweeps; nothing unless it comes unhurt to the stretch that it is meant for, and through the area if
/// one is given.
std::optional<Rect> Chart::Fly(const Move& move, float offset, const std::optional<Rect>& through) const
{
    const Stretch& goal = survey.StretchOf(move.To);
    std::vector<Solid> decks;
    for (const Stretch* end : {&survey.StretchOf(move.From), &goal})
    {
        if (end->Carrier)
            decks.push_back({.Box = end->Floor, .OneWay = true});
    }

    Leap leap(move.How, move.Aim);
    MovementState state{.Position = survey.Spots()[move.From].Feet + Vector2{offset, 0}, .Grounded = true};
    Rect path{state.Position.x, state.Position.y};
    bool passedThrough = !through;
    std::vector<Solid> withDecks;
    for (int step = 0; step < LongestFlightSteps && !leap.IsOver(state); ++step)
    {
        Solids solids = survey.SolidsNear(state.Position);
        if (!decks.empty())
        {
            withDecks = decks;
            withDecks.insert(withDecks.end(), solids.begin(), solids.end());
            solids = withDecks;
        }
        state = Movement::Step(state, leap.Next(state, rules), rules, solids);

        const bool fallsShort = state.Velocity.y < 0 && state.Position.y < goal.Floor.y && !leap.HasJumpToCome();
        if (fallsShort || survey.Hurts(state.Position))
            return std::nullopt;
        path = Enclosing(path, {state.Position.x, state.Position.y});
        passedThrough = passedThrough || through->Contains(state.Position);
    }
    if (!state.Grounded || !passedThrough || !survey.StandsOn(goal, state.Position))
        return std::nullopt;
    return Enclosing(Shifted(rules.Body, path.Min()), Shifted(rules.Body, path.Max()));
}

} // namespace Verdalis::Playthrough
