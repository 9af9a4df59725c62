#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace riposte::runtime {

class Collider;
class Rigidbody;
class SceneObject;
class CircleCollider2D;
class Rigidbody2D;

// What a collision-enter call tells one side about the other. Valid during the call only.
struct Collision {
    // The other side's collider and its object; never null.
    Collider* collider = nullptr;
    SceneObject* gameObject = nullptr;
    // The other side's rigid body, or null when it has none.
    Rigidbody* rigidbody = nullptr;
    // The other side's velocity relative to this side's (bodies without velocity count as
    // still).
    glm::vec3 relativeVelocity{0.0f};
};

// The same for 2D colliders.
struct Collision2D {
    CircleCollider2D* collider = nullptr;
    SceneObject* gameObject = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    glm::vec2 relativeVelocity{0.0f};
};

// Implemented by components that want to hear when their object's colliders begin touching
// another collider (see PhysicsWorld::FixedStep). Called in the fixed step that finds the
// contact, after every FixedUpdate of that step.
class ICollisionHandler {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~ICollisionHandler() = default;
};

// The same for 2D colliders.
class ICollisionHandler2D {
public:
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;

protected:
    ~ICollisionHandler2D() = default;
};

}  // namespace riposte::runtime
