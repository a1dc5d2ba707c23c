/*
 * Turns seeded chances into key, pointer and focus events, a batch for each call of Act. The held
 * sets mirror what has been posted as down, so a release can be matched to its press and LetGo can
 * end whatever is still open. Each decision draws from the one generator, so adding or reordering
 * draws changes the play that a seed gives.
 */
#include "tests/system/endurance/random_player.hpp"

#include "engine/widgets/selectable.hpp"
#include "kits/platformer/input/touch_control.hpp"
#include "tests/support/test_input.hpp"

namespace Testing
{

using namespace Vessa;

void RandomPlayer::Act()
{
    // Everything held is let go before the choice, because neither way of playing ends what the
    // other holds. Two draws in three choose keys, so the choice can stay the same.
    if (Every(20))
    {
        LetGo();
        usesKeys = random.Next(0, 3) > 0;
    }
    if (usesKeys)
        UseKeys();
    else
        UsePointers();
    Interrupt();
}

void RandomPlayer::LetGo()
{
    for (const Key key : std::exchange(heldKeys, {}))
        Post(KeyEvent{key, KeyAction::Up});
    for (const auto& [id, point] : std::exchange(heldPointers, {}))
        Post(PointerEvent{id, PointerAction::Cancel, point});
    Post(FocusEvent{true});
}

bool RandomPlayer::Every(double seconds)
{
    // The chance per call is FrameTime / seconds: at 60 frames a second, Every(20) comes true in
    // one call out of 1200.
    return random.NextDouble() * seconds < TestWorld::FrameTime;
}

void RandomPlayer::UseKeys()
{
    // Keeping to one direction for a while is what gets it anywhere.
    if (Every(8))
    {
        // The old direction has to come up first, since later toggles follow the new heading and
        // would leave it held.
        if (heldKeys.contains(heading))
            Toggle(heading);
        heading = heading == Key::Left ? Key::Right : Key::Left;
    }
    // Held for 1.5 seconds and free for 0.3 on average, the direction is down five sixths of the
    // time.
    if (Every(heldKeys.contains(heading) ? 1.5 : 0.3))
        Toggle(heading);
    if (Every(heldKeys.contains(Key::Space) ? 0.3 : 0.5))
        Toggle(Key::Space);
    if (Every(1))
        Toggle(Key::X);
    if (Every(0.5))
        Tap(Key::E);
    if (Every(2))
        Tap(Key::Enter);
    if (Every(0.7))
        Tap(static_cast<Key>(random.Next(0, KeyCount)));
}

void RandomPlayer::UsePointers()
{
    constexpr int Fingers = 3;
    if (Every(0.15))
    {
        const PointerId id = random.Next(MousePointer, Fingers);
        const Vector2 point = random.Next(0, 4) > 0 ? OnAny<Kits::TouchControl>() : Anywhere();
        // A pointer already down keeps its entry and its last point here, which is where it is
        // later lifted.
        const auto [held, isNew] = heldPointers.try_emplace(id, point);
        if (isNew)
            Post(PointerEvent{id, PointerAction::Down, point});
        else if (random.Next(0, 3) == 0)
            Post(PointerEvent{id, PointerAction::Move, held->second = point});
        else
        {
            Post(PointerEvent{id, random.Next(0, 10) > 0 ? PointerAction::Up : PointerAction::Cancel, held->second});
            heldPointers.erase(held);
        }
    }

    // Several controls may be tapped in one frame. Panels and menus are left sooner than they are opened.
    const bool isPlaying = world.GetClock().TimeScale() > 0 && Kits::InputManager::Instance(world);
    if (!Every(isPlaying ? 10 : 0.5))
        return;
    // Ids from Fingers up cannot clash with the pointers held above. The first tap is certain, and
    // each further one has a chance of one in three.
    for (PointerId id = Fingers; id == Fingers || random.Next(0, 3) == 0; ++id)
    {
        const Vector2 point = OnAny<Selectable>();
        Post(PointerEvent{id, PointerAction::Down, point});
        Post(PointerEvent{id, PointerAction::Up, point});
    }
}

void RandomPlayer::Interrupt()
{
    constexpr std::pair<int, int> Screens[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {640, 360}};
    if (Every(world.GetClock().TimeScale() > 0 ? 60 : 2))
        Tap(Key::Escape);
    if (Every(world.Get<Input>().HasFocus() ? 90 : 0.5))
        Post(FocusEvent{!world.Get<Input>().HasFocus()});
    if (Every(120))
    {
        const auto [width, height] = Screens[random.Next(0, std::size(Screens))];
        world.SetScreenSize(width, height);
    }
}

void RandomPlayer::Toggle(Key key)
{
    const bool goesDown = heldKeys.insert(key).second;
    if (!goesDown)
        heldKeys.erase(key);
    Post(KeyEvent{key, goesDown ? KeyAction::Down : KeyAction::Up});
}

void RandomPlayer::Tap(Key key)
{
    // On a free key this is down and up, on a held one up and down, so heldKeys ends as it was.
    Toggle(key);
    Toggle(key);
}

Vector2 RandomPlayer::Anywhere()
{
    return {random.Value() * world.ScreenSize().x, random.Value() * world.ScreenSize().y};
}

template <class Control>
Vector2 RandomPlayer::OnAny()
{
    const std::vector<Ref<Control>> controls = world.Scenes().FindComponents<Control>();
    if (controls.empty())
        return Anywhere();
    return TestInput::CenterOf(controls[random.Next(0, static_cast<int>(controls.size()))]->GetObject());
}

void RandomPlayer::Post(const InputEvent& event)
{
    world.Get<Input>().Post(event);
}

} // namespace Testing
