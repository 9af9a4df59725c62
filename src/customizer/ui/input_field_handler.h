#pragma once

#include <string>
#include <string_view>

#include "customizer/ui/i_customizer_ui.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/input_field.h"

namespace riposte::customizer {

// Bridges a text field of the panel to the panel operations that take one string: its
// end-of-edit event calls InvokeMethod with an operation's name. Finds the field on its own
// object when it wakes.
class InputFieldHandler : public runtime::Component, public ICustomizerUI {
public:
    // The text field on the same object, or none.
    runtime::Ref<runtime::InputField> inputField;
    // The panel whose operations are called; set by InitializeUIElement.
    runtime::Ref<Tailor_UI_Util> script;

    // Calls the panel operation `methodName` with the field's text when it is one of the
    // operations taking one string ("saveToJSON", "setCharacterName", "saveToPreset",
    // "setCharacterPreset"); any other name does nothing.
    void InvokeMethod(std::string_view methodName);
    // Binds the field's end-of-edit event to InvokeMethod(methodName), replacing an earlier
    // binding of this handler.
    void BindEndEdit(std::string methodName);

    void InitializeUIElement(CharacterCustomization& customizerScript,
                             Tailor_UI_Util& parentUI) override;
    // The field shows what the player typed; nothing to refresh.
    void RefreshUIElement() override {}

protected:
    void Awake() override;
};

}  // namespace riposte::customizer
