#pragma once

#include <memory>
#include <vector>

#include "customizer/records/tailor_property.h"
#include "customizer/ui/i_customizer_ui.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/image.h"

namespace riposte::customizer {

// A colour property edited through a hue, saturation, value (and alpha) pop-up. The pop-up
// template's first event trigger is its backdrop (a press closes it), its second child is the
// panel moved to the picker, and its first four sliders are hue, saturation, value and alpha;
// its images that take no pointer hits show the hue.
class Option_Color_Picker : public runtime::Component, public ICustomizerUI {
public:
    Tailor_Property Property;
    // Offer the alpha slider; without it the slider's parent is removed from the pop-up.
    bool useOpacity = false;
    // The pop-up's template.
    std::shared_ptr<const runtime::ObjectTemplate> hsvSliders;
    // Shows the current colour, opaque.
    runtime::Ref<runtime::Image> pickerIcon;

    // Opens the pop-up on the property's colour (bound to the picker's button), replacing one
    // this picker has open.
    void toggleSliders();
    // Records and applies the colour of h, s, v with alpha a.
    void setColor();

    void InitializeUIElement(CharacterCustomization& customizerScript,
                             Tailor_UI_Util& parentUI) override;
    void RefreshUIElement() override;

protected:
    // Closes the open pop-up, whose sliders call this component.
    void OnDestroy() override;

private:
    // Colours the hue preview images with hue h.
    void ShowHue();

    runtime::Ref<CharacterCustomization> customizer;
    runtime::Ref<Tailor_UI_Util> parentUI;
    std::vector<runtime::Ref<runtime::Image>> imgs;
    runtime::Ref<runtime::SceneObject> m_Popup;
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    float a = 1.0f;
};

}  // namespace riposte::customizer
