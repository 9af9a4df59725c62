/*
 * Drives an on-screen stick from pointer events: each one adjusts the surface or handle first and
 * then goes to the ScreenStick. A press runs the whole drag step inside it, so the stick receives
 * a drag before the press itself.
 */
#include "touch/with_player_touch/touchrig_stick_handler.h"

#include <glm/vec3.hpp>

#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::touch {

void TouchrigStickHandler::OnPointerDown(runtime::PointerEventData& eventData) {
    if (runtime::RectTransform* surface = Surface.Get()) surface->GetSceneObject().SetActive(true);
    OnDrag(eventData);
    if (runtime::RectTransform* surface = Surface.Get()) {
        // Read after OnDrag because an override may have changed the event's position, and the
        // surface must follow that changed value.
        surface->GetTransform().SetPosition(
            glm::vec3(eventData.position.x, eventData.position.y, 0.0f));
    }
    // Has to come after OnDrag, which puts the handle at (0, zoomType); the other way round the
    // handle would not start centred.
    if (runtime::RectTransform* handle = Handle.Get()) handle->SetAnchoredPosition(glm::vec2(0.0f));
    if (framework::ScreenStick* target = stick.Get()) target->OnPointerDown(eventData);
}

void TouchrigStickHandler::OnDrag(runtime::PointerEventData& eventData) {
    PlaceHandle();
    ForwardDrag(eventData);
}

void TouchrigStickHandler::OnPointerUp(runtime::PointerEventData& eventData) {
    if (runtime::RectTransform* surface = Surface.Get()) surface->GetSceneObject().SetActive(false);
    PlaceHandle();
    if (framework::ScreenStick* target = stick.Get()) target->OnPointerUp(eventData);
}

void TouchrigStickHandler::PlaceHandle() const {
    if (runtime::RectTransform* handle = Handle.Get()) {
        handle->SetAnchoredPosition(glm::vec2(0.0f, zoomType));
    }
}

void TouchrigStickHandler::ForwardDrag(runtime::PointerEventData& eventData) const {
    if (framework::ScreenStick* target = stick.Get()) target->OnDrag(eventData);
}

}  // namespace riposte::touch
