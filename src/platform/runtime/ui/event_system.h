#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/runtime/input/input_system.h"
#include "platform/runtime/input/touchscreen.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/pointer_event_data.h"

namespace riposte::runtime {

class Canvas;
class Graphic;
class Selectable;

// Turns a World's mouse and touches into pointer events on its user interface. Owned by the
// World, which calls Process once a frame right after the input update, so every event of a frame
// is sent before any Start or Update of that frame runs, and IsPointerOverGameObject reads the
// same all frame.
//
// Each frame: root canvases fit to the screen and rebuild their layout; then the mouse (its three
// buttons share its position; only the left one hovers), then each touch slot in order:
// - ray cast: the topmost raycast target under the pointer (see Canvas for the draw order);
//   graphics below a canvas group that does not block rays are skipped, as if absent;
// - hover: exit to each hovered object that is neither the new target nor one of its ancestors
//   (innermost first), then enter to the target and each ancestor not yet hovered (innermost
//   first). The mouse hovers every frame; a touch hovers while it is down and leaves everything
//   in the frame it ends;
// - press: the selection is cleared unless the press is on the selected object; pointer-down
//   goes to the first handler up from the target (that object becomes pointerPress; without
//   one, the first click handler up becomes it); pointerDrag becomes the first drag handler up;
// - while held: once the pointer is PixelDragThreshold() pixels or more from where it was
//   pressed, begin-drag goes to pointerDrag; then in every frame the pointer moves, drag goes to
//   pointerDrag, after pointer-up is sent to a different pointerPress, which then gets no click;
// - release: pointer-up to pointerPress; a click when the released-over target's first click
//   handler up is still pointerPress; otherwise, after a drag, drop to the first drop handler up
//   from the target; then end-drag to pointerDrag. A cancelled touch gets neither click nor drop;
// - scroll (mouse): to the first scroll handler up from the target.
// "First handler up" is the first object from the target through its ancestors with an active
// and enabled component implementing the handler; every such component on that object gets the
// event. Objects destroyed by a handler receive nothing more. Finally each selectable updates
// its colour transition. Processing allocates nothing once its lists have grown to the scene.
class EventSystem {
public:
    // Pixels a pressed pointer must move before a drag begins.
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;
    // The mouse's three buttons and the touch slots.
    static constexpr std::size_t POINTER_COUNT = 3 + Touchscreen::SLOT_COUNT;

    // Reads `input`, which must outlive the event system.
    explicit EventSystem(const InputSystem& input);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    int PixelDragThreshold() const { return m_DragThreshold; }
    // A negative threshold is an ArgumentError.
    void SetPixelDragThreshold(int pixels);

    // Whether the mouse is over a raycast target this frame.
    bool IsPointerOverGameObject() const;
    // Whether that pointer (see PointerEventData for ids) is over a raycast target this frame:
    // a touch only while it is down. False for an unknown id.
    bool IsPointerOverGameObject(int pointerId) const;
    // The pointer's data, or nullptr for an unknown id.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    // The selected object (the last selectable pressed, or set here), or nullptr.
    SceneObject* CurrentSelectedGameObject() const { return m_Selected.Get(); }
    // Deselects the old object and selects the new one (nullptr clears); a call made by a
    // select or deselect handler while the selection changes is ignored.
    void SetSelectedGameObject(SceneObject* object);

    // The topmost raycast target graphic at a screen point, or nullptr.
    Graphic* Raycast(glm::vec2 screenPoint) const;

    // Runs the frame's processing (see the class comment). Called by World::Step only.
    void Process();

private:
    friend class Canvas;
    friend class Selectable;

    struct Pointer {
        PointerEventData data;
        // Objects the pointer is over, innermost first.
        std::vector<Ref<SceneObject>> hovered;
        bool down = false;
    };

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Puts a canvas whose sorting order changed back in order.
    void SortCanvas(Canvas& canvas);
    void AddSelectable(Selectable& selectable);
    void RemoveSelectable(Selectable& selectable);

    static std::ptrdiff_t PointerIndex(int pointerId);
    SceneObject* RaycastObject(glm::vec2 screenPoint) const;
    void ProcessMouse();
    void ProcessTouches();
    void UpdateHover(Pointer& pointer, SceneObject* target);
    void Press(Pointer& pointer, SceneObject* target);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, SceneObject* target, bool cancelled);

    const InputSystem& m_Input;
    int m_DragThreshold = DEFAULT_DRAG_THRESHOLD;
    std::array<Pointer, POINTER_COUNT> m_Pointers;
    // Enabled canvases, bottom first.
    std::vector<Canvas*> m_Canvases;
    std::vector<Selectable*> m_Selectables;
    Ref<SceneObject> m_Selected;
    bool m_SelectionChanging = false;
};

}  // namespace riposte::runtime
