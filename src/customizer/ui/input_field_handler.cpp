/*
 * Turns an operation name into a call of a panel member function, with the field's current text as
 * its argument. Awake has to find the field before BindEndEdit, which otherwise binds nothing. The
 * panel may arrive later, because InvokeMethod checks for it each time an edit ends.
 */
#include "customizer/ui/input_field_handler.h"

#include <utility>

#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

namespace {

using StringOperation = void (Tailor_UI_Util::*)(const std::string&);

struct NamedOperation {
    std::string_view name;
    StringOperation operation;
};

// The panel operations that take one string.
const NamedOperation STRING_OPERATIONS[] = {
    {"saveToJSON", &Tailor_UI_Util::saveToJSON},
    {"setCharacterName", &Tailor_UI_Util::setCharacterName},
    {"saveToPreset", &Tailor_UI_Util::saveToPreset},
    {"setCharacterPreset", &Tailor_UI_Util::setCharacterPreset},
};

}  // namespace

void InputFieldHandler::Awake() {
    inputField = GetSceneObject().GetComponent<runtime::InputField>();
}

void InputFieldHandler::InitializeUIElement(CharacterCustomization&, Tailor_UI_Util& parentUI) {
    script = parentUI;
}

void InputFieldHandler::InvokeMethod(std::string_view methodName) {
    if (!script || !inputField) return;
    for (const NamedOperation& named : STRING_OPERATIONS) {
        if (named.name == methodName) {
            (script.Get()->*named.operation)(inputField->GetText());
            return;
        }
    }
}

void InputFieldHandler::BindEndEdit(std::string methodName) {
    if (!inputField) return;
    inputField->onEndEdit.Unsubscribe(this);
    // The callback owns its copy of the name, so the caller's string need not live on. It ignores
    // the event's text, since InvokeMethod reads the field itself.
    inputField->onEndEdit.Subscribe(
        this, [this, name = std::move(methodName)](const std::string&) { InvokeMethod(name); });
}

}  // namespace riposte::customizer
