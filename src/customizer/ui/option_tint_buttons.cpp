/*
 * Builds one swatch button per tint when it starts and turns each click into a colour change. The
 * click handlers reach the customizer only through setProperty, which looks at the reference at
 * click time, so InitializeUIElement may run before or after Start. A click without a customizer
 * still stores the colour in the property and raises customEvent.
 */
#include "customizer/ui/option_tint_buttons.h"

#include "platform/runtime/ui/button.h"
#include "platform/runtime/ui/image.h"
#include "platform/runtime/ui/layout_rebuilder.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

// The frame added behind every swatch.
const runtime::Color SWATCH_FRAME{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void Option_Tint_Buttons::InitializeUIElement(CharacterCustomization& customizerScript,
                                              Tailor_UI_Util&) {
    customizer = customizerScript;
}

void Option_Tint_Buttons::Start() {
    if (auto* clear = GetSceneObject().GetComponentInChildren<runtime::Button>()) {
        clear->onClick.Subscribe(this, [this] {
            setProperty(runtime::Color{0.0f, 0.0f, 0.0f, 0.0f});
            customEvent.Invoke();
        });
    }
    if (buttonPrefab != nullptr) {
        for (const runtime::Color& tint : tints) {
            runtime::SceneObject& swatch = buttonPrefab->Instantiate(GetWorld(), &GetTransform());
            if (auto* button = swatch.GetComponentInChildren<runtime::Button>()) {
                // The tint is captured by value, so the handler does not depend on the tints
                // vector staying unchanged.
                button->onClick.Subscribe(this, [this, tint] {
                    setProperty(tint);
                    customEvent.Invoke();
                });
            }
            if (auto* image = swatch.GetComponentInChildren<runtime::Image>()) {
                image->SetColor(tint);
            }
            // Added after the image lookup above, so the frame cannot be the image that receives
            // the tint.
            swatch.AddComponent<runtime::Image>().SetColor(SWATCH_FRAME);
        }
    }
    if (auto* rect = GetSceneObject().GetComponent<runtime::RectTransform>()) {
        runtime::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void Option_Tint_Buttons::setProperty(const runtime::Color& color) {
    property.colorValue = color;
    if (customizer) customizer->setColorProperty(property, true);
}

}  // namespace riposte::customizer
