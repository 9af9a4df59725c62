/*
 * Types into an InputField and checks the text it keeps and the notifications it raises. The
 * fixture gathers value changes and finished edits in two lists, so a test can tell a silent
 * change from a reported one. Typing needs focus, which comes from a click or from
 * ActivateInputField.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/input_field.h"
#include "platform/runtime/ui/text.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

using Texts = std::vector<std::string>;

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        // The member initialisers have run by now, so field, label and both lists exist before a
        // callback can use them.
        field.onValueChanged.Subscribe(this,
                                       [this](const std::string& t) { changes.push_back(t); });
        field.onEndEdit.Subscribe(this, [this](const std::string& t) { ends.push_back(t); });
        field.SetTextComponent(&label);
    }

    // A 200 × 40 field centred on the screen, (300, 280)..(500, 320).
    Image& image = AddImage("Field", {0, 0}, {200, 40});
    InputField& field = image.GetSceneObject().AddComponent<InputField>();
    Text& label = AddRect("Label", {0, 0}, {200, 40}, image.GetRectTransform())
                      .GetSceneObject()
                      .AddComponent<Text>();
    Texts changes;
    Texts ends;
};

TEST_F(InputFieldTest, ClickingFocusesAndSubmittingEndsTheEdit) {
    // Without focus the typed text is dropped and no change is reported.
    field.Type("ignored");
    EXPECT_TRUE(changes.empty());
    Click({400, 300});
    ASSERT_TRUE(field.IsFocused());
    field.Type("Bo");
    field.Type("b");
    field.Submit();
    // Changes are reported per character, not per call: typing "Bo" gives two of them.
    EXPECT_EQ(changes, (Texts{"B", "Bo", "Bob"}));
    EXPECT_EQ(ends, (Texts{"Bob"}));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(label.GetText(), "Bob");
}

TEST_F(InputFieldTest, BackspaceAndNewLineAreKeys) {
    field.ActivateInputField();
    // C3 A9 is one two-byte UTF-8 character, and a single backspace removes both bytes. The new
    // line submits the edit, so the "d" after it finds no focus and is lost.
    field.Type("ab\xC3\xA9\b\bc\nd");
    EXPECT_EQ(changes, (Texts{"a", "ab", "ab\xC3\xA9", "ab", "a", "ac"}));
    EXPECT_EQ(ends, (Texts{"ac"}));
    EXPECT_EQ(field.GetText(), "ac");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Click({400, 300});
    field.Type("x");
    Click({700, 300});
    EXPECT_EQ(ends, (Texts{"x"}));
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, TheCharacterLimitCutsTheText) {
    field.SetText("hello");
    field.SetCharacterLimit(3);
    EXPECT_EQ(field.GetText(), "hel");
    field.ActivateInputField();
    // The text is already at its limit of 3, so the key changes nothing and no third change is
    // reported.
    field.Type("p");
    EXPECT_EQ(field.GetText(), "hel");
    EXPECT_EQ(changes, (Texts{"hello", "hel"}));
    // Four characters in eight bytes are cut to three characters in six bytes: the limit counts
    // characters, not bytes.
    field.SetTextWithoutNotify("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field.GetText(), "\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_THROW(field.SetCharacterLimit(-1), ArgumentError);
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
    field.SetInteractable(false);
    Click({400, 300});
    field.ActivateInputField();
    EXPECT_FALSE(field.IsFocused());
    // Ending an edit that did not begin reports nothing.
    field.DeactivateInputField();
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, DisablingDropsTheFocusSilently) {
    field.ActivateInputField();
    // Unlike submitting or pressing elsewhere, disabling raises no end-of-edit report.
    field.SetEnabled(false);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace riposte::runtime::test
