/*
 * Keeps one slider widget and one property of the character record in step. A change of the widget
 * goes through setProperty into the customizer, and RefreshUIElement copies the stored value back
 * without notifying, so the two directions cannot loop. Drags take the first path too:
 * onBodyCustomization only moves the widget and leaves the write to the widget's listener. Until
 * InitializeUIElement has run, the references are empty and these methods return early.
 */
#include "customizer/ui/option_slider.h"

#include "customizer/ui/tailor_ui_manager.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

void Option_Slider::InitializeUIElement(CharacterCustomization& customizerScript,
                                        Tailor_UI_Util& parentUI_) {
    slider = GetSceneObject().GetComponentInChildren<runtime::Slider>(true);
    customizer = customizerScript;
    parentUI = parentUI_;
    Tailor_UI_Manager* manager = Tailor_UI_Manager::instance(GetWorld());
    // A scene without a manager leaves the slider usable by hand; it just gets no drags.
    if (UsesDragCustomization && manager != nullptr) {
        manager->onDrag.Subscribe(this, [this](const std::string& partX, const std::string& partY,
                                               float deltaX, float deltaY, bool first, bool last) {
            onBodyCustomization(partX, partY, deltaX, deltaY, first, last);
        });
    }
    if (slider) slider->onValueChanged.Subscribe(this, [this](float value) { setProperty(value); });
    RefreshUIElement();
}

void Option_Slider::RefreshUIElement() {
    if (!customizer || !slider) return;
    float value = DefaultValue;
    if (customizer->StoredCharacterData) {
        const Tailor_CharacterData& record = *customizer->StoredCharacterData;
        const auto& list =
            CustomizationType == Type::Scalar ? record.FloatProperties : record.Blendshapes;
        Tailor_Property found;
        int index = -1;
        // On a match the whole property is replaced, so later writes carry the stored entry's
        // fields. Without one, Property stays as configured and DefaultValue is shown.
        if (CharacterCustomization::findProperty(list, Property, found, index)) {
            Property = found;
            value = found.floatValue;
        }
    }
    slider->SetValueWithoutNotify(value);
}

void Option_Slider::setProperty(float value) {
    if (!customizer) return;
    Property.floatValue = value;
    switch (CustomizationType) {
        case Type::Blendshape:
        case Type::ModifyType:
            customizer->setBlendshapeByName(Property.propertyName, value, true);
            return;
        case Type::Scalar:
            customizer->setFloatProperty(Property, true);
            return;
    }
    runtime::ThrowOutOfRange("Option_Slider::Type", static_cast<long long>(CustomizationType));
}

void Option_Slider::onBodyCustomization(const std::string& partX, const std::string& partY,
                                        float deltaX, float deltaY, bool, bool) {
    // An empty key (a drag begun on no body part) names no property.
    if (!slider || Property.propertyName.empty()) return;
    // With a multiplier of 2, a delta of 0.05 moves a slider from 0.4 to 0.5. Both axes are
    // tested, so one key may answer to either.
    if (partX == Property.propertyName) slider->SetValue(slider->Value() + dragMultiplier * deltaX);
    if (partY == Property.propertyName) slider->SetValue(slider->Value() + dragMultiplier * deltaY);
}

void Option_Slider::OnDestroy() {
    // The listeners capture this, so they must not outlive it.
    if (auto* manager = Tailor_UI_Manager::instance(GetWorld())) manager->onDrag.Unsubscribe(this);
    if (slider) slider->onValueChanged.Unsubscribe(this);
}

}  // namespace riposte::customizer
