/*
 * Turns each draw call into one DebugShape appended to a list instead of drawing anything. Every
 * override goes through Add, which fills the fields common to all kinds, and then sets only the
 * extra fields its own kind uses. Nothing is merged or dropped, so the list grows until Clear.
 */
#include "platform/runtime/rendering/recording_debug_draw.h"

namespace riposte::runtime {

// The returned reference points into the vector and holds only until the next Add or Clear, so
// callers finish the shape at once.
DebugShape& RecordingDebugDraw::Add(DebugShape::Kind kind, const glm::vec3& position,
                                    const Color& color) {
    DebugShape& shape = m_Shapes.emplace_back();
    shape.kind = kind;
    shape.position = position;
    shape.color = color;
    return shape;
}

void RecordingDebugDraw::DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color) {
    Add(DebugShape::Kind::Line, from, color).end = to;
}

void RecordingDebugDraw::DrawSphere(const glm::vec3& center, float radius, const Color& color) {
    Add(DebugShape::Kind::Sphere, center, color).radius = radius;
}

void RecordingDebugDraw::DrawWireSphere(const glm::vec3& center, float radius, const Color& color) {
    Add(DebugShape::Kind::WireSphere, center, color).radius = radius;
}

void RecordingDebugDraw::DrawWireCapsule(const glm::vec3& start, const glm::vec3& end, float radius,
                                         const Color& color) {
    DebugShape& shape = Add(DebugShape::Kind::WireCapsule, start, color);
    shape.end = end;
    shape.radius = radius;
}

void RecordingDebugDraw::DrawWireBox(const glm::vec3& center, const glm::vec3& size,
                                     const glm::quat& rotation, const Color& color) {
    DebugShape& shape = Add(DebugShape::Kind::WireBox, center, color);
    shape.size = size;
    shape.rotation = rotation;
}

}  // namespace riposte::runtime
