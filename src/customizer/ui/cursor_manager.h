#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/scene/component.h"

namespace riposte::customizer {

// The scene's pointer image. The first manager to wake is the instance (cleared when it is
// destroyed; see runtime::SceneInstance); a later one destroys its own scene object. When it starts
// it shows cursorTexture with the hot spot at the texture's centre.
class Cursor_Manager : public runtime::Component {
public:
    // The manager of `world`'s scene, or nullptr (one per World).
    static Cursor_Manager* instance(runtime::World& world);
    // The default pointer image; none leaves the system pointer alone.
    std::shared_ptr<const runtime::Texture> cursorTexture;

    // Shows `texture` as the system pointer with the hot spot, in the automatic mode; nothing
    // while cursorTexture is none.
    void setCursor(std::shared_ptr<const runtime::Texture> texture);
    // setCursor(cursorTexture).
    void setDefaultCursor();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    glm::vec2 hotSpot{0.0f};
};

}  // namespace riposte::customizer
