/*
 * Edits one stored colour through a pop-up of sliders. RefreshUIElement copies the stored entry
 * into Property and the icon; toggleSliders splits that colour into h, s, v and a and ties each
 * slider to one of them. Each slider move then runs setColor, which rebuilds the colour, hands it
 * to the customizer and repaints the previews. The channel fields are reloaded from Property only
 * when the pop-up opens.
 */
#include "customizer/ui/option_color_picker.h"

#include "platform/runtime/ui/event_trigger.h"
#include "platform/runtime/ui/layout_rebuilder.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/ui/slider.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

runtime::Color Opaque(runtime::Color color) {
    color.a = 1.0f;
    return color;
}

}  // namespace

void Option_Color_Picker::InitializeUIElement(CharacterCustomization& customizerScript,
                                              Tailor_UI_Util& parentUI_) {
    customizer = customizerScript;
    parentUI = parentUI_;
    RefreshUIElement();
}

void Option_Color_Picker::RefreshUIElement() {
    if (!customizer || !customizer->StoredCharacterData) return;
    Tailor_Property found;
    int index = -1;
    // The lookup fills a separate copy, so Property keeps its identity and colour when the record
    // has no matching entry.
    if (!CharacterCustomization::findProperty(customizer->StoredCharacterData->ColorProperties,
                                              Property, found, index)) {
        return;
    }
    Property = found;
    if (pickerIcon) pickerIcon->SetColor(Opaque(Property.colorValue));
}

void Option_Color_Picker::toggleSliders() {
    if (hsvSliders == nullptr || !parentUI) return;
    runtime::RGBToHSV(Property.colorValue, h, s, v);
    a = Property.colorValue.a;
    runtime::World& world = GetWorld();
    // One pop-up per picker: a second opening replaces the first.
    if (m_Popup) world.Destroy(*m_Popup);
    runtime::SceneObject& popup = hsvSliders->Instantiate(world, &parentUI->GetTransform());
    const runtime::Ref<runtime::SceneObject> popupRef(popup);
    m_Popup = popupRef;

    if (auto* backdrop = popup.GetComponentInChildren<runtime::EventTrigger>(true)) {
        backdrop->AddEntry(runtime::EventTriggerType::PointerDown)
            .callback.Subscribe(this, [&world, popupRef](runtime::PointerEventData&) {
                if (popupRef) world.Destroy(*popupRef);
            });
    }
    // The second child exists only from a count of 2 up; otherwise the pop-up stays where the
    // template puts it.
    runtime::Transform* panel =
        popup.GetTransform().ChildCount() > 1 ? &popup.GetTransform().GetChild(1) : nullptr;
    if (panel != nullptr) panel->SetPosition(GetTransform().Position());

    std::vector<runtime::Slider*> sliders;
    popup.GetComponentsInChildren(sliders, true);
    float* const channels[] = {&h, &s, &v, &a};
    for (std::size_t i = 0; i < sliders.size() && i < std::size(channels); ++i) {
        float* channel = channels[i];
        // Set silently and before subscribing, so opening the pop-up doesn't record a colour.
        sliders[i]->SetValueWithoutNotify(*channel);
        // The pointer leads to a field of this component, which is why OnDestroy has to close the
        // pop-up.
        sliders[i]->onValueChanged.Subscribe(this, [this, channel](float value) {
            *channel = value;
            setColor();
        });
    }

    std::vector<runtime::Image*> images;
    popup.GetComponentsInChildren(images, true);
    imgs.assign(images.begin(), images.end());
    ShowHue();

    // The slider goes but its channel stays: a still holds the property's alpha, so setColor
    // writes that alpha back unchanged.
    if (!useOpacity && sliders.size() >= std::size(channels)) {
        if (runtime::Transform* parent = sliders[3]->GetTransform().GetParent()) {
            world.Destroy(parent->GetSceneObject());
        }
    }
    // Comes last, so the layout is computed after the panel has been moved and the alpha row dealt
    // with.
    if (panel != nullptr) {
        if (auto* rect = panel->GetSceneObject().GetComponent<runtime::RectTransform>()) {
            runtime::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

void Option_Color_Picker::OnDestroy() {
    if (m_Popup) GetWorld().Destroy(*m_Popup);
}

void Option_Color_Picker::setColor() {
    // Works from the fields, not from the previous RGB colour, so dragging value to 0 (black) and
    // back doesn't lose hue and saturation.
    runtime::Color color = runtime::HSVToRGB(h, s, v);
    color.a = a;
    Property.colorValue = color;
    if (customizer) customizer->setColorProperty(Property, true);
    if (pickerIcon) pickerIcon->SetColor(Opaque(color));
    ShowHue();
}

void Option_Color_Picker::ShowHue() {
    const runtime::Color hue = runtime::HSVToRGB(h, 1.0f, 1.0f);
    for (const runtime::Ref<runtime::Image>& image : imgs) {
        if (image && !image->RaycastTarget()) image->SetColor(hue);
    }
}

}  // namespace riposte::customizer
