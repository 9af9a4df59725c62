#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/selectable.h"
#include "platform/runtime/ui/text.h"

namespace riposte::runtime {

// A single-line text field. It takes typing while focused: a left click, or selecting it,
// focuses an active and interactable field; submitting, deselecting it (for instance by pressing
// elsewhere) or DeactivateInputField ends the edit, invoking onEndEdit with the text. Disabling
// it drops the focus silently. Typing is scripted through Type and Submit (tests, tools, a
// platform's on-screen keyboard). Lengths count UTF-8 code points.
class InputField : public Selectable, public IPointerClickHandler {
public:
    // Invoked with the whole text after every change of it, except SetTextWithoutNotify.
    Event<const std::string&> onValueChanged;
    // Invoked with the text when an edit ends.
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_Text; }
    // Both cut the text to the character limit; SetText notifies a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // The most characters the text may hold; 0 for no limit. Negative is an ArgumentError.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    // The label that shows the text, kept equal to it; may be none.
    Text* TextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* text);

    bool IsFocused() const { return m_Focused; }
    // Focuses the field (and selects it) when it is active and interactable.
    void ActivateInputField();
    // Ends the edit of a focused field: it loses the focus, then onEndEdit is invoked.
    void DeactivateInputField();

    // Scripting the keyboard of a focused field: each character is typed in turn (a backspace
    // deletes the last character, a line feed submits, anything else is appended while under
    // the limit), with one onValueChanged per change. Nothing happens while the field is not
    // focused.
    void Type(std::string_view characters);
    // Scripting the Enter key: ends the edit of a focused field; it stays selected.
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnDisable() override;

private:
    // Replaces the text (cut to the limit); true when it changed.
    bool Assign(std::string_view text);

    std::string m_Text;
    int m_CharacterLimit = 0;
    Ref<Text> m_TextComponent;
    bool m_Focused = false;
};

}  // namespace riposte::runtime
