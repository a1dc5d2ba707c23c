// Turns keys and the on-screen touch controls into the game's few buttons, once a frame and before anything else runs.
#pragma once

#include "kits/tools/singleton.hpp"

#include <array>

namespace Kits
{

class TouchControl;

enum class InputAction
{
    Left,
    Right,
    Jump,
    Interact,
    Shoot,
    /// For lifts.
    Up,
    Down,
    Pause,
};

void Describe(Type<InputAction>& type);

class InputButton
{
public:
    bool IsHeld() const { return held; }

    /// In this frame.
    bool WentDown() const { return wentDown; }

    /// For fixed ticks: true in the first step after the press, however many frames or steps lie between.
    bool WentDownForStep(const Clock& clock) const { return clock.FixedStepCount() == pressStep; }

private:
    friend class InputManager;

    bool held = false;
    bool wentDown = false;
    /// It was down while input was suspended, and counts as up until it has been let go.
    bool stale = false;
    std::int64_t pressStep = -1;
};

class InputManager : public Component, public Singleton<InputManager>
{
public:
    /// The object above the TouchControls. It shows from the first touch, and hides at the first key.
    Ref<SceneObject> TouchControls;

    const InputButton& Button(InputAction action) const { return buttons.at(static_cast<std::size_t>(action)); }
    const InputButton& InteractButton() const { return Button(InputAction::Interact); }

    /// -1, 0 or 1. Of left and right together, the later one counts.
    float Horizontal() const;

    /// Every button reads as up until each holder has resumed, or been destroyed. The press that ends a suspension
    /// does not reach the game.
    void Suspend(const Object& holder);
    void Resume(const Object& holder);
    bool IsSuspended() const;

    void OnCreate() override;

    static void Describe(Type<InputManager>& type);

private:
    static constexpr std::size_t ActionCount = static_cast<std::size_t>(InputAction::Pause) + 1;

    struct Reading
    {
        bool Held = false;
        bool Pressed = false;
    };
    using Readings = std::array<Reading, ActionCount>;

    void Sample();
    void ShowTouchControls();
    void ReadKeys(Readings& readings) const;
    void ReadTouches(Readings& readings) const;
    TouchControl* ControlAt(Vector2 screenPoint) const;

    std::array<InputButton, ActionCount> buttons;
    std::vector<Ref<TouchControl>> controls;
    std::vector<Ref<const Object>> holders;
    /// At any time since the last sample.
    bool wasSuspended = false;
    bool usesTouch = false;
    bool leftIsLater = false;
};

} // namespace Kits
