/*
 * Passes each hook on to the owned source, so callers can run the same sequence whether or not one
 * was chosen.
 */
#include "platform/framework/input/vector2_input_property.h"

#include <utility>

namespace riposte::framework {

Vector2InputProperty::Vector2InputProperty(std::unique_ptr<Vector2InputSource> source)
    : m_Source(std::move(source)) {}

void Vector2InputProperty::OnStartup(runtime::World& world) {
    if (m_Source != nullptr) m_Source->OnStartup(world);
}

void Vector2InputProperty::OnDispose(runtime::World& world) {
    if (m_Source != nullptr) m_Source->OnDispose(world);
}

void Vector2InputProperty::OnUpdate(runtime::World& world) {
    if (m_Source != nullptr) m_Source->OnUpdate(world);
}

// Const covers only the property: the source's Read is not const and may change the source.
glm::vec2 Vector2InputProperty::Read(runtime::World& world) const {
    return m_Source != nullptr ? m_Source->Read(world) : glm::vec2(0.0f);
}

}  // namespace riposte::framework
