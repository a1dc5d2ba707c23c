// The pilot's hands, and its only way to act on the game: on the keyboard, or on the screen.
#pragma once

#include "game/verdalis.hpp"
#include "kits/platformer/input/input_manager.hpp"
#include "tests/system/game_world.hpp"

#include <set>

namespace Verdalis::Playthrough
{

class Controls
{
public:
    virtual ~Controls() = default;

    /// From the next frame on.
    void Set(InputAction action, bool down);
    bool IsDown(InputAction action) const { return held.contains(action); }
    void LetGo();

    // These run one frame.
    /// Presses the button of that name, which for keys must be the one that its panel starts on.
    virtual void Confirm(std::string_view button) = 0;
    virtual void ClosePanel() = 0;

protected:
    virtual void Send(InputAction action, bool down) = 0;

private:
    std::set<InputAction> held;
};

class Keyboard final : public Controls
{
public:
    explicit Keyboard(Testing::GameWorld& world) : world(world) {}

    void Confirm(std::string_view button) override;
    void ClosePanel() override;

private:
    void Send(InputAction action, bool down) override;

    Testing::GameWorld& world;
};

/// One finger for each of the on-screen controls.
class Touchscreen final : public Controls
{
public:
    explicit Touchscreen(Testing::GameWorld& world) : world(world) {}

    void Confirm(std::string_view button) override;
    void ClosePanel() override;

private:
    void Send(InputAction action, bool down) override;

    Testing::GameWorld& world;
    std::map<InputAction, Vector2> fingers;
};

} // namespace Verdalis::Playthrough
