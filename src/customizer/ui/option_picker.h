#pragma once

#include <vector>

#include "customizer/records/tailor_property.h"
#include "customizer/records/tailor_stencil.h"
#include "customizer/ui/i_customizer_ui.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/text.h"

namespace riposte::customizer {

// A picker of the panel that steps through a list of choices for one property: one of several
// blendshapes (or one blendshape's values), textures, hairstyles of a hair slot, colour swatches
// or decals. Every choice is recorded.
class Option_Picker : public runtime::Component, public ICustomizerUI {
public:
    enum class Type { Blendshape = 0, Texture = 1, Hair = 2, Color = 3, Stencil = 4 };

    Type CustomizationType = Type::Blendshape;
    // The edited property's identity; replaced by the stored entry when there is one.
    Tailor_Property Property;
    // The choices (all types but Hair and Stencil).
    std::vector<Tailor_Property> Options;
    // The hair slot of a Hair picker.
    int Slot = 0;
    // Shows the position and count of the choice ("3/12"), or its stringValue.
    runtime::Ref<runtime::Text> OptionText;
    bool valueFromIndex = true;
    bool valueFromString = false;
    // A Blendshape picker setting Property's blendshape to each option's floatValue, instead of
    // switching between the options' own blendshapes.
    bool blendshapeUseOptionValue = false;
    // The choices of a Stencil picker.
    std::vector<Tailor_Stencil> stencilOptions;

    // Shows and applies choice i (recorded).
    void setOption(int i);
    // The previous or next choice, wrapping around.
    void navLeft();
    void navRight();
    // Shows the choice in OptionText (the string wins when both kinds are set).
    void updateOptionText();
    // The choice shown.
    int NavIndex() const { return navIndex; }

    // Stores the customizer, refreshes, and gives the options the picker's identity.
    void InitializeUIElement(CharacterCustomization& customizerScript,
                             Tailor_UI_Util& parentUI) override;
    // Shows the recorded choice (the first when none matches). A Hair picker whose slot has no
    // table destroys its scene object. A stray type is an ArgumentOutOfRangeError.
    void RefreshUIElement() override;

private:
    // The first index in [0, count) for which `matches` holds, or `fallback`.
    template <class Matches>
    static int FindOption(int count, int fallback, Matches matches);
    void SetTextures(const Tailor_Property& option);
    void SetStencil(const Tailor_Stencil& stencil);

    runtime::Ref<CharacterCustomization> customizer;
    int navIndex = 0;
    int optionsCount = 0;
};

}  // namespace riposte::customizer
