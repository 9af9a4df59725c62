/*
 * Finds what a shape touches along its path between two updates. Start seeds both stored poses;
 * each Collect then shifts the current pose to the previous one, reads a new one, and for each
 * sample runs SampleAt, the derived class's Cast and Gather, which fills m_Results. Without a
 * Start, a strike's first sweep would begin at whatever pose was stored last. The gizmo drawing
 * reuses the stored poses and SampleAt to show the latest sweep.
 */
#include "melee/striker/striker_shape.h"

#include <algorithm>

#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {

namespace {

// Two samples closer than this (squared distance) and ...
constexpr float SAME_POSITION_SQR = 9.99999944e-11f;
// ... with rotations whose dot product exceeds this are the same sample.
constexpr float SAME_ROTATION_DOT = 0.999999f;

bool SameSample(const glm::vec3& positionA, const glm::quat& rotationA, const glm::vec3& positionB,
                const glm::quat& rotationB) {
    // The position limit amounts to about 0.00001 units; for unit quaternions the dot limit
    // amounts to about 0.16 degrees.
    const glm::vec3 offset = positionA - positionB;
    return glm::dot(offset, offset) < SAME_POSITION_SQR &&
           glm::dot(rotationA, rotationB) > SAME_ROTATION_DOT;
}

}  // namespace

void TStrikerShape::Start(const runtime::Transform& transform) {
    PoseAt(transform, m_CurrentPosition, m_CurrentRotation);
    m_PreviousPosition = m_CurrentPosition;
    m_PreviousRotation = m_CurrentRotation;
    m_IsCollecting = true;
}

void TStrikerShape::Stop(const runtime::Transform& /*transform*/) { m_IsCollecting = false; }

const std::vector<StrikeOutput>& TStrikerShape::Collect(const runtime::Transform& transform,
                                                        runtime::LayerMask layerMask,
                                                        int prediction) {
    m_Predictions = prediction;
    // Must run before PoseAt overwrites the current pose, or the sweep would have no length.
    m_PreviousPosition = m_CurrentPosition;
    m_PreviousRotation = m_CurrentRotation;
    PoseAt(transform, m_CurrentPosition, m_CurrentRotation);

    // Clearing per call means an object still touched at the next update is reported again;
    // duplicates are dropped within one Collect only.
    m_Results.clear();
    // The poses have already moved on, so a later Collect does not sweep the skipped stretch.
    if (m_Predictions < 0) return m_Results;

    runtime::World& world = transform.GetSceneObject().GetWorld();
    runtime::PhysicsWorld& physics = world.GetPhysics();
    const std::span<runtime::Collider*> hits = world.Services().Get<HitBuffer>().slots;
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The bound is inclusive: 2 intervals give samples at 0, 0.5 and 1, and 0 intervals give one
    // query at the current pose.
    for (int i = 0; i <= m_Predictions; ++i) {
        glm::vec3 position;
        glm::quat rotation;
        SampleAt(i, m_Predictions, position, rotation);
        // The first sample has no predecessor; without the index test, a shape at the origin with
        // no rotation would match the initial values and query nothing.
        if (i > 0 && SameSample(position, rotation, lastPosition, lastRotation)) break;
        Gather(hits, Cast(physics, hits, position, rotation, layerMask), position, rotation);
        lastPosition = position;
        lastRotation = rotation;
    }
    return m_Results;
}

void TStrikerShape::OnDrawGizmos(runtime::DebugDraw& draw, const runtime::Transform& transform,
                                 bool isPlaying) const {
    if (!isPlaying || !m_IsCollecting) {
        glm::vec3 position;
        glm::quat rotation;
        PoseAt(transform, position, rotation);
        DrawShape(draw, position, rotation, isPlaying ? GIZMOS_COLOR_NORMAL : GIZMOS_COLOR_COLLECT);
        return;
    }
    DrawShape(draw, m_CurrentPosition, m_CurrentRotation, GIZMOS_COLOR_COLLECT);
    // Both ends are left out: 3 intervals draw the samples at 1/3 and 2/3.
    for (int i = 1; i < m_Predictions; ++i) {
        glm::vec3 position;
        glm::quat rotation;
        SampleAt(i, m_Predictions, position, rotation);
        DrawShape(draw, position, rotation, GIZMOS_COLOR_PREDICTED);
    }
}

void TStrikerShape::PoseAt(const runtime::Transform& transform, glm::vec3& position,
                           glm::quat& rotation) const {
    position = transform.TransformPoint(Position());
    rotation = transform.Rotation() * runtime::EulerToQuaternion(Rotation());
}

void TStrikerShape::SampleAt(int index, int count, glm::vec3& position, glm::quat& rotation) const {
    // Zero intervals select the current pose and avoid dividing by zero.
    const float t = count == 0 ? 1.0f : static_cast<float>(index) / static_cast<float>(count);
    if (t <= 0.0f) {
        position = m_PreviousPosition;
        rotation = m_PreviousRotation;
    } else if (t >= 1.0f) {
        position = m_CurrentPosition;
        rotation = m_CurrentRotation;
    } else {
        position = m_PreviousPosition + (m_CurrentPosition - m_PreviousPosition) * t;
        rotation = runtime::Nlerp(m_PreviousRotation, m_CurrentRotation, t);
    }
}

void TStrikerShape::Gather(std::span<runtime::Collider*> hits, int count, const glm::vec3& position,
                           const glm::quat& rotation) {
    // A negative count becomes 0 before the unsigned cast, which would otherwise make it huge; a
    // count beyond the buffer is cut to its size.
    const auto used = std::min(static_cast<std::size_t>(std::max(count, 0)), hits.size());
    for (std::size_t j = 0; j < used; ++j) {
        runtime::SceneObject& object = hits[j]->GetSceneObject();
        // Comparing objects, not colliders, gives an object with two colliders a single output.
        const bool known = std::any_of(
            m_Results.begin(), m_Results.end(),
            [&](const StrikeOutput& output) { return output.SceneObject() == &object; });
        if (!known) {
            m_Results.emplace_back(object, GetPoint(object, position, rotation));
        }
        hits[j] = nullptr;
    }
}

}  // namespace riposte::melee
