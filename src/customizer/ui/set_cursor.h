#pragma once

#include <memory>

#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/ui/event_handlers.h"

namespace riposte::customizer {

// Shows its own pointer image while the pointer is over its element, and the scene's default
// one when the pointer leaves; nothing without a Cursor_Manager.
class SetCursor : public runtime::Component,
                  public runtime::IPointerEnterHandler,
                  public runtime::IPointerExitHandler {
public:
    // The pointer image over this element.
    std::shared_ptr<const runtime::Texture> cursorTexture;

    void OnPointerEnter(runtime::PointerEventData& eventData) override;
    void OnPointerExit(runtime::PointerEventData& eventData) override;
};

}  // namespace riposte::customizer
