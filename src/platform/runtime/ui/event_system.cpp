/*
 * Routes mouse and touch input to handler components in the scene. Process first fits the root
 * canvases and rebuilds their layout, because the ray casts test the resulting rectangles, then
 * handles the mouse, the touches and finally the selectables. Each pointer keeps its own record:
 * Press fills in the objects that Drag and Release later notify, and UpdateHover maintains the
 * hovered list. Events go out through the Execute helpers, which find handlers by dynamic cast.
 * Handlers run in the middle of this work, so state that outlives a call is held in Refs and read
 * again where it matters.
 */
#include "platform/runtime/ui/event_system.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/canvas.h"
#include "platform/runtime/ui/canvas_group.h"
#include "platform/runtime/ui/event_handlers.h"
#include "platform/runtime/ui/graphic.h"
#include "platform/runtime/ui/layout_rebuilder.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/ui/selectable.h"

namespace riposte::runtime {
namespace {

// The mouse buttons fill the first entries of m_Pointers and touch slot n follows at
// MOUSE_POINTERS + n, so slot 2 is entry 5.
constexpr std::size_t MOUSE_POINTERS = 3;
// Ancestors a pointer usually hovers at once; deeper trees grow the list once.
constexpr std::size_t HOVER_CAPACITY = 16;

// Sends an event to every active and enabled `Handler` component of `object`; true when there
// was one. Components added by a handler do not get this event.
template <class Handler, class Call>
bool Execute(SceneObject* object, Call call) {
    // Null is an ordinary input here: ExecuteHierarchy passes on a failed search, and Release
    // passes a pointerPress that may be empty.
    if (object == nullptr) return false;
    bool handled = false;
    // Components are fetched by index on each turn because a handler that adds one may reallocate
    // the list, which would invalidate an iterator.
    const std::size_t count = object->Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = object->Components()[i].get();
        // Tested just before each call, so a component disabled by an earlier handler of the same
        // event is skipped.
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            call(*handler);
            handled = true;
        }
    }
    return handled;
}

template <class Handler>
bool HasHandler(const SceneObject& object) {
    // Applies the same test as Execute, so a disabled handler does not stop the search up the
    // hierarchy.
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// The first object from `start` up through its ancestors with a `Handler`, or nullptr.
template <class Handler>
SceneObject* FindHandler(SceneObject* start) {
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr;
         t = t->GetParent()) {
        if (HasHandler<Handler>(t->GetSceneObject())) return &t->GetSceneObject();
    }
    return nullptr;
}

// Sends the event to the first handler up from `start`; returns the object that got it.
template <class Handler, class Call>
SceneObject* ExecuteHierarchy(SceneObject* start, Call call) {
    // The receiver is settled before any handler runs, so a handler that changes the hierarchy
    // cannot redirect the event.
    SceneObject* object = FindHandler<Handler>(start);
    Execute<Handler>(object, call);
    return object;
}

// The topmost raycast target in the subtree of `transform` at `point`: children are drawn after
// (on top of) their parent, later siblings after earlier ones.
Graphic* RaycastTree(const Transform& transform, glm::vec2 point,
                     const CanvasGroupState& inherited) {
    const SceneObject& object = transform.GetSceneObject();
    if (!object.ActiveInHierarchy()) return nullptr;
    // Group state is folded in on the way down, so no graphic has to walk back up through its
    // ancestors.
    const CanvasGroupState state = CanvasGroup::Inherit(object, inherited);
    const auto& children = transform.Children();
    // Counts down so that what is drawn last is asked first. With overlapping children A and B, B
    // is tried, then A, and this object's own graphics only if both miss.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (Graphic* hit = RaycastTree(*children[i], point, state)) return hit;
    }
    // Checked after the children, each of which works out its own state, so letting rays through
    // here does not cut the subtree out of the search.
    if (!state.blocksRaycasts) return nullptr;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) {
            continue;
        }
        const RectTransform* rect = graphic->GetRectTransform();
        if (rect != nullptr && rect->ContainsScreenPoint(point)) return graphic;
    }
    return nullptr;
}

