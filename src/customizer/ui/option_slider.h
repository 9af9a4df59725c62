#pragma once

#include <string>

#include "customizer/records/tailor_property.h"
#include "customizer/ui/i_customizer_ui.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/slider.h"

namespace riposte::customizer {

// A slider of the panel bound to one blendshape, body-shaping key or float property; with drag
// customization it also follows drags on the body whose keys name its property.
class Option_Slider : public runtime::Component, public ICustomizerUI {
public:
    enum class Type { Blendshape = 0, Scalar = 1, ModifyType = 2 };

    Type CustomizationType = Type::Blendshape;
    // The edited property; replaced by the stored entry of its identity when there is one.
    Tailor_Property Property;
    // The value shown while the record has no entry.
    float DefaultValue = 0.0f;
    bool UsesDragCustomization = false;
    // Scale of drag movement to value change.
    float dragMultiplier = 1.0f;

    // Records and applies `value`: blendshapes and body-shaping keys through
    // setBlendshapeByName, scalars through setFloatProperty. A stray type is an
    // ArgumentOutOfRangeError.
    void setProperty(float value);
    // The slider widget under it (inactive included), found by InitializeUIElement.
    runtime::Slider* GetSlider() const { return slider.Get(); }

    void InitializeUIElement(CharacterCustomization& customizerScript,
                             Tailor_UI_Util& parentUI) override;
    // Shows the recorded value, or DefaultValue, without notifying.
    void RefreshUIElement() override;

protected:
    void OnDestroy() override;

private:
    // Drag listener: moves the widget by the scaled movement of a drag key naming the property.
    void onBodyCustomization(const std::string& partX, const std::string& partY, float deltaX,
                             float deltaY, bool first, bool last);

    runtime::Ref<runtime::Slider> slider;
    runtime::Ref<CharacterCustomization> customizer;
    runtime::Ref<Tailor_UI_Util> parentUI;
};

}  // namespace riposte::customizer
