#pragma once

namespace riposte::customizer {

class CharacterCustomization;
class Tailor_UI_Util;

// An element of a character's customization panel. The panel root hands it the customizer it
// edits (InitializeUIElement, once the panel is created) and asks it to show the stored record
// again (RefreshUIElement, after every apply and randomization).
class ICustomizerUI {
public:
    // Binds the element to `customizerScript`, which outlives the panel, and to its panel root.
    virtual void InitializeUIElement(CharacterCustomization& customizerScript,
                                     Tailor_UI_Util& parentUI) = 0;
    // Shows the values of the customizer's stored record.
    virtual void RefreshUIElement() = 0;

protected:
    ~ICustomizerUI() = default;
};

}  // namespace riposte::customizer
