/*
 * Builds one Option_Slider row per property and keeps the total of their values at or below 1.
 * Each row's widget reports its changes to checkExcess, which adds up the values and lets
 * distributeExcess lower the other rows. sliders and sliderScripts are parallel lists, so one
 * index must mean the same row in both.
 */
#include "customizer/ui/option_proportional_sliders.h"

#include "platform/runtime/ui/layout_rebuilder.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/ui/text.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

void Option_Proportional_Sliders::InitializeUIElement(CharacterCustomization& customizerScript,
                                                      Tailor_UI_Util& parentUI_) {
    customizer = customizerScript;
    parentUI = parentUI_;
    // Initializing again starts from nothing: the old rows are destroyed before the lists that
    // refer to them are cleared.
    for (const runtime::Ref<Option_Slider>& script : sliderScripts) {
        if (script) GetWorld().Destroy(script->GetSceneObject());
    }
    sliders.clear();
    sliderScripts.clear();
    if (SliderObject == nullptr) return;
    for (const Tailor_Property& property : Properties) {
        runtime::SceneObject& row = SliderObject->Instantiate(
            GetWorld(), SliderContainer ? &SliderContainer->GetTransform() : nullptr);
        auto& script = row.AddComponent<Option_Slider>();
        if (RemoveText) {
            if (auto* text = row.GetComponentInChildren<runtime::Text>(true)) {
                text->GetSceneObject().SetActive(false);
            }
        }
        // The property and type are set first, so that the row's own initialization already finds
        // them.
        script.Property = property;
        script.CustomizationType = Option_Slider::Type::Blendshape;
        script.InitializeUIElement(customizerScript, parentUI_);
        runtime::Slider* widget = script.GetSlider();
        // A row without a widget enters neither list, which keeps their indexes in step.
        if (widget == nullptr) continue;
        if (Vertical) widget->SetDirection(runtime::Slider::Direction::BottomToTop);
        sliders.emplace_back(widget);
        sliderScripts.emplace_back(script);
        widget->onValueChanged.Subscribe(this, [this, widget](float) { checkExcess(*widget); });
    }
    if (runtime::Transform* parent = GetTransform().GetParent()) {
        if (auto* rect = parent->GetSceneObject().GetComponent<runtime::RectTransform>()) {
            runtime::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

void Option_Proportional_Sliders::OnDestroy() {
    for (const runtime::Ref<runtime::Slider>& slider : sliders) {
        if (slider) slider->onValueChanged.Unsubscribe(this);
    }
}

void Option_Proportional_Sliders::RefreshUIElement() {
    for (const runtime::Ref<Option_Slider>& script : sliderScripts) {
        if (script) script->RefreshUIElement();
    }
}

// The sum and excess are taken once, before any slider is lowered, so the shares don't depend on
// the order. With 0.8 (moved), 0.3 and 0.1 the sum is 1.2: the others hold 0.4 and must give up
// 0.2. They drop to 0.15 and 0.05, and the total is 1.
void Option_Proportional_Sliders::checkExcess(runtime::Slider& mainSlider) {
    sliderSum = 0.0f;
    for (const runtime::Ref<runtime::Slider>& slider : sliders) {
        if (slider) sliderSum += slider->Value();
    }
    if (sliderSum <= 1.0f) return;
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        if (sliders[i].Get() == &mainSlider) continue;
        distributeExcess(sliderSum - mainSlider.Value(), sliderSum - 1.0f, static_cast<int>(i));
    }
}

void Option_Proportional_Sliders::distributeExcess(float sum, float excess, int index) {
    // With the others all at zero there is nothing to take (and no share to divide).
    if (sum <= 0.0f || index < 0 || static_cast<std::size_t>(index) >= sliders.size()) return;
    runtime::Slider* slider = sliders[static_cast<std::size_t>(index)].Get();
    Option_Slider* script = sliderScripts[static_cast<std::size_t>(index)].Get();
    if (slider == nullptr || script == nullptr) return;
    const float v = slider->Value();
    const float value = v - v / sum * excess;
    // Set silently, because the value event would enter checkExcess again for this slider while
    // the others are still being lowered. The row's script is therefore given the value directly.
    slider->SetValueWithoutNotify(value);
    script->setProperty(value);
}

}  // namespace riposte::customizer
