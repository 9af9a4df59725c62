/*
 * Fills a container with one button per apparel choice of a slot and dresses the character when
 * one is clicked. InitializeUIElement must supply the customizer first, since without it a refresh
 * does nothing. Refreshing counts the slots and shows the first, and the navigation methods
 * rebuild the buttons for a neighbouring slot using that count. Each click passes its stored item
 * name, slot and material index to the customizer.
 */
#include "customizer/ui/apparel_menu.h"

#include <string>
#include <vector>

#include "platform/runtime/ui/button.h"
#include "platform/runtime/ui/image.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

void Apparel_Menu::InitializeUIElement(CharacterCustomization& customizerScript, Tailor_UI_Util&) {
    customizer = customizerScript;
    RefreshUIElement();
}

void Apparel_Menu::RefreshUIElement() {
    if (!customizer) return;
    optionsCount = static_cast<int>(customizer->ApparelTables.size());
    createApparelButtons(0);
}

void Apparel_Menu::createApparelButtons(int slot) {
    // Recorded before the checks so that navigation can move past a missing table: if table 1 of 3
    // is missing, navRight goes from 0 to 1 and then on to 2.
    navIndex = slot;
    if (!customizer || slot < 0 ||
        static_cast<std::size_t>(slot) >= customizer->ApparelTables.size()) {
        return;
    }
    const scrObj_Apparel* found = customizer->ApparelTables[static_cast<std::size_t>(slot)].get();
    if (found == nullptr) {
        // A missing asset does nothing.
        GetWorld().GetLog().ErrorOnce("Apparel table " + std::to_string(slot) + " is missing");
        return;
    }
    const scrObj_Apparel& table = *found;
    if (OptionText) OptionText->SetText(table.Label);
    DestroyButtons();
    for (const Apparel& item : table.Items) {
        // An item without materials still gets one button, with index 0 and no icon of its own. An
        // item with three materials and one with none thus give four buttons.
        if (item.Materials.empty()) {
            createButton(item.Name, slot, 0, nullptr);
            continue;
        }
        for (std::size_t k = 0; k < item.Materials.size(); ++k)
            createButton(item.Name, slot, static_cast<int>(k), item.Materials[k].Icon);
    }
}

void Apparel_Menu::DestroyButtons() {
    if (!Container) return;
    // The children are gathered first so that destroying them cannot disturb the list being
    // walked.
    std::vector<runtime::SceneObject*> children;
    for (runtime::Transform* child : Container->GetTransform().Children())
        children.push_back(&child->GetSceneObject());
    for (runtime::SceneObject* child : children)
        GetWorld().Destroy(*child);
}

void Apparel_Menu::OnDestroy() { DestroyButtons(); }

void Apparel_Menu::createButton(const std::string& name, int slot, int material,
                                const std::shared_ptr<const runtime::Sprite>& icon) {
    if (ButtonPrefab == nullptr) return;
    runtime::SceneObject& object =
        ButtonPrefab->Instantiate(GetWorld(), Container ? &Container->GetTransform() : nullptr);
    if (auto* button = object.GetComponentInChildren<runtime::Button>()) {
        // The name, slot and material are captured by value, because the click comes long after
        // this call's arguments are gone. The customizer is tested at click time, as it may have
        // been destroyed by then.
        button->onClick.Subscribe(this, [this, name, slot, material] {
            if (customizer) customizer->setApparelByName(name, slot, material);
        });
    }
    if (useIcons) {
        if (auto* image = object.GetComponentInChildren<runtime::Image>()) {
            image->SetSprite(icon != nullptr ? icon : defaultIcon);
        }
    } else if (auto* text = object.GetComponentInChildren<runtime::Text>()) {
        text->SetText(name);
    }
}

void Apparel_Menu::navLeft() {
    // Stepping left from slot 0 of 3 wraps to slot 2. With no slots, the check on the count
    // prevents a step to index -1.
    if (optionsCount > 0) createApparelButtons(navIndex - 1 < 0 ? optionsCount - 1 : navIndex - 1);
}

void Apparel_Menu::navRight() {
    // Stepping right from slot 2 of 3 gives 3, which reaches the count and wraps to 0.
    if (optionsCount > 0) createApparelButtons(navIndex + 1 >= optionsCount ? 0 : navIndex + 1);
}

}  // namespace riposte::customizer
