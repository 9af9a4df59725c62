#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "melee/striker/io/strike_output.h"
#include "platform/runtime/math/color.h"
#include "platform/runtime/physics/collider.h"
#include "platform/runtime/physics/layer_mask.h"
#include "platform/runtime/physics/physics_world.h"
#include "platform/runtime/rendering/debug_draw.h"
#include "platform/runtime/scene/transform.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// Base of a striker's detection shape (StrikerSphere, StrikerCapsule), stored polymorphically
// by its striker and written as {"type": "<class name>", ...}. Idle until Start, collecting
// until Stop. Each Collect sweeps the shape from the pose of the update before to the pose of
// the section's transform now, so a blade that moves further in one frame than it is thick
// still touches what lies between.
//
// Pose rule: the shape's world position is the section's local-to-world mapping of Position()
// (translation, rotation and scale apply); its world rotation is the section's world rotation
// times the rotation of the Rotation() Euler angles. Sizes are not scaled.
class TStrikerShape {
public:
    // The number of colliders one query can report.
    static constexpr std::size_t MAX_HITS = 25;
    // The objects one strike usually touches: the room every per-strike list is made with.
    static constexpr std::size_t USUAL_CONTACTS = 4;
    // The result buffer of the queries of every shape of one World (a World service, so Worlds
    // stepped on two threads never share it). Each query's results are read in full before the
    // next one is made, and its slots are cleared once read, so the buffer never holds a
    // collider outside a Collect.
    struct HitBuffer {
        std::array<runtime::Collider*, MAX_HITS> slots{};
    };
    // Editor drawing: the shape idle in play, collecting (or outside play), and the
    // intermediate samples of the last sweep.
    inline static const runtime::Color GIZMOS_COLOR_NORMAL{1.0f, 1.0f, 0.0f, 0.1f};
    inline static const runtime::Color GIZMOS_COLOR_COLLECT{0.0f, 1.0f, 0.0f, 0.5f};
    inline static const runtime::Color GIZMOS_COLOR_PREDICTED{0.0f, 0.0f, 1.0f, 0.2f};

    virtual ~TStrikerShape() = default;

    // Takes the pose at `transform` as both the current and the previous pose and starts
    // collecting.
    virtual void Start(const runtime::Transform& transform);
    // Stops collecting; the stored poses stay, so a later Collect sweeps on from them.
    virtual void Stop(const runtime::Transform& transform);
    // The sweep: moves the current pose to the previous one, reads the current pose from
    // `transform` and queries `prediction` + 1 evenly spaced samples between them (ending early
    // at a repeated sample). Each struck scene object is reported once, with the contact point
    // of the first sample and buffer slot that found it; trigger colliders are ignored. A
    // negative prediction queries nothing. The list is reused: valid until the next Collect.
    virtual const std::vector<StrikeOutput>& Collect(const runtime::Transform& transform,
                                                     runtime::LayerMask layerMask, int prediction);
    // Editor drawing at `transform`: see the GIZMOS_COLOR_ constants.
    virtual void OnDrawGizmos(runtime::DebugDraw& draw, const runtime::Transform& transform,
                              bool isPlaying) const;

    // The shape's serialized fields, in data-model order.
    virtual void Fields(runtime::FieldVisitor& visitor) = 0;

    // True between Start and Stop.
    bool IsCollecting() const { return m_IsCollecting; }
    // The number of sweep intervals of the latest Collect.
    int Predictions() const { return m_Predictions; }
    // The world pose of the latest update and of the update before.
    const glm::vec3& CurrentPosition() const { return m_CurrentPosition; }
    const glm::quat& CurrentRotation() const { return m_CurrentRotation; }
    const glm::vec3& PreviousPosition() const { return m_PreviousPosition; }
    const glm::quat& PreviousRotation() const { return m_PreviousRotation; }

protected:
    // The result list is made with room for the contacts of a usual strike, so that a shape's
    // first strikes allocate nothing in play.
    TStrikerShape() { m_Results.reserve(USUAL_CONTACTS); }
    TStrikerShape(const TStrikerShape&) = default;
    TStrikerShape& operator=(const TStrikerShape&) = default;

    // The shape's centre in the section's local space.
    virtual glm::vec3 Position() const = 0;
    // The shape's Euler angles (degrees) in the section's local space.
    virtual glm::vec3 Rotation() const = 0;
    // The overlap query of the shape at a pose: writes the touched non-trigger colliders of the
    // mask into `hits` and returns how many it wrote.
    virtual int Cast(runtime::PhysicsWorld& physics, std::span<runtime::Collider*> hits,
                     const glm::vec3& position, const glm::quat& rotation,
                     runtime::LayerMask layerMask) = 0;
    // The contact point with `hit` of the shape at a pose.
    virtual glm::vec3 GetPoint(const runtime::SceneObject& hit, const glm::vec3& position,
                               const glm::quat& rotation) const = 0;
    // Draws the shape at a pose.
    virtual void DrawShape(runtime::DebugDraw& draw, const glm::vec3& position,
                           const glm::quat& rotation, const runtime::Color& color) const = 0;

private:
    // The shape's world pose at `transform` (the pose rule).
    void PoseAt(const runtime::Transform& transform, glm::vec3& position,
                glm::quat& rotation) const;
    // Sample `index` of `count` intervals between the previous and the current pose.
    void SampleAt(int index, int count, glm::vec3& position, glm::quat& rotation) const;
    // Appends an output per newly struck object among the first `count` slots of `hits`, and
    // clears those slots.
    void Gather(std::span<runtime::Collider*> hits, int count, const glm::vec3& position,
                const glm::quat& rotation);

    glm::vec3 m_CurrentPosition{0.0f};
    glm::quat m_CurrentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_PreviousPosition{0.0f};
    glm::quat m_PreviousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int m_Predictions = 0;
    bool m_IsCollecting = false;
    std::vector<StrikeOutput> m_Results;
};

}  // namespace riposte::melee
