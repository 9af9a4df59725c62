#pragma once

#include <optional>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/color_block.h"
#include "platform/runtime/ui/event_handlers.h"
#include "platform/runtime/ui/graphic.h"

namespace riposte::runtime {

// Base of the interactive widgets (buttons, sliders, input fields). It tracks whether the left
// pointer is over it and pressed on it and whether it is the EventSystem's selection, and shows
// its state by fading the tint of its target graphic (ColorTint transition) to the ColorBlock's
// colour for the state times the multiplier, over the fade duration in unscaled time. The state
// is, in order of precedence: Disabled (not interactable), Pressed (pressed and pointer inside),
// Selected, Highlighted (pointer inside), Normal. The transition follows the state once a frame
// at the end of the EventSystem's processing, and at once when a setter here changes it; it is
// instant when the selectable is enabled. Disabling clears the hover, press and selection flags
// and resets the tint to white.
//
// A press selects an interactable selectable. Subclasses that override OnEnable, OnDisable or
// the pointer handlers call the Selectable versions.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    // The widget's own flag; see IsInteractable for the effective one.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above allow interaction.
    bool IsInteractable() const;

    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    Transition GetTransition() const { return m_Transition; }
    // A stray transition is an ArgumentOutOfRangeError.
    void SetTransition(Transition transition);
    // The graphic the transition tints; when none is set on waking, the Graphic on the same
    // object (if any) becomes it.
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const;
    // Makes this the EventSystem's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;

    // Fades to the current state's colour when the state changed since the last transition (or
    // always, when `force`).
    void UpdateTransition(bool force);
    void DoStateTransition(SelectionState state, bool instant);

    bool m_Interactable = true;
    ColorBlock m_Colors;
    Transition m_Transition = Transition::ColorTint;
    Ref<Graphic> m_TargetGraphic;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasSelection = false;
    std::optional<SelectionState> m_ShownState;
};

}  // namespace riposte::runtime
