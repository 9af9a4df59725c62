#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/runtime/rendering/texture.h"

namespace riposte::runtime {

// A picture an Image shows: a name, the texture it is cut from (may be none) and its size in
// pixels. Shared through std::shared_ptr, like textures; read-only once made.
class Sprite {
public:
    // Serialized fields refer to it by name, looked up in the World's ResourceStore.
    using IsNamedResource = void;

    // The size of the whole texture (zero without one).
    Sprite(std::string name, const std::shared_ptr<const Texture>& texture);
    // A negative or non-finite side is an ArgumentError.
    Sprite(std::string name, std::shared_ptr<const Texture> texture, glm::vec2 size);

    const std::string& GetName() const { return m_Name; }
    const std::shared_ptr<const Texture>& GetTexture() const { return m_Texture; }
    glm::vec2 Size() const { return m_Size; }

private:
    std::string m_Name;
    std::shared_ptr<const Texture> m_Texture;
    glm::vec2 m_Size;
};

}  // namespace riposte::runtime
