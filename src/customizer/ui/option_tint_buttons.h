#pragma once

#include <memory>
#include <vector>

#include "customizer/records/tailor_property.h"
#include "customizer/ui/i_customizer_ui.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/math/color.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::customizer {

// A row of swatch buttons for one colour property, made when it starts: a button already under
// it clears the colour to (0, 0, 0, 0), and one button per tint sets that tint. Every click
// records and applies the colour and raises customEvent.
class Option_Tint_Buttons : public runtime::Component, public ICustomizerUI {
public:
    Tailor_Property property;
    std::vector<runtime::Color> tints;
    // Template of one swatch button.
    std::shared_ptr<const runtime::ObjectTemplate> buttonPrefab;
    // Raised after every click.
    runtime::Event<> customEvent;

    // Stores the customizer only.
    void InitializeUIElement(CharacterCustomization& customizerScript,
                             Tailor_UI_Util& parentUI) override;
    // The swatches show fixed tints: nothing to refresh.
    void RefreshUIElement() override {}

protected:
    void Start() override;

private:
    void setProperty(const runtime::Color& color);

    runtime::Ref<CharacterCustomization> customizer;
};

}  // namespace riposte::customizer
