#pragma once

#include "platform/Basics.h"

namespace zentrova {

enum class MouseButton { None, Left, Right, Middle };

struct Modifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;

    bool operator==(const Modifiers&) const = default;
};

namespace Held {
constexpr Modifiers None{};
constexpr Modifiers Shift{.Shift = true};
constexpr Modifiers Ctrl{.Ctrl = true};
constexpr Modifiers Alt{.Alt = true};
constexpr Modifiers CtrlShift{.Shift = true, .Ctrl = true};
constexpr Modifiers CtrlAlt{.Ctrl = true, .Alt = true};
}  // namespace Held

struct MouseEvent {
    MouseButton Button = MouseButton::None;  // the one pressed or released; in a move, the one held
    Modifiers Keys;
    Point At;  // in the control's own units

    MouseEvent MovedBy(Point offset) const { return {Button, Keys, At + offset}; }
};

// A letter names the key that bears it on a Latin keyboard, whatever layout is active.
// clang-format off
enum class Key {
    Other,
    Backspace, Tab, Enter, Escape, Space, Insert, Delete,
    Shift, Ctrl, Alt,
    PageUp, PageDown, Home, End, Left, Up, Right, Down,
    F1, F2, F3, F4, F5, F6,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

struct KeyEvent {
    Key Code = Key::Other;
    Modifiers Keys;  // as they stand after the press or the release: pressing Ctrl alone gives Held::Ctrl
};

}  // namespace zentrova
