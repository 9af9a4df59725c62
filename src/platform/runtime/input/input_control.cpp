/*
 * Turns a binding path such as "<Mouse>/scroll/y" into an InputControl. ResolveControlPath takes
 * the device name from between the angle brackets, Split cuts the rest into segments, and the
 * resolver for that device matches them against its control names. Touch and mouse controls end in
 * Finish, which handles a trailing component and refuses leftover segments; keys take exactly one
 * segment and skip it. A failure at any stage gives nullopt, with no reason attached.
 */
#include "platform/runtime/input/input_control.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "platform/runtime/input/keyboard.h"
#include "platform/runtime/input/mouse.h"
#include "platform/runtime/input/path_text.h"
#include "platform/runtime/input/touchscreen.h"

namespace riposte::runtime {

namespace {

using Source = InputControl::Source;
using Component = InputControl::Component;

// The path after its device, split at '/': at most three segments are meaningful.
struct Segments {
    // One more than the longest valid path uses, so "/touch3/position/x/y" still splits and is
    // refused later by Finish, while a fifth segment fails in Split.
    static constexpr std::size_t CAPACITY = 4;
    std::array<std::string_view, CAPACITY> m_Items{};
    std::size_t m_Count = 0;
};

// False when a segment is empty or there are more than CAPACITY of them.
bool Split(std::string_view rest, Segments& out) {
    while (!rest.empty()) {
        // Text straight after the device, as in "<Mouse>scroll", fails here because each segment
        // must open with a slash.
        if (rest.front() != '/' || out.m_Count == Segments::CAPACITY) return false;
        rest.remove_prefix(1);
        const std::size_t end = rest.find('/');
        const std::string_view item = rest.substr(0, end);
        // Catches a doubled or trailing slash: after "position" in "/position/" only "/" is left,
        // which yields an empty item.
        if (item.empty()) return false;
        out.m_Items[out.m_Count++] = item;
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    }
    return true;
}

std::optional<Component> ParseComponent(std::string_view name) {
    if (EqualsIgnoringCase(name, "x")) return Component::X;
    if (EqualsIgnoringCase(name, "y")) return Component::Y;
    return std::nullopt;
}

// Finishes a control from its name and an optional component segment.
std::optional<InputControl> Finish(InputControl control, const Segments& segments,
                                   std::size_t next) {
    if (next == segments.m_Count) return control;
    // What follows the control must be a single segment, and only a whole vector has components,
    // so "<Mouse>/leftButton/x" is refused.
    if (next + 1 != segments.m_Count || !control.IsVector2()) return std::nullopt;
    const std::optional<Component> component = ParseComponent(segments.m_Items[next]);
    if (!component) return std::nullopt;
    control.m_Component = *component;
    return control;
}

// "primaryTouch", "touch<N>", or nothing when the segment names no touch.
std::optional<int> ParseTouchSelector(std::string_view name) {
    if (EqualsIgnoringCase(name, "primaryTouch")) return InputControl::PRIMARY;
    constexpr std::string_view PREFIX = "touch";
    // The length test keeps a bare "touch" from passing as a selector with no digits.
    if (name.size() <= PREFIX.size() ||
        !EqualsIgnoringCase(name.substr(0, PREFIX.size()), PREFIX)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(PREFIX.size());
    int slot = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    // from_chars accepts a minus sign and stops quietly at the first non-digit. The end check
    // refuses "touch3x", and the lower bound refuses "touch-1", whose value would otherwise be
    // taken for FIRST_IN_PROGRESS.
    if (error != std::errc{} || end != digits.data() + digits.size() || slot < 0 ||
        slot >= Touchscreen::SLOT_COUNT) {
        return std::nullopt;
    }
    return slot;
}

std::optional<InputControl> ResolveTouch(const Segments& segments) {
    std::size_t next = 0;
    int touch = InputControl::FIRST_IN_PROGRESS;
    if (segments.m_Count > 0) {
        // A first segment that selects no touch is not an error yet: it is tried as a control name
        // below. "position" succeeds there, and a slot out of range fails there.
        if (const std::optional<int> selected = ParseTouchSelector(segments.m_Items[0])) {
            touch = *selected;
            next = 1;
        }
    }
    if (next >= segments.m_Count) return std::nullopt;
    const std::string_view name = segments.m_Items[next];
    Source source;
    if (EqualsIgnoringCase(name, "position")) {
        source = Source::TouchPosition;
    } else if (EqualsIgnoringCase(name, "delta")) {
        source = Source::TouchDelta;
    } else if (EqualsIgnoringCase(name, "press")) {
        source = Source::TouchPress;
    } else {
        return std::nullopt;
    }
    return Finish({source, touch, Component::Both}, segments, next + 1);
}

std::optional<InputControl> ResolveMouse(const Segments& segments) {
    if (segments.m_Count == 0) return std::nullopt;
    struct Named {
        std::string_view m_Name;
        Source m_Source;
        // Becomes m_Index. The vector rows have no button and carry Left as a filler; their source
        // alone tells them apart.
        MouseButton m_Button;
    };
    constexpr std::array<Named, 6> CONTROLS{{
        {"position", Source::MousePosition, MouseButton::Left},
        {"delta", Source::MouseDelta, MouseButton::Left},
        {"scroll", Source::MouseScroll, MouseButton::Left},
        {"leftButton", Source::MouseButton, MouseButton::Left},
        {"rightButton", Source::MouseButton, MouseButton::Right},
        {"middleButton", Source::MouseButton, MouseButton::Middle},
    }};
    for (const Named& named : CONTROLS) {
        if (EqualsIgnoringCase(segments.m_Items[0], named.m_Name)) {
            return Finish({named.m_Source, static_cast<int>(named.m_Button), Component::Both},
                          segments, 1);
        }
    }
    return std::nullopt;
}

std::optional<InputControl> ResolveKeyboard(const Segments& segments) {
    if (segments.m_Count != 1) return std::nullopt;
    const std::optional<Key> key = ParseKey(segments.m_Items[0]);
    if (!key) return std::nullopt;
    return InputControl{Source::Key, static_cast<int>(*key), Component::Both};
}

}  // namespace

bool InputControl::IsVector2() const {
    // Choosing one component turns a vector control into a number, so this comes before the source
    // is looked at.
    if (m_Component != Component::Both) return false;
    return m_Source == Source::TouchPosition || m_Source == Source::TouchDelta ||
           m_Source == Source::MousePosition || m_Source == Source::MouseDelta ||
           m_Source == Source::MouseScroll;
}

std::optional<InputControl> ResolveControlPath(std::string_view path) {
    if (path.empty() || path.front() != '<') return std::nullopt;
    const std::size_t close = path.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // For "<Mouse>/scroll/y" the closing bracket is at 6, so five characters from position 1 give
    // "Mouse", and Split receives "/scroll/y".
    const std::string_view device = path.substr(1, close - 1);
    Segments segments;
    if (!Split(path.substr(close + 1), segments)) return std::nullopt;
    if (EqualsIgnoringCase(device, "Touchscreen")) return ResolveTouch(segments);
    if (EqualsIgnoringCase(device, "Mouse")) return ResolveMouse(segments);
    if (EqualsIgnoringCase(device, "Keyboard")) return ResolveKeyboard(segments);
    return std::nullopt;
}

}  // namespace riposte::runtime
