#pragma once

#include "platform/framework/input/screen_stick.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/event_handlers.h"
#include "platform/runtime/ui/rect_transform.h"

namespace riposte::touch {

// Base of the two stick handlers: a user-interface element that shows a stick's surface where
// a finger comes down, hides it when the finger lifts, places the stick's handle, and passes
// each pointer event on to the stick. Missing references are skipped.
class TouchrigStickHandler : public runtime::Component,
                             public runtime::IPointerDownHandler,
                             public runtime::IDragHandler,
                             public runtime::IPointerUpHandler {
public:
    // The vertical offset given to the handle at each drag and on release.
    static constexpr float DEFAULT_ZOOM_TYPE = 1.0f;

    // The stick this handler drives.
    runtime::Ref<framework::ScreenStick> stick;
    // The stick's surface, shown while a finger is down.
    runtime::Ref<runtime::RectTransform> Surface;
    // The stick's handle.
    runtime::Ref<runtime::RectTransform> Handle;

    // Shows the surface, runs the drag step, moves the surface to the event's position (x, y,
    // 0), centres the handle and passes the press to the stick.
    void OnPointerDown(runtime::PointerEventData& eventData) override;
    // Puts the handle at (0, zoomType) and passes the drag to the stick.
    void OnDrag(runtime::PointerEventData& eventData) override;
    // Hides the surface, puts the handle at (0, zoomType) and passes the release to the stick.
    void OnPointerUp(runtime::PointerEventData& eventData) override;

protected:
    // The handle at (0, zoomType).
    void PlaceHandle() const;
    // The drag passed on to the stick as it is.
    void ForwardDrag(runtime::PointerEventData& eventData) const;

private:
    float zoomType = DEFAULT_ZOOM_TYPE;
};

// The movement stick's handler: the base behaviour, unchanged.
class TouchrigCharacterMovementHandler final : public TouchrigStickHandler {};

}  // namespace riposte::touch
