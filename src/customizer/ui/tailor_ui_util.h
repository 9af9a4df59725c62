#pragma once

#include <string>

#include "customizer/core/character_customization.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::customizer {

// The root of one character's customization panel: it connects the panel's elements
// (ICustomizerUI) to the customizer and offers the operations the panel's buttons and text
// fields call. Created with the panel by the customizer's Initialize, which calls Initialize.
class Tailor_UI_Util : public runtime::Component {
public:
    // The customizer this panel serves; none until Initialize.
    runtime::Ref<CharacterCustomization> customizer;

    // Stores the customizer and initializes every element under the panel, inactive included.
    void Initialize(CharacterCustomization& customizerScript);
    // Refreshes every element under the panel, inactive included.
    void refreshUI();
    // The UI manager's character switching.
    void characterNext();
    void characterPrev();
    // The customizer's save, load (then refreshUI), name and randomizing operations; each does
    // nothing before Initialize.
    void saveToJSON(const std::string& name);
    void loadCharacter();
    void setCharacterName(const std::string& newName);
    void randomizeCharacter();
    void randomizeOutfit();
    void randomizeCharacterAndOutfit();
    // Presets are authored, never written at run time: both do nothing.
    void saveToPreset(const std::string& name);
    void setCharacterPreset(const std::string& preset);
};

}  // namespace riposte::customizer
