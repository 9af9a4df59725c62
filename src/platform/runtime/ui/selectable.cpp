/*
 * Turns pointer, selection and interactability flags into one state and shows it as a tint on the
 * target graphic. The event handlers only record flags; the fade starts later in UpdateTransition,
 * which compares the computed state with m_ShownState. Setters call UpdateTransition themselves,
 * forcing it when the look may change while the state does not. OnEnable and OnDisable pair the
 * registration with the EventSystem and frame the lifetime of m_ShownState.
 */
#include "platform/runtime/ui/selectable.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/canvas_group.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

const Color& StateColor(const ColorBlock& colors, Selectable::SelectionState state) {
    switch (state) {
        case Selectable::SelectionState::Normal:
            return colors.normalColor;
        case Selectable::SelectionState::Highlighted:
            return colors.highlightedColor;
        case Selectable::SelectionState::Pressed:
            return colors.pressedColor;
        case Selectable::SelectionState::Selected:
            return colors.selectedColor;
        case Selectable::SelectionState::Disabled:
            return colors.disabledColor;
    }
    ThrowOutOfRange("Selectable::SelectionState", static_cast<long long>(state));
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // Not forced: if the effective state stays the same, for example because a canvas group
    // already disables it, no fade restarts.
    UpdateTransition(false);
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::Combined(GetSceneObject()).interactable;
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    // Forced, because the same state may now map to another colour.
    UpdateTransition(true);
}

void Selectable::SetTransition(Transition transition) {
    if (transition != Transition::None && transition != Transition::ColorTint) {
        ThrowOutOfRange("Selectable::Transition", static_cast<long long>(transition));
    }
    m_Transition = transition;
    UpdateTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_TargetGraphic = graphic;
    UpdateTransition(true);
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the precedence. A press dragged off the widget fails the second
    // test and shows Selected if the widget holds the selection, otherwise Normal.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_PointerDown && m_PointerInside) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() { GetWorld().GetEventSystem().SetSelectedGameObject(&GetSceneObject()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable, so a widget enabled while the button is held over it
    // shows as Pressed.
    m_PointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) m_PointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { m_PointerInside = true; }

void Selectable::OnPointerExit(PointerEventData&) { m_PointerInside = false; }

void Selectable::OnSelect() { m_HasSelection = true; }

void Selectable::OnDeselect() { m_HasSelection = false; }

void Selectable::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetSceneObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    GetWorld().GetEventSystem().AddSelectable(*this);
    // Sets the shown state directly rather than through UpdateTransition, which would fade over
    // time instead of applying the colour at once.
    m_ShownState = CurrentSelectionState();
    DoStateTransition(*m_ShownState, true);
}

void Selectable::OnDisable() {
    GetWorld().GetEventSystem().RemoveSelectable(*this);
    m_PointerInside = false;
    m_PointerDown = false;
    m_HasSelection = false;
    // An empty optional equals no state, so nothing counts as shown until the next transition.
    m_ShownState.reset();
    if (m_Transition == Transition::ColorTint) {
        if (Graphic* graphic = m_TargetGraphic.Get())
            graphic->CrossFadeColor(Color::WHITE, 0.0f, true);
    }
}

void Selectable::UpdateTransition(bool force) {
    // While inactive nothing is shown or recorded; OnEnable computes the state afresh.
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentSelectionState();
    if (!force && m_ShownState == state) return;
    m_ShownState = state;
    DoStateTransition(state, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = m_TargetGraphic.Get();
    if (m_Transition != Transition::ColorTint || graphic == nullptr) return;
    const Color& color = StateColor(m_Colors, state);
    const float m = m_Colors.colorMultiplier;
    // The multiplier scales alpha as well: alpha 0.5 with multiplier 2 is passed on as 1.
    graphic->CrossFadeColor({color.r * m, color.g * m, color.b * m, color.a * m},
                            instant ? 0.0f : m_Colors.fadeDuration, true);
}

}  // namespace riposte::runtime
