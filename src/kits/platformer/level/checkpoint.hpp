// A place to start from, at the player's feet. Touching its trigger makes it the current one, whatever its order, and
// so does coming back to the current one from some way off; being put there is not reaching it.
#pragma once

#include "kits/tools/feedback.hpp"

namespace Kits
{

class Character;

class Checkpoint : public Component
{
public:
    /// Unique in the level. A new game starts at the lowest.
    int Order = 0;
    bool FacesLeft = false;
    Feedback Reached;
    Feedback Respawned;

    void SpawnPlayer(Character& player) const;

    // These play the states "reached", "raised" and "idle" of the animator on or below its object, if it has one.
    void ShowReached() const { Play("reached"); }
    void ShowCurrent() const { Play("raised"); }
    void ShowIdle() const { Play("idle"); }

    void OnContactEnter(Collider2D& other) override;

    static void Describe(Type<Checkpoint>& type);

private:
    void Play(std::string_view state) const;
};

} // namespace Kits
