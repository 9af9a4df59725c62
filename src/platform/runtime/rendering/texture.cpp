/*
 * Refuses a negative width or height at construction, while zero passes; the message reads m_Name
 * because name was already moved from.
 */
#include "platform/runtime/rendering/texture.h"

#include <utility>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

Texture::Texture(std::string name, int width, int height)
    : m_Name(std::move(name)), m_Width(width), m_Height(height) {
    if (width < 0 || height < 0) {
        throw ArgumentError("Texture: the size of \"" + m_Name + "\" is negative");
    }
}

}  // namespace riposte::runtime
