// A player without a plan: holds and taps keys, puts fingers and the mouse on controls and anywhere else, and now and
// then leaves the application or turns to another screen size. The same seed gives the same play.
#pragma once

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"

#include <map>
#include <set>

namespace Testing
{

class RandomPlayer
{
public:
    RandomPlayer(Vessa::World& world, std::uint64_t seed) : world(world), random(seed) {}

    /// Posts the input for the next frame.
    void Act();

    /// Lifts every key and finger, and comes back to the application.
    void LetGo();

private:
    /// True once in that many seconds, on average.
    bool Every(double seconds);

    void UseKeys();
    void UsePointers();
    void Interrupt();
    void Toggle(Vessa::Key key);
    void Tap(Vessa::Key key);
    Vessa::Vector2 Anywhere();
    /// The middle of an active one of them, or anywhere if there is none.
    template <class Control>
    Vessa::Vector2 OnAny();
    void Post(const Vessa::InputEvent& event);

    Vessa::World& world;
    Vessa::Random random;
    bool usesKeys = true;
    Vessa::Key heading = Vessa::Key::Right;
    std::set<Vessa::Key> heldKeys;
    std::map<Vessa::PointerId, Vessa::Vector2> heldPointers;
};

} // namespace Testing
