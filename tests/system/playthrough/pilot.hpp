// A player for tests. It reads the game's scene to decide what to do next and how to get there, and acts only through
// its controls. It knows nothing of any one map.
#pragma once

#include "tests/system/playthrough/driver.hpp"
#include "tests/system/playthrough/errands.hpp"

namespace Verdalis::Playthrough
{

inline constexpr std::string_view GameOverScene = "GameOverScene";

/// Says where the hero is, what the pilot wanted, and where the picture of that moment has been saved.
class Stuck : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Pilot
{
public:
    /// For the game that is running in that world.
    Pilot(Testing::GameWorld& world, Controls& controls, Ambition ambition = Ambition::ReachTheCredits);

    /// Runs errands until the game's scene is left, or until the condition, which is asked after each frame, holds.
    /// Throws Stuck.
    void Play(std::function<bool()> until = nullptr);

    /// Stands in the monsters' way, and never fires, until the game's scene is left. Throws Stuck.
    void SeekDeath();

    /// In game time.
    double SecondsPlayed() const { return lastFrameAt - startedAt; }
    int Hits() const { return hits; }
    int Deaths() const { return deaths; }

private:
    void Repeat(const std::function<void()>& action);
    void AfterFrame();
    [[noreturn]] void GiveUp(std::string_view reason);

    SpotId TakeBearings();
    void RunNearestErrand();
    std::vector<const Errand*> DueErrands() const;
    Destination DestinationOf(const Errand& errand);
    bool Travel(const Route& route, const std::function<bool()>& interacts);
    void Finish(const Errand& errand);
    bool Hunt(const Threat& threat, SpotId from);
    void LetPass(const Threat& threat, const Move& move);
    /// Of the monsters that walk or hop, the nearest one on the hero's own ground.
    Ref<Character> NearestMonsterOnFoot() const;

    Testing::GameWorld& world;
    Controls& controls;
    Ref<LevelManager> level;
    Ref<Character> hero;
    Driver driver;
    std::optional<Chart> chart;
    std::vector<Errand> errands;
    std::vector<Ref<EnemySpawner>> spawners;
    std::function<bool()> isDone;

    /// Errands that failed on the spot, until another has succeeded; and monsters that could not be got at.
    std::set<const Errand*> postponed;
    std::vector<Ref<Character>> spared;
    std::string wish;

    double startedAt;
    double lastFrameAt;
    /// In real time, which also runs under a panel.
    double progressAt;
    int lastHealth;
    int hits = 0;
    int deaths = 0;
};

} // namespace Verdalis::Playthrough
