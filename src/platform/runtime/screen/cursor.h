#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/runtime/rendering/texture.h"

namespace riposte::runtime {

// How the system pointer image is drawn: by the platform's own pointer where it can (Auto), or
// always by the game (ForceSoftware).
enum class CursorMode { Auto = 0, ForceSoftware = 1 };

// The system pointer image of a World's display: the texture shown (none for the platform's
// default arrow), the hot spot in texture pixels from its top-left corner and the mode. Owned
// by the World; changes apply at once.
class Cursor {
public:
    // Shows `texture` (none restores the default arrow). A stray mode is an
    // ArgumentOutOfRangeError.
    void SetCursor(std::shared_ptr<const Texture> texture, glm::vec2 hotSpot, CursorMode mode);
    const std::shared_ptr<const Texture>& GetTexture() const { return m_Texture; }
    glm::vec2 HotSpot() const { return m_HotSpot; }
    CursorMode Mode() const { return m_Mode; }

private:
    std::shared_ptr<const Texture> m_Texture;
    glm::vec2 m_HotSpot{0.0f};
    CursorMode m_Mode = CursorMode::Auto;
};

}  // namespace riposte::runtime
