#pragma once

#include <memory>
#include <vector>

#include "customizer/records/tailor_property.h"
#include "customizer/ui/i_customizer_ui.h"
#include "customizer/ui/option_slider.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/slider.h"

namespace riposte::customizer {

// A group of blendshape sliders whose values may not sum above 1: moving one past the limit
// takes the excess from the others in proportion to their values. The rows are created from
// SliderObject when the group is initialized.
class Option_Proportional_Sliders : public runtime::Component, public ICustomizerUI {
public:
    // One blendshape per row.
    std::vector<Tailor_Property> Properties;
    // Hide each row's first text element.
    bool RemoveText = true;
    // Rows run bottom to top.
    bool Vertical = true;
    // Template of one slider row, and the object the rows are created under (none: roots).
    std::shared_ptr<const runtime::ObjectTemplate> SliderObject;
    runtime::Ref<runtime::SceneObject> SliderContainer;

    // Takes the excess over 1 from every slider but `mainSlider`.
    void checkExcess(runtime::Slider& mainSlider);
    // Lowers slider `index` by its share v / sum of `excess` and records it.
    void distributeExcess(float sum, float excess, int index);
    // The rows' slider widgets, in property order.
    const std::vector<runtime::Ref<runtime::Slider>>& Sliders() const { return sliders; }

    // Recreates the rows, one per property, and rebuilds the layout of the group's parent.
    void InitializeUIElement(CharacterCustomization& customizerScript,
                             Tailor_UI_Util& parentUI) override;
    void RefreshUIElement() override;

protected:
    // Leaves the rows' value events, which may outlive this component.
    void OnDestroy() override;

private:
    runtime::Ref<CharacterCustomization> customizer;
    runtime::Ref<Tailor_UI_Util> parentUI;
    std::vector<runtime::Ref<runtime::Slider>> sliders;
    std::vector<runtime::Ref<Option_Slider>> sliderScripts;
    float sliderSum = 0.0f;
};

}  // namespace riposte::customizer
