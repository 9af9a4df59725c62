/*
 * Claims the world's one manager slot on waking, and on start derives the hot spot from the
 * default texture and shows that texture.
 */
#include "customizer/ui/cursor_manager.h"

#include <utility>

#include "platform/runtime/world/scene_instance.h"

namespace riposte::customizer {

Cursor_Manager* Cursor_Manager::instance(runtime::World& world) {
    return runtime::SceneInstance<Cursor_Manager>::Of(world);
}

void Cursor_Manager::Awake() { runtime::SceneInstance<Cursor_Manager>::Claim(*this); }

void Cursor_Manager::OnDestroy() { runtime::SceneInstance<Cursor_Manager>::Release(*this); }

void Cursor_Manager::Start() {
    if (cursorTexture != nullptr) {
        // Whole pixels: the integer halves of the texture's size.
        const int halfWidth = cursorTexture->GetWidth() / 2;
        const int halfHeight = cursorTexture->GetHeight() / 2;
        // A 32 by 33 texture gives (16, 16), since the halves drop the remainder. Until this runs
        // the hot spot is (0, 0).
        hotSpot = glm::vec2(static_cast<float>(halfWidth), static_cast<float>(halfHeight));
    }
    // Runs without a texture too, because setCursor then returns before touching the cursor.
    setDefaultCursor();
}

void Cursor_Manager::setCursor(std::shared_ptr<const runtime::Texture> texture) {
    if (cursorTexture == nullptr) return;
    GetWorld().GetCursor().SetCursor(std::move(texture), hotSpot, runtime::CursorMode::Auto);
}

void Cursor_Manager::setDefaultCursor() { setCursor(cursorTexture); }

}  // namespace riposte::customizer
