#pragma once

#include <vector>

#include "platform/runtime/rendering/debug_draw.h"

namespace riposte::runtime {

// One shape drawn into a RecordingDebugDraw. Fields a kind does not use keep their defaults.
struct DebugShape {
    enum class Kind { Line = 0, Sphere = 1, WireSphere = 2, WireCapsule = 3, WireBox = 4 };

    Kind kind = Kind::Line;
    glm::vec3 position{0.0f};                    // line start, sphere or box centre, capsule start
    glm::vec3 end{0.0f};                         // line end, capsule end
    float radius = 0.0f;                         // spheres and capsules
    glm::vec3 size{0.0f};                        // boxes
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // boxes
    Color color;
};

// A DebugDraw that keeps every shape in the order drawn, for tests and tools to read.
class RecordingDebugDraw : public DebugDraw {
public:
    void DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color) override;
    void DrawSphere(const glm::vec3& center, float radius, const Color& color) override;
    void DrawWireSphere(const glm::vec3& center, float radius, const Color& color) override;
    void DrawWireCapsule(const glm::vec3& start, const glm::vec3& end, float radius,
                         const Color& color) override;
    void DrawWireBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation,
                     const Color& color) override;

    // Every shape since the last Clear, in order.
    const std::vector<DebugShape>& GetShapes() const { return m_Shapes; }
    void Clear() { m_Shapes.clear(); }

private:
    DebugShape& Add(DebugShape::Kind kind, const glm::vec3& position, const Color& color);

    std::vector<DebugShape> m_Shapes;
};

}  // namespace riposte::runtime
