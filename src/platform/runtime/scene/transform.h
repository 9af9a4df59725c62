#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace riposte::runtime {

class Collider;
class SceneObject;

// Position, rotation and scale of one scene object relative to its parent, and its place in
// the hierarchy (parent and ordered children). World values (matrix, rotation, lossy scale) are
// cached: a change of local values or of parent marks the transform and its whole subtree
// stale, and the next read recomputes them from the parent's, exactly as reading the chain
// would. The PhysicsWorld is told when a transform carrying dynamic colliders goes stale, so
// it re-reads only the colliders that moved.
class Transform {
public:
    explicit Transform(SceneObject& owner) : m_Owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *m_Owner; }

    // Hierarchy. Children are kept in sibling order; a destroyed object leaves its parent at once.
    Transform* GetParent() const { return m_Parent; }
    // Reparents under `parent` (nullptr for a root). With worldPositionStays the world pose is
    // kept, otherwise the local values are. Parenting under itself or a descendant is an
    // ArgumentError. Activation hooks run when the new parent changes the active state.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return m_Children; }
    std::size_t ChildCount() const { return m_Children.size(); }
    Transform& GetChild(std::size_t index) const { return *m_Children.at(index); }
    std::size_t GetSiblingIndex() const;
    // Moves this transform among its siblings; an index past the end moves it last.
    void SetSiblingIndex(std::size_t index);
    // The child at a '/'-separated path of names ("Hips/Spine"), or nullptr.
    Transform* Find(std::string_view path) const;
    // True when `ancestor` is this transform or one of its parents.
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    // Local values, relative to the parent.
    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const glm::vec3& position) {
        m_LocalPosition = position;
        MarkChanged();
    }
    // The rotation is stored normalized.
    void SetLocalRotation(const glm::quat& rotation) {
        m_LocalRotation = glm::normalize(rotation);
        MarkChanged();
    }
    void SetLocalScale(const glm::vec3& scale) {
        m_LocalScale = scale;
        MarkChanged();
    }

    // World values.
    glm::vec3 Position() const;
    glm::quat Rotation() const { return World().rotation; }
    // The product of the local scales up the chain; exact without rotated non-uniform parents.
    glm::vec3 LossyScale() const { return World().lossyScale; }
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const { return World().matrix; }
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

    // Local point to world point (position, rotation and scale).
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    // Directions are rotated only: length is kept.
    glm::vec3 TransformDirection(const glm::vec3& direction) const {
        return Rotation() * direction;
    }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const {
        return glm::inverse(Rotation()) * direction;
    }
    // Vectors are rotated and scaled, but not moved.
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

private:
    friend class World;
    friend class PhysicsWorld;

    // The cached world values; valid only while `valid` (see the class comment).
    struct WorldValues {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lossyScale{1.0f};
        bool valid = false;
        glm::mat4 matrix{1.0f};
    };

    void Detach();
    // The world values, recomputed first when stale.
    const WorldValues& World() const {
        if (!m_World.valid) Recompute();
        return m_World;
    }
    void Recompute() const;
    // Marks this transform and its subtree stale. A stale transform's subtree is already stale
    // (a transform is recomputed from its parent's values, which makes the parent valid), so
    // the walk stops there.
    void MarkChanged();

    // Read every frame, in this order so that the parent link, the world rotation and the
    // valid flag share a line, the matrix and the local values the next.
    SceneObject* m_Owner;
    Transform* m_Parent = nullptr;
    mutable WorldValues m_World;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    // Kept by the PhysicsWorld: the first of the dynamic colliders this object carries (chained
    // through the colliders), and this transform's place in its list of moved transforms (-1
    // when not listed).
    Collider* m_DynamicColliders = nullptr;
    std::int32_t m_MovedSlot = -1;
    // Read when the hierarchy is walked or changed.
    std::vector<Transform*> m_Children;
};

}  // namespace riposte::runtime