bool IsHovered(const std::vector<Ref<SceneObject>>& hovered, const SceneObject* object) {
    return std::any_of(hovered.begin(), hovered.end(),
                       [&](const Ref<SceneObject>& entry) { return entry == object; });
}

}  // namespace

// Entries 0 to 2 get the ids -1, -2 and -3, and the touch entries count up from 0; PointerIndex is
// the inverse and must change along with this. The cast relies on the MouseButton values following
// the same order.
EventSystem::EventSystem(const InputSystem& input) : m_Input(input) {
    for (std::size_t i = 0; i < POINTER_COUNT; ++i) {
        Pointer& pointer = m_Pointers[i];
        pointer.hovered.reserve(HOVER_CAPACITY);
        if (i < MOUSE_POINTERS) {
            pointer.data.pointerId = -1 - static_cast<int>(i);
            pointer.data.button = static_cast<MouseButton>(i);
        } else {
            pointer.data.pointerId = static_cast<int>(i - MOUSE_POINTERS);
        }
    }
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    if (pixels < 0) throw ArgumentError("EventSystem::SetPixelDragThreshold: negative threshold");
    m_DragThreshold = pixels;
}

// Maps -1 to entry 0, -3 to entry 2 and touch 0 to entry 3. Anything else gives -1, which callers
// must check before indexing.
std::ptrdiff_t EventSystem::PointerIndex(int pointerId) {
    if (pointerId >= PointerEventData::MOUSE_MIDDLE_ID &&
        pointerId <= PointerEventData::MOUSE_LEFT_ID) {
        return -1 - pointerId;
    }
    if (pointerId >= 0 && pointerId < Touchscreen::SLOT_COUNT) {
        return static_cast<std::ptrdiff_t>(MOUSE_POINTERS) + pointerId;
    }
    return -1;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    const std::ptrdiff_t index = PointerIndex(pointerId);
    return index >= 0 ? &m_Pointers[static_cast<std::size_t>(index)].data : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    return IsPointerOverGameObject(PointerEventData::MOUSE_LEFT_ID);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerEventData(pointerId);
    return data != nullptr && data->pointerEnter;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    if (m_SelectionChanging || m_Selected == object) return;
    // The destructor resets the flag even when a handler throws; otherwise every later selection
    // change would be ignored.
    struct Guard {
        bool& flag;
        explicit Guard(bool& changing) : flag(changing) { flag = true; }
        ~Guard() { flag = false; }
    } guard(m_SelectionChanging);
    SceneObject* old = m_Selected.Get();
    // Stored before either handler runs, so a deselect handler that asks for the current selection
    // already sees the new object.
    m_Selected = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::AddCanvas(Canvas& canvas) {
    // Inserts after canvases of equal order: adding order 1 to 0, 1, 1, 5 lands just before the 5,
    // so the newcomer is on top of its equals. The binary search needs the list to be sorted
    // already.
    const auto above = std::upper_bound(
        m_Canvases.begin(), m_Canvases.end(), canvas.SortingOrder(),
        [](int order, const Canvas* other) { return order < other->SortingOrder(); });
    m_Canvases.insert(above, &canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) { std::erase(m_Canvases, &canvas); }

void EventSystem::SortCanvas(Canvas& canvas) {
    // The canvas must come out first, because its changed order would break the sorting that
    // AddCanvas searches by.
    RemoveCanvas(canvas);
    AddCanvas(canvas);
}

void EventSystem::AddSelectable(Selectable& selectable) { m_Selectables.push_back(&selectable); }

void EventSystem::RemoveSelectable(Selectable& selectable) {
    std::erase(m_Selectables, &selectable);
}

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) const {
    for (std::size_t i = m_Canvases.size(); i-- > 0;) {
        const Canvas& canvas = *m_Canvases[i];
        // A canvas nested below a root one is reached by walking the root's tree, in its proper
        // draw order.
        if (!canvas.IsRootCanvas()) continue;
        if (Graphic* hit = RaycastTree(canvas.GetTransform(), screenPoint, CanvasGroupState{})) {
            return hit;
        }
    }
    return nullptr;
}

SceneObject* EventSystem::RaycastObject(glm::vec2 screenPoint) const {
    Graphic* hit = Raycast(screenPoint);
    return hit != nullptr ? &hit->GetSceneObject() : nullptr;
}

void EventSystem::Process() {
    for (std::size_t i = 0; i < m_Canvases.size(); ++i) {
        Canvas& canvas = *m_Canvases[i];
        if (!canvas.IsRootCanvas()) continue;
        canvas.FitToScreen();
        if (RectTransform* rect = canvas.GetSceneObject().GetComponent<RectTransform>()) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    ProcessMouse();
    ProcessTouches();
    // Runs last so that transitions reflect the hover, press and selection changes of this frame.
    for (std::size_t i = 0; i < m_Selectables.size(); ++i)
        m_Selectables[i]->UpdateTransition(false);
}

void EventSystem::ProcessMouse() {
    const Mouse& mouse = m_Input.GetMouse();
    SceneObject* target = RaycastObject(mouse.Position());
    for (std::size_t i = 0; i < MOUSE_POINTERS; ++i) {
        PointerEventData& data = m_Pointers[i].data;
        data.position = mouse.Position();
        data.delta = mouse.Delta();
        // Only the left entry carries the wheel, which is the one the scroll check below reads.
        data.scrollDelta = i == 0 ? mouse.ScrollDelta() : glm::vec2(0.0f);
        data.pointerCurrentRaycast = target;
    }
    Pointer& left = m_Pointers[0];
    // Hover is settled before the buttons, so an object gets its enter before its pointer-down.
    UpdateHover(left, target);
    for (std::size_t i = 0; i < MOUSE_POINTERS; ++i) {
        Pointer& pointer = m_Pointers[i];
        pointer.data.pointerEnter = left.data.pointerEnter;
        const ButtonControl& button = mouse.Button(static_cast<MouseButton>(i));
        // These are separate tests in this order so that a button pressed and released within one
        // frame still gets both Press and Release, with Drag skipped. The down flag is set by
        // Press alone, so a button whose press was not seen here causes no drag or release.
        if (button.WasPressedThisFrame()) Press(pointer, target);
        if (button.IsPressed() && pointer.down) Drag(pointer);
        if (button.WasReleasedThisFrame() && pointer.down) Release(pointer, target, false);
    }
    if (left.data.IsScrolling()) {
        ExecuteHierarchy<IScrollHandler>(
            target, [&](IScrollHandler& handler) { handler.OnScroll(left.data); });
    }
}

void EventSystem::ProcessTouches() {
    const Touchscreen* touchscreen = m_Input.CurrentTouchscreen();
    for (int slot = 0; slot < Touchscreen::SLOT_COUNT; ++slot) {
        Pointer& pointer = m_Pointers[MOUSE_POINTERS + static_cast<std::size_t>(slot)];
        const TouchPhase phase =
            touchscreen != nullptr ? touchscreen->Touch(slot).Phase() : TouchPhase::None;
        if (phase == TouchPhase::None) {
            // The touch vanished without an end (the touchscreen went away): cancel it.
            if (pointer.down) Release(pointer, nullptr, true);
            if (!pointer.hovered.empty()) UpdateHover(pointer, nullptr);
            continue;
        }
        const TouchState& touch = touchscreen->Touch(slot);
        PointerEventData& data = pointer.data;
        data.position = touch.Position();
        data.delta = touch.Delta();
        data.scrollDelta = glm::vec2(0.0f);
        SceneObject* target = RaycastObject(data.position);
        data.pointerCurrentRaycast = target;
        switch (phase) {
            case TouchPhase::Began:
                UpdateHover(pointer, target);
                Press(pointer, target);
                break;
            case TouchPhase::Moved:
            // A still finger is processed too, since the scene can move beneath it and change the
            // target.
            case TouchPhase::Stationary:
                UpdateHover(pointer, target);
                if (pointer.down) Drag(pointer);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // Pointer-up and click come before the exits. An object first reached in the
                // ending frame gets no enter.
                if (pointer.down) Release(pointer, target, phase == TouchPhase::Canceled);
                UpdateHover(pointer, nullptr);
                break;
            case TouchPhase::None:
                break;
        }
    }
}

// Updates the list by difference. Going from [Icon, Button, Panel] to a Label directly under Panel
// sends exits to Icon and Button, leaves Panel alone and enters Label, giving [Label, Panel].
void EventSystem::UpdateHover(Pointer& pointer, SceneObject* target) {
    PointerEventData& data = pointer.data;
    auto& hovered = pointer.hovered;
    for (Ref<SceneObject>& entry : hovered) {
        SceneObject* object = entry.Get();
        if (object != nullptr && target != nullptr &&
            target->GetTransform().IsChildOf(object->GetTransform())) {
            continue;
        }
        // Only emptied here, since erasing would disturb the loop; the sweep below removes it
        // along with entries whose object is gone.
        entry = nullptr;
        Execute<IPointerExitHandler>(
            object, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    }
    std::erase_if(hovered, [](const Ref<SceneObject>& entry) { return !entry; });
    data.pointerEnter = target;
    std::size_t inserted = 0;
    // Stops at the first ancestor already listed, because everything above it was kept as well.
    for (SceneObject* object = target; object != nullptr && !IsHovered(hovered, object);) {
        // Read before the enter handler runs, so the walk does not depend on what the handler does
        // to this object.
        const Transform* parent = object->GetTransform().GetParent();
        hovered.insert(hovered.begin() + static_cast<std::ptrdiff_t>(inserted++), object);
        Execute<IPointerEnterHandler>(
            object, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        object = parent != nullptr ? &parent->GetSceneObject() : nullptr;
    }
}

void EventSystem::Press(Pointer& pointer, SceneObject* target) {
    PointerEventData& data = pointer.data;
    data.eligibleForClick = true;
    data.dragging = false;
    data.pressPosition = data.position;
    // Done before pointer-down, so a selection made by that handler is not cleared again. With
    // nothing selected and no select handler under the press, both sides are null and nothing
    // happens.
    if (FindHandler<ISelectHandler>(target) != CurrentSelectedGameObject()) {
        SetSelectedGameObject(nullptr);
    }
    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    if (pressed == nullptr) pressed = FindHandler<IPointerClickHandler>(target);
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    data.pointerDrag = FindHandler<IDragHandler>(target);
    pointer.down = true;
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Without a drag handler the press stays eligible for a click however far the pointer moves.
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        const auto threshold = static_cast<float>(m_DragThreshold);
        // Compares squares to avoid a root. At a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and waits. A threshold of 0 starts it at once.
        if (glm::dot(moved, moved) < threshold * threshold) return;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                   [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.IsPointerMoving()) return;
    // When one object takes both press and drag, the press is kept and a click can still follow.
    // Otherwise pointerPress is emptied, so Release does not send a second pointer-up.
    if (data.pointerPress != data.pointerDrag) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                   [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(data.pointerDrag.Get(),
                          [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, SceneObject* target, bool cancelled) {
    PointerEventData& data = pointer.data;
    Execute<IPointerUpHandler>(data.pointerPress.Get(),
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // Read again after the pointer-up handlers, which may have changed it.
    SceneObject* pressed = data.pointerPress.Get();
    // If a child with only a pointer-down handler sits inside a clickable parent, pointerPress is
    // the child but the search finds the parent, so no click is sent.
    if (!cancelled && pressed != nullptr && data.eligibleForClick &&
        FindHandler<IPointerClickHandler>(target) == pressed) {
        Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    } else if (!cancelled && data.dragging && data.pointerDrag) {
        ExecuteHierarchy<IDropHandler>(target,
                                       [&](IDropHandler& handler) { handler.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The press is already cleared here, but dragging and pointerDrag stay set until the end-drag
    // handlers have run.
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                 [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    pointer.down = false;
}

}  // namespace riposte::runtime
