// The moves that a hero with one set of abilities can make between the spots of a survey. A leap is only tried out,
// with the game's own movement step, when a search first wants it, and the answer is kept.
#pragma once

#include "tests/system/playthrough/leap.hpp"
#include "tests/system/playthrough/survey.hpp"

namespace Verdalis::Playthrough
{

enum class Gait
{
    Walk,
    Leap,
    Ride,
};

struct Move
{
    Gait By = Gait::Walk;
    SpotId From = 0;
    SpotId To = 0;
    /// An estimate.
    float Seconds = 0;
    /// Around all that the body passes through.
    Rect Swept;

    // Of a leap.
    Technique How;
    float Aim = 0;
    std::optional<bool> Works;
};

class Chart
{
public:
    explicit Chart(const LevelManager& level);

    /// Whether the hero has gained a jump, or a gate has opened.
    bool IsOutdated(const LevelManager& level) const;

    const Survey& Land() const { return survey; }
    const MovementRules& Rules() const { return rules; }
    Rect BodyAt(SpotId spot) const { return Shifted(rules.Body, survey.Spots()[spot].Feet); }

    /// With the leaps that have yet to pass Works. The moves stay where they are.
    std::span<Move> MovesFrom(SpotId spot);
    bool Works(Move& move) const;

    /// A move from that spot on which the feet pass through the area, and which ends safely.
    const std::optional<Move>& MoveThrough(SpotId from, const Rect& area);

    /// What the body passes through in a jump straight up; nothing when it does not come down on the same spot.
    std::optional<Rect> HopAt(SpotId spot) const;

private:
    std::vector<Move> ListMoves(SpotId from) const;
    std::optional<SpotId> LandingOn(const Stretch& other, SpotId from, int side) const;
    std::optional<Move> FindMoveThrough(SpotId from, const Rect& area);
    bool Rehearse(Move& move, const std::optional<Rect>& through) const;
    std::optional<Rect> Fly(const Move& move, float offset, const std::optional<Rect>& through) const;

    Survey survey;
    MovementRules rules;
    std::vector<std::optional<std::vector<Move>>> moves;
    std::map<std::tuple<SpotId, long, long>, std::optional<Move>> movesThrough;
};

} // namespace Verdalis::Playthrough
