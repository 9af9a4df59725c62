#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace riposte::runtime {

// What an input action yields: a 2D vector, a number, or a button read as 0 or 1.
enum class InputValueType { Vector2 = 0, Float = 1, Button = 2 };

// A device control named by a binding path, resolved once when a binding is added. Vector
// controls (positions, deltas, the scroll wheel) read as 2D vectors; their "/x" and "/y"
// components, buttons and keys read as a number (buttons 1 while pressed, else 0).
struct InputControl {
    enum class Source : std::uint8_t {
        TouchPosition,
        TouchDelta,
        TouchPress,
        MousePosition,
        MouseDelta,
        MouseScroll,
        MouseButton,
        Key,
    };
    enum class Component : std::uint8_t { Both, X, Y };

    // Touch controls: which touch they read (or a slot index 0 .. Touchscreen::SLOT_COUNT - 1).
    static constexpr int FIRST_IN_PROGRESS = -1;
    static constexpr int PRIMARY = -2;

    Source m_Source = Source::MousePosition;
    // The touch (see above), the MouseButton or the Key, by value.
    int m_Index = 0;
    Component m_Component = Component::Both;

    // True for a whole vector control; false for a number or a button.
    bool IsVector2() const;
};

// Resolves a binding path, matching names ignoring case:
//   "<Touchscreen>/position", "/delta", "/press": the lowest slot whose touch is in progress
//     (press: any touch in progress);
//   "<Touchscreen>/primaryTouch/position" ("/delta", "/press"): the primary touch;
//   "<Touchscreen>/touch3/position" ("/delta", "/press"): slot 3;
//   "<Mouse>/position", "/delta", "/scroll", "/leftButton", "/rightButton", "/middleButton";
//   "<Keyboard>/<key>" with the key names of KeyName ("<Keyboard>/f", "<Keyboard>/space");
// and "/x" or "/y" after a vector control for one component ("<Mouse>/scroll/y").
// Nothing for any other text.
std::optional<InputControl> ResolveControlPath(std::string_view path);

}  // namespace riposte::runtime
