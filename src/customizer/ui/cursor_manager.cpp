#include "customizer/ui/cursor_manager.h"

#include <utility>

#include "platform/runtime/world/world.h"

namespace riposte::customizer {

runtime::Ref<Cursor_Manager> Cursor_Manager::instance;

void Cursor_Manager::Awake() {
    if (instance && instance.Get() != this) {
        GetWorld().Destroy(GetSceneObject());
        return;
    }
    instance = this;
}

void Cursor_Manager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Cursor_Manager::Start() {
    if (cursorTexture != nullptr) {
        // Whole pixels: the integer halves of the texture's size.
        const int halfWidth = cursorTexture->GetWidth() / 2;
        const int halfHeight = cursorTexture->GetHeight() / 2;
        hotSpot = glm::vec2(static_cast<float>(halfWidth), static_cast<float>(halfHeight));
    }
    setDefaultCursor();
}

void Cursor_Manager::setCursor(std::shared_ptr<const runtime::Texture> texture) {
    if (cursorTexture == nullptr) return;
    GetWorld().GetCursor().SetCursor(std::move(texture), hotSpot, runtime::CursorMode::Auto);
}

void Cursor_Manager::setDefaultCursor() { setCursor(cursorTexture); }

}  // namespace riposte::customizer
