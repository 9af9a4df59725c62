/*
 * Maps keys to array slots and to path names, and advances each key's state once per frame.
 * KeyName is the single source of names: ParseKey searches through it, so both directions stay in
 * agreement.
 */
#include "platform/runtime/input/keyboard.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/input/path_text.h"

namespace riposte::runtime {

namespace {
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view DIGITS = "0123456789";
}  // namespace

std::size_t Keyboard::KeyIndex(Key key) {
    const auto index = static_cast<int>(key);
    // Checked while still signed; a negative value cast to size_t would become a huge index.
    if (index < 0 || index >= KEY_COUNT) ThrowOutOfRange("Key", index);
    return static_cast<std::size_t>(index);
}

std::string_view KeyName(Key key) {
    const auto index = static_cast<int>(key);
    // Relies on the enum keeping letters and digits contiguous and in order: Key::F is 5 and gives
    // LETTERS.substr(5, 1), "f". The views point at static text, so they stay valid after the
    // return.
    if (key >= Key::A && key <= Key::Z) {
        return LETTERS.substr(static_cast<std::size_t>(index - static_cast<int>(Key::A)), 1);
    }
    if (key >= Key::Digit0 && key <= Key::Digit9) {
        return DIGITS.substr(static_cast<std::size_t>(index - static_cast<int>(Key::Digit0)), 1);
    }
    switch (key) {
        case Key::Space:
            return "space";
        case Key::Enter:
            return "enter";
        case Key::Escape:
            return "escape";
        case Key::Tab:
            return "tab";
        case Key::Backspace:
            return "backspace";
        case Key::LeftArrow:
            return "leftArrow";
        case Key::RightArrow:
            return "rightArrow";
        case Key::UpArrow:
            return "upArrow";
        case Key::DownArrow:
            return "downArrow";
        case Key::LeftShift:
            return "leftShift";
        case Key::RightShift:
            return "rightShift";
        case Key::LeftCtrl:
            return "leftCtrl";
        case Key::RightCtrl:
            return "rightCtrl";
        case Key::LeftAlt:
            return "leftAlt";
        case Key::RightAlt:
            return "rightAlt";
        default:
            break;
    }
    ThrowOutOfRange("Key", index);
}

std::optional<Key> ParseKey(std::string_view name) {
    // Every value below KEY_COUNT needs a name, since KeyName throws for one without. A key added
    // after RightAlt must also move KEY_COUNT, or neither this search nor the key array will cover
    // it.
    for (int index = 0; index < KEY_COUNT; ++index) {
        const auto key = static_cast<Key>(index);
        if (EqualsIgnoringCase(KeyName(key), name)) return key;
    }
    return std::nullopt;
}

void Keyboard::Update() {
    for (ButtonControl& key : m_Keys)
        key.Update();
}

}  // namespace riposte::runtime
