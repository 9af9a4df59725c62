#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/input/mouse.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

// What the EventSystem knows about one pointer (a mouse button or a touch slot), passed to every
// handler of that pointer's events. The EventSystem owns one per pointer for its whole life and
// refreshes it once a frame; handlers may change it (a handler passing a changed position on to
// another is fine) but must not keep references to it. Positions are screen pixels (origin
// lower left, y up).
struct PointerEventData {
    // Pointer ids: the mouse's buttons are −1, −2 and −3; a touch is its slot (0 to 9).
    static constexpr int MOUSE_LEFT_ID = -1;
    static constexpr int MOUSE_RIGHT_ID = -2;
    static constexpr int MOUSE_MIDDLE_ID = -3;

    int pointerId = MOUSE_LEFT_ID;
    // The mouse button; touches are Left.
    MouseButton button = MouseButton::Left;
    glm::vec2 position{0.0f};
    // Movement since the previous frame.
    glm::vec2 delta{0.0f};
    // Where the current (or last) press came down.
    glm::vec2 pressPosition{0.0f};
    // Wheel notches this frame (mouse only; y > 0 rolls away from the user).
    glm::vec2 scrollDelta{0.0f};
    // A drag began (the pointer moved the drag threshold since the press) and has not ended.
    bool dragging = false;
    // A release now would click pointerPress: cleared once a drag takes the press over.
    bool eligibleForClick = false;

    // The topmost raycast target under the pointer this frame.
    Ref<SceneObject> pointerCurrentRaycast;
    // The object the pointer is over (the last to receive an enter), or none.
    Ref<SceneObject> pointerEnter;
    // The object that received the press (a pointer-down or, failing that, a click handler).
    Ref<SceneObject> pointerPress;
    // The raycast target the press hit, handler or not.
    Ref<SceneObject> rawPointerPress;
    // The object receiving the drag events of this press (the first drag handler up from it).
    Ref<SceneObject> pointerDrag;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }
};

}  // namespace riposte::runtime
