/*
 * Builds sprites, taking the size from the texture when none is given and rejecting unusable
 * sizes.
 */
#include "platform/runtime/ui/sprite.h"

#include <cmath>
#include <utility>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {
namespace {

glm::vec2 TextureSize(const std::shared_ptr<const Texture>& texture) {
    if (texture == nullptr) return glm::vec2(0.0f);
    return {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
}

}  // namespace

// The texture is passed on by copy, not moved, so TextureSize can read it whichever argument is
// evaluated first.
Sprite::Sprite(std::string name, const std::shared_ptr<const Texture>& texture)
    : Sprite(std::move(name), texture, TextureSize(texture)) {}

Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, glm::vec2 size)
    : m_Name(std::move(name)), m_Texture(std::move(texture)), m_Size(size) {
    // Written as negated comparisons so that NaN, which fails every ordering test, is rejected
    // too.
    if (!(size.x >= 0.0f) || !(size.y >= 0.0f) || !std::isfinite(size.x) ||
        !std::isfinite(size.y)) {
        throw ArgumentError("Sprite: the size must be non-negative and finite");
    }
}

}  // namespace riposte::runtime
