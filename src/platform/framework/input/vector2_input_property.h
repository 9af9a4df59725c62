#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/framework/input/vector2_input_source.h"

namespace riposte::framework {

// A designer-set field that holds one 2D input source and drives its hooks. Owns its source;
// move-only. Without a source every read is the zero vector.
class Vector2InputProperty {
public:
    // No source.
    Vector2InputProperty() = default;
    // Holds `source`.
    explicit Vector2InputProperty(std::unique_ptr<Vector2InputSource> source);

    // The held source, or nullptr.
    Vector2InputSource* Source() const { return m_Source.get(); }

    // Forward to the source's hooks (see Vector2InputSource); nothing without a source.
    void OnStartup(runtime::World& world);
    void OnDispose(runtime::World& world);
    void OnUpdate(runtime::World& world);
    glm::vec2 Read(runtime::World& world) const;

    // Written as {"m_Input": {"type": ...} or null}.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_Input", m_Source); }

private:
    std::unique_ptr<Vector2InputSource> m_Source;
};

}  // namespace riposte::framework
