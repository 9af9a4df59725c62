/*
 * Writes moves and turns straight to the character's transform, and keeps gravity factors by key,
 * multiplying them together on each request.
 */
#include "platform/framework/characters/motion_driver.h"

#include <algorithm>

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::framework {

void MotionDriver::MoveBy(const glm::vec3& delta) {
    runtime::Transform& transform = m_Character.GetTransform();
    transform.SetPosition(transform.Position() + delta);
}

void MotionDriver::SetRotation(const glm::quat& rotation) {
    m_Character.GetTransform().SetRotation(rotation);
}

void MotionDriver::SetGravityInfluence(int key, float influence) {
    // Overwriting a known key keeps one entry per key, so repeated calls do not compound in the
    // product.
    for (auto& [registered, value] : m_GravityInfluences) {
        if (registered == key) {
            value = influence;
            return;
        }
    }
    m_GravityInfluences.emplace_back(key, influence);
}

void MotionDriver::RemoveGravityInfluence(int key) {
    std::erase_if(m_GravityInfluences, [key](const auto& entry) { return entry.first == key; });
}

float MotionDriver::GravityInfluence() const {
    // Influences 0.5 and 0.5 under two keys give 0.25, and removing one brings back 0.5.
    float product = 1.0f;
    for (const auto& entry : m_GravityInfluences)
        product *= entry.second;
    return product;
}

}  // namespace riposte::framework
