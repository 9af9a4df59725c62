#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/physics/aabb.h"
#include "platform/runtime/physics/shapes.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::runtime {

class Transform;

// The world pose a collider's shape is built from: its object's local-to-world matrix, world
// rotation and lossy scale.
struct ColliderPose {
    glm::mat4 localToWorld{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lossyScale{1.0f};

    // The pose of `transform`, whose local-to-world matrix is already known.
    static ColliderPose Read(const Transform& transform, const glm::mat4& localToWorld);
};

// Base of the solid shapes that physics queries find, attached to a scene object and following
// its transform. A collider is in its World's PhysicsWorld from its OnEnable to its OnDisable,
// so a disabled, inactive or destroyed collider is never reported. Queries filter it by its
// object's layer and by its trigger flag.
//
// Dynamic colliders (the default) follow their transform: once it changes, the first query (or
// fixed step) after the change compares the object's world matrix with the one last read and
// rebuilds the shape when it differs, so a moved transform is seen by the next query and an
// unmoved collider costs nothing per query. A collider on a root object that only moved a
// little (within the margin of its box in the tree) is rebuilt only when a query or step
// reaches it. Static colliders cost nothing per query: their pose is read when they are
// enabled, when a property of theirs changes and when SyncTransform is called.
class Collider : public Component {
public:
    // Trigger colliders are reported only by queries that ask for triggers.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }
    // Marks a collider whose object never moves (see the class comment); false by default.
    bool IsStatic() const { return m_Static; }
    void SetStatic(bool isStatic);
    // The shape's centre in the object's local space (moved, rotated and scaled with it).
    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center);
    // The layer of the collider's object, 0 to 31.
    int GetLayer() const;

    // The shape in world space at the object's current pose.
    WorldShape GetWorldShape() const;
    // The world axis-aligned bounds of the shape at the current pose.
    Aabb GetBounds() const;
    // The point of the shape at the current pose nearest to `point` (the point itself when it
    // is inside).
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // Reads the object's pose now; needed only after moving the object of a static collider.
    void SyncTransform();

protected:
    Collider() = default;

    // The shape in world space at `pose`, with the object's scale applied as each kind says.
    virtual WorldShape ShapeAt(const ColliderPose& pose) const = 0;
    // Subclasses call this after changing a size, so that queries see the new shape.
    void ShapeChanged();
    // Throws ArgumentError unless `value` is finite and not negative.
    static void RequireSize(float value, const char* what);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool m_IsTrigger = false;
    bool m_Static = false;
    // Set when the shape below is stale; beside the flags, in the line every query reads.
    bool m_ShapeStale = false;
    glm::vec3 m_Center{0.0f};

    // Kept by the PhysicsWorld while the collider is in it.
    std::int32_t m_Proxy = -1;
    std::size_t m_DynamicSlot = 0;
    // The shape, the pose it was built at and its tree bounds (before any fattening). A
    // dynamic collider whose transform only shifted within its fat box keeps them and is
    // marked stale (above): the shape is rebuilt when a query or step reads it.
    WorldShape m_Shape;
    ColliderPose m_Pose;
    Aabb m_TreeBounds;
    // A dynamic collider's box in its tree (the shape's, fattened) and the next dynamic
    // collider on the same transform.
    Aabb m_FatBounds;
    Collider* m_NextDynamic = nullptr;
    // Colliders this one ignores contacts with (both sides record the pair).
    std::vector<Ref<Collider>> m_Ignored;
};

}  // namespace riposte::runtime
