// What the player does with keys, mouse and fingers, as the device and the tests both report it.
#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <variant>

namespace Vessa
{

/// Letters are named for their place on a US keyboard, so that A and D lie under the same fingers everywhere.
enum class Key : std::uint8_t
{
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    /// Also the back key of a phone.
    Escape,
};

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Escape) + 1;

enum class KeyAction
{
    Down,
    /// The keyboard's own repetition of a key that is held.
    Repeat,
    Up,
};

struct KeyEvent
{
    Key Code = Key::Space;
    KeyAction Action = KeyAction::Down;
};

/// Fingers have the numbers that the device gives them, from 0 up.
using PointerId = std::int64_t;
inline constexpr PointerId MousePointer = -1;

enum class PointerAction
{
    Down,
    Move,
    Up,
    /// The pointer is gone without having been lifted: nothing under it counts as clicked.
    Cancel,
};

struct PointerEvent
{
    PointerId Id = MousePointer;
    PointerAction Action = PointerAction::Move;
    /// In pixels from the bottom left corner of the screen.
    Vector2 Position;
};

/// The application has come to the front, or left it.
struct FocusEvent
{
    bool HasFocus = true;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, FocusEvent>;

} // namespace Vessa
