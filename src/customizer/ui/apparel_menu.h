#pragma once

#include <memory>
#include <string>

#include "customizer/ui/i_customizer_ui.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/sprite.h"
#include "platform/runtime/ui/text.h"

namespace riposte::customizer {

// The apparel menu: for the chosen apparel slot, one button per item and material variant,
// which dresses the character in it.
class Apparel_Menu : public runtime::Component, public ICustomizerUI {
public:
    // Template of one item button, and the object holding the buttons.
    std::shared_ptr<const runtime::ObjectTemplate> ButtonPrefab;
    runtime::Ref<runtime::SceneObject> Container;
    // Shows the slot's table label.
    runtime::Ref<runtime::Text> OptionText;
    // Buttons show the variant's icon (or defaultIcon); otherwise the item's name.
    bool useIcons = true;
    std::shared_ptr<const runtime::Sprite> defaultIcon;

    // Replaces the buttons with those of apparel table `slot`.
    void createApparelButtons(int slot);
    // The previous or next apparel slot, wrapping around.
    void navLeft();
    void navRight();

    void InitializeUIElement(CharacterCustomization& customizerScript,
                             Tailor_UI_Util& parentUI) override;
    // Counts the slots and shows slot 0.
    void RefreshUIElement() override;

protected:
    // Destroys the buttons, whose clicks call this component.
    void OnDestroy() override;

private:
    void DestroyButtons();
    void createButton(const std::string& name, int slot, int material,
                      const std::shared_ptr<const runtime::Sprite>& icon);

    runtime::Ref<CharacterCustomization> customizer;
    int navIndex = 0;
    int optionsCount = 0;
};

}  // namespace riposte::customizer
