/*
 * Turns the mouse into hover and drag events and switches between characters. LateUpdate finds the
 * part under the pointer, and the next Update uses that name to choose the drag keys if a press
 * begins. While the button is held, LateUpdate casts no ray, so the hovered part stays fixed and
 * each Update sends only the movement. Character switching is independent of this and works on the
 * children of CharacterParent.
 */
#include "customizer/ui/tailor_ui_manager.h"

#include <string_view>

#include "customizer/core/character_customization.h"
#include "platform/runtime/audio/audio_source.h"
#include "platform/runtime/physics/collider.h"
#include "platform/runtime/physics/raycast_hit.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/scene_instance.h"

namespace riposte::customizer {

Tailor_UI_Manager* Tailor_UI_Manager::instance(runtime::World& world) {
    return runtime::SceneInstance<Tailor_UI_Manager>::Of(world);
}

namespace {

// What a drag started on a part changes: the first row whose text the part's name contains.
struct DragRow {
    std::string_view contains;
    std::string_view partX;
    std::string_view partY;
    // Adjusts the default signs set by ChooseDragKeys: Keep leaves them, PositiveY turns the
    // vertical factor from -1 to 1, and NegateX flips the horizontal one.
    enum class Sign { Keep, PositiveY, NegateX } sign;
};

// Order matters because the first match wins: with the spine row first, spine_05 would change the
// waist instead of the shoulders. An empty key means that axis changes nothing.
constexpr DragRow DRAG_ROWS[] = {
    {"spine_05", "BodyCustomization_ShoulderWidth", "BodyCustomization_TorsoHeight",
     DragRow::Sign::Keep},
    {"spine", "BodyCustomization_WaistSize", "", DragRow::Sign::Keep},
    {"pelvis", "BodyCustomization_HipWidth", "", DragRow::Sign::Keep},
    {"lowerarm", "BodyCustomization_LowerArmScale", "", DragRow::Sign::Keep},
    {"upperarm", "BodyCustomization_UpperArmScale", "", DragRow::Sign::Keep},
    {"thigh", "BodyCustomization_ThighScale", "", DragRow::Sign::Keep},
    {"calf", "BodyCustomization_CalfScale", "", DragRow::Sign::Keep},
    {"head", "BodyCustomization_HeadSize", "BodyCustomization_NeckLength", DragRow::Sign::Keep},
    {"neck", "BodyCustomization_NeckScale", "BodyCustomization_NeckLength", DragRow::Sign::Keep},
    {"collider_nose", "mod_nose_size", "mod_nose_height", DragRow::Sign::PositiveY},
    {"collider_mouth", "mod_mouth_size", "mod_mouth_height", DragRow::Sign::PositiveY},
    {"collider_cheekbones", "mod_cheekbone_size", "", DragRow::Sign::NegateX},
    {"collider_cheeks", "mod_cheeks_size", "", DragRow::Sign::NegateX},
    {"collider_jaw", "mod_jaw_width", "mod_jaw_height", DragRow::Sign::NegateX},
    {"collider_chin", "", "mod_chin_size", DragRow::Sign::Keep},
    {"collider_eye", "mod_eyes_narrow", "mod_eyes_height", DragRow::Sign::PositiveY},
    {"collider_brow", "", "mod_brow_height", DragRow::Sign::Keep},
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void Tailor_UI_Manager::Awake() { runtime::SceneInstance<Tailor_UI_Manager>::Claim(*this); }

void Tailor_UI_Manager::OnDestroy() { runtime::SceneInstance<Tailor_UI_Manager>::Release(*this); }

void Tailor_UI_Manager::Start() { SetActiveCharacter(0); }

void Tailor_UI_Manager::ChooseDragKeys() {
    partX.clear();
    partY.clear();
    // Names containing _r get a mirrored horizontal direction. So thigh_r gives -1, while
    // collider_jaw, whose row has NegateX, goes from 1 to -1. The text is matched anywhere in the
    // name, not just at its end.
    multX = Contains(hoveredPart, "_r") ? -1.0f : 1.0f;
    multY = -1.0f;
    // If no row matches, both keys stay empty from the clear above; the drag is still reported,
    // but names no property.
    for (const DragRow& row : DRAG_ROWS) {
        if (!Contains(hoveredPart, row.contains)) continue;
        partX = row.partX;
        partY = row.partY;
        if (row.sign == DragRow::Sign::PositiveY) multY = 1.0f;
        if (row.sign == DragRow::Sign::NegateX) multX = -multX;
        return;
    }
}

void Tailor_UI_Manager::Update() {
    const runtime::Mouse& mouse = GetWorld().GetInput().GetMouse();
    const bool held = mouse.Button(runtime::MouseButton::Left).IsPressed();
    bool first = false;
    bool last = false;
    if (Dragging) {
        last = !held;
    } else if (held) {
        // Chosen once per press, so a drag that leaves the part goes on changing the same
        // property.
        ChooseDragKeys();
        first = true;
    }
    Dragging = held;
    if (!canvas) canvas = GetSceneObject().GetComponentInChildren<runtime::Canvas>();
    const glm::vec3 pointer(mouse.Position(), 0.0f);
    if (held && canvas) {
        const float scale = canvas->ScaleFactor();
        // Dividing by the canvas scale makes the change independent of interface scaling: 30
        // pixels at scale 1.5 and 0.01 per pixel give 0.2 before the sign.
        const float deltaX = mouseDeltaScale * (pointer.x - mousePos.x) / scale * multX;
        const float deltaY = (pointer.y - mousePos.y) * mouseDeltaScale / scale * multY;
        onDrag.Invoke(partX, partY, deltaX, deltaY, first, last);
    }
    // Updated on frames without a press too, so the first delta of a drag is one frame's movement,
    // not the distance from where the previous drag ended.
    mousePos = pointer;
}

void Tailor_UI_Manager::LateUpdate() {
    if (Dragging) return;
    onHover.Invoke(hoveredPart);
    runtime::World& world = GetWorld();
    if (!m_Camera) m_Camera = runtime::Camera::FindMain(world);
    // Cleared before the early return, so a pointer over the interface, or a missing camera,
    // leaves no part, and a press there starts a drag without keys.
    hoveredPart.clear();
    if (!m_Camera || world.GetEventSystem().IsPointerOverGameObject()) return;
    const runtime::Ray ray = m_Camera->ScreenPointToRay(world.GetInput().GetMouse().Position());
    runtime::RaycastHit hit;
    if (world.GetPhysics().Raycast(ray.origin, ray.direction,
                                   runtime::PhysicsWorld::INFINITE_DISTANCE, hit)) {
        hoveredPart = hit.collider->GetSceneObject().GetName();
    }
}

void Tailor_UI_Manager::playUIAudio(int Index) {
    auto* source = GetSceneObject().GetComponent<runtime::AudioSource>();
    if (source == nullptr) return;
    if (Index >= 0 && static_cast<std::size_t>(Index) < UISounds.size()) {
        source->SetClip(UISounds[static_cast<std::size_t>(Index)]);
    }
    source->Play();
}

int Tailor_UI_Manager::CharacterCount() const {
    return CharacterParent ? static_cast<int>(CharacterParent->GetTransform().ChildCount()) : 0;
}

void Tailor_UI_Manager::SetActiveCharacter(int i) {
    if (!CharacterParent) return;
    // Stored without a range check; an index that matches no child hides every character.
    currentCharacter = i;
    const runtime::Transform& parent = CharacterParent->GetTransform();
    for (std::size_t k = 0; k < parent.ChildCount(); ++k) {
        runtime::SceneObject& child = parent.GetChild(k).GetSceneObject();
        if (static_cast<int>(k) == i) {
            // The chosen child is never reloaded, so selecting the character already shown keeps
            // its unsaved edits.
            child.SetActive(true);
        } else if (child.ActiveSelf()) {
            // Unsaved edits of the character being hidden are discarded.
            if (auto* customizer = child.GetComponentInChildren<CharacterCustomization>(true)) {
                customizer->LoadFromPreset(customizer->CharacterName);
            }
            child.SetActive(false);
        }
    }
}

void Tailor_UI_Manager::characterNext() {
    const int count = CharacterCount();
    if (count == 0) return;
    // With three characters, 2 goes on to 0; characterPrev takes 0 back to 2.
    SetActiveCharacter(currentCharacter + 1 >= count ? 0 : currentCharacter + 1);
}

void Tailor_UI_Manager::characterPrev() {
    const int count = CharacterCount();
    if (count == 0) return;
    SetActiveCharacter(currentCharacter - 1 < 0 ? count - 1 : currentCharacter - 1);
}

}  // namespace riposte::customizer
