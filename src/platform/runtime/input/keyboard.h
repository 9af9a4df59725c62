#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/runtime/input/button_control.h"

namespace riposte::runtime {

// The keys a keyboard reports. Letters and digits are contiguous, in alphabetical and numeric
// order.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
};
// clang-format on

inline constexpr int KEY_COUNT = static_cast<int>(Key::RightAlt) + 1;

// The key's control name in binding paths ("<Keyboard>/f"): the lower-case letter, the digit,
// or "space", "enter", "escape", "tab", "backspace", "leftArrow", ..., "rightAlt".
// A stray key value is an ArgumentOutOfRangeError.
std::string_view KeyName(Key key);
// The key whose name matches `name` ignoring case, or nothing.
std::optional<Key> ParseKey(std::string_view name);

// The keyboard. Scripted presses and releases are applied by the input update at the start of
// the next frame (see ButtonControl); reads are stable for the frame.
class Keyboard {
public:
    // A stray key value is an ArgumentOutOfRangeError.
    const ButtonControl& GetKey(Key key) const { return m_Keys[KeyIndex(key)]; }

    // Scripting: see ButtonControl; a stray key is an ArgumentOutOfRangeError.
    void Press(Key key) { m_Keys[KeyIndex(key)].Press(); }
    void Release(Key key) { m_Keys[KeyIndex(key)].Release(); }

    // Applies what was scripted since the last update. Called by InputSystem each frame.
    void Update();

private:
    static std::size_t KeyIndex(Key key);

    std::array<ButtonControl, KEY_COUNT> m_Keys{};
};

}  // namespace riposte::runtime
