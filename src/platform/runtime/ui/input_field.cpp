/*
 * Edits a text value under a character limit while a focus flag decides whether typing counts.
 * Typed input, SetText and a new limit all go through Assign, which cuts the text, compares it
 * with the stored one and updates the label; SetText then notifies only a real change. Clicks and
 * selection lead to ActivateInputField, submission and deselection to DeactivateInputField.
 */
#include "platform/runtime/ui/input_field.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The length in bytes of the first `limit` code points of `text` (all of it when limit is 0).
std::size_t PrefixBytes(std::string_view text, int limit) {
    if (limit <= 0) return text.size();
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Stops where the first code point over the limit begins, so no sequence is split: "aéb"
        // with limit 2 gives 3 bytes.
        if (!IsContinuation(text[i]) && characters++ == limit) return i;
    }
    return text.size();
}

}  // namespace

bool InputField::Assign(std::string_view text) {
    const std::string_view kept = text.substr(0, PrefixBytes(text, m_CharacterLimit));
    if (kept == m_Text) return false;
    m_Text.assign(kept);
    if (Text* label = m_TextComponent.Get()) label->SetText(m_Text);
    return true;
}

void InputField::SetText(std::string_view text) {
    if (Assign(text)) onValueChanged.Invoke(m_Text);
}

void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text); }

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) throw ArgumentError("InputField::SetCharacterLimit: negative limit");
    m_CharacterLimit = limit;
    SetText(std::string(m_Text));
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    if (text != nullptr) text->SetText(m_Text);
}

void InputField::ActivateInputField() {
    if (m_Focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before Select, so that an OnSelect it causes finds the field focused and returns at once
    // from ActivateInputField.
    m_Focused = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    m_Focused = false;
    onEndEdit.Invoke(m_Text);
}

void InputField::Type(std::string_view characters) {
    // Submitting clears the focus, so in "ab\ncd" the last two characters are dropped unless an
    // onEndEdit listener focuses the field again.
    for (std::size_t i = 0; i < characters.size() && m_Focused;) {
        std::size_t length = 1;
        while (i + length < characters.size() && IsContinuation(characters[i + length]))
            ++length;
        const std::string_view character = characters.substr(i, length);
        i += length;
        if (character == "\n") {
            Submit();
        } else if (character == "\b") {
            std::size_t end = m_Text.size();
            while (end > 0 && IsContinuation(m_Text[end - 1]))
                --end;
            // Here end is just past the lead byte of the last code point, so cutting at end - 1
            // removes the whole sequence.
            if (end > 0) SetText(m_Text.substr(0, end - 1));
        } else {
            // At the limit Assign cuts the new character off again, so the text compares equal and
            // nobody is notified.
            SetText(m_Text + std::string(character));
        }
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    m_Focused = false;
}

}  // namespace riposte::runtime
