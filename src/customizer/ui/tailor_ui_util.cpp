/*
 * Links the elements of a panel with the customizer behind them. Initialize hands every element
 * the customizer and this panel, and refreshUI later asks them to read their values again. The
 * remaining operations are thin forwards to the customizer or to the world's UI manager, and do
 * nothing when that target is absent.
 */
#include "customizer/ui/tailor_ui_util.h"

#include <vector>

#include "customizer/core/character_customization.h"
#include "customizer/ui/i_customizer_ui.h"
#include "customizer/ui/tailor_ui_manager.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

void Tailor_UI_Util::Initialize(CharacterCustomization& customizerScript) {
    customizer = customizerScript;
    std::vector<ICustomizerUI*> elements;
    GetSceneObject().GetComponentsInChildren(elements, true);
    for (ICustomizerUI* element : elements)
        element->InitializeUIElement(customizerScript, *this);
}

void Tailor_UI_Util::refreshUI() {
    // Collected anew on each call rather than cached, so elements added or removed since
    // Initialize are accounted for.
    std::vector<ICustomizerUI*> elements;
    GetSceneObject().GetComponentsInChildren(elements, true);
    for (ICustomizerUI* element : elements)
        element->RefreshUIElement();
}

void Tailor_UI_Util::characterNext() {
    // Looked up on every call, so no pointer to a destroyed manager is kept.
    if (auto* manager = Tailor_UI_Manager::instance(GetWorld())) manager->characterNext();
}

void Tailor_UI_Util::characterPrev() {
    if (auto* manager = Tailor_UI_Manager::instance(GetWorld())) manager->characterPrev();
}

void Tailor_UI_Util::saveToJSON(const std::string& name) {
    if (customizer) customizer->SaveToJSON(name);
}

void Tailor_UI_Util::loadCharacter() {
    if (!customizer) return;
    // The load must come first: the elements show what the record holds, so refreshing earlier
    // would leave the old values on screen.
    customizer->LoadFromJSON();
    refreshUI();
}

void Tailor_UI_Util::setCharacterName(const std::string& newName) {
    if (customizer) customizer->setCharacterName(newName);
}

void Tailor_UI_Util::randomizeCharacter() {
    if (customizer) customizer->randomizeAll();
}

void Tailor_UI_Util::randomizeOutfit() {
    if (customizer) customizer->setRandomOutfit();
}

void Tailor_UI_Util::randomizeCharacterAndOutfit() {
    if (customizer) customizer->randomizeCharacterAndOutfit();
}

void Tailor_UI_Util::saveToPreset(const std::string&) {}

void Tailor_UI_Util::setCharacterPreset(const std::string&) {}

}  // namespace riposte::customizer
