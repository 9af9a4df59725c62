#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/physics/contact_pairs.h"
#include "platform/runtime/physics/dynamic_aabb_tree.h"
#include "platform/runtime/physics/layer_mask.h"
#include "platform/runtime/physics/query_trigger_interaction.h"
#include "platform/runtime/physics/raycast_hit.h"
#include "platform/runtime/physics/shapes.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::runtime {

class CircleCollider2D;
class Collider;
class Rigidbody;
class Rigidbody2D;
class SceneObject;
class Transform;

// The colliders of one World and the queries over them. Owned by the World; colliders enter it
// when they are enabled and leave it when disabled or destroyed.
//
// Queries take their candidates from two bounding-volume trees, one of static and one of
// dynamic colliders, run the exact shape tests on them, write into the caller's buffer and
// return how many they wrote (never more than the buffer holds). Overlap results are ordered
// by instance id (the order the colliders were created in), so a full buffer holds the
// earliest-created overlapping colliders, whatever the trees' shape or the history of moves.
//
// Before every query (and in every fixed step) the dynamic colliders whose transforms changed
// since the last sync are synced (see Collider): a transform carrying dynamic colliders tells
// its PhysicsWorld when it goes stale, so a query after N moves costs N re-reads, whatever the
// number of colliders that did not move; and the static tree is rebuilt top-down once the static
// colliders added, removed or changed since its last rebuild number at least
// 1/STATIC_REBUILD_DIVISOR of them: a loaded level is rebuilt once, before its first query; a
// single change is only inserted. The dynamic tree is rebuilt the same way once the dynamic
// colliders added or removed since its last rebuild reach that share (moves alone never rebuild
// it).
//
// Queries reuse buffers kept here, so in steady state they allocate nothing; one query must
// not run inside another.
//
// Each fixed step moves the bodies, then finds the contacts: two colliders touch when their
// shapes overlap (touching counts), at least one of them belongs to a Rigidbody (on its object
// or an ancestor), neither is a trigger, they belong to different bodies and their pair is not
// ignored. A contact that did not exist in the previous step is a collision enter: each side's
// object (and its body's object, when that is another) has OnCollisionEnter called on its
// active and enabled ICollisionHandler components, after every contact of the step is found,
// ordered by their colliders' instance ids, lower first (and reported to the lower id's side
// first).
// The 2D colliders (CircleCollider2D with Rigidbody2D) follow the same rules with
// OnCollisionEnter2D.
class PhysicsWorld {
public:
    // How far the boxes of dynamic colliders reach beyond their shape, so that small moves
    // leave the tree untouched.
    static constexpr float DYNAMIC_AABB_MARGIN = 0.1f;
    // How far every box in the tree reaches beyond its shape, so that rounding in the bounds
    // never drops a shape that the exact tests find.
    static constexpr float AABB_ROUNDING_MARGIN = 0.001f;
    // How far a shifted box is widened, relative to its largest coordinate, before it is taken
    // to fit in its fat box without rebuilding its shape: far more than the rounding of the
    // shift and of the shape's points.
    static constexpr float SHIFT_ROUNDING_SLACK = 4e-5f;
    // The share of changed static colliders (one in this many) that rebuilds the static tree.
    static constexpr std::size_t STATIC_REBUILD_DIVISOR = 4;
    // The reach of a ray without a limit.
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The colliders overlapping the solid sphere (touching counts). A negative radius finds
    // nothing.
    int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                      LayerMask mask = LayerMask::Everything(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders overlapping the solid capsule around the segment point0–point1.
    int OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                       std::span<Collider*> results, LayerMask mask = LayerMask::Everything(),
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The nearest collider the ray enters within maxDistance (ties go to the lowest instance
    // id); `hit` is written only when it returns true. A zero direction hits nothing; colliders
    // the ray starts inside are not hit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit, LayerMask mask = LayerMask::Everything(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray enters within maxDistance, nearest first (the nearest ones when
    // the buffer is full).
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   std::span<RaycastHit> results, LayerMask mask = LayerMask::Everything(),
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Records (or clears) that contacts between the two colliders are ignored; queries do not
    // read it. The pair lasts while both colliders live, enabled or not; a destroyed collider
    // records nothing. Colliders of another World are an ArgumentError.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    // True when contacts between the two live colliders are ignored.
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    // What QueryTriggerInteraction::UseGlobal means: true (the default) reports triggers.
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }

    // The acceleration of bodies that use gravity: (0, −9.81, 0) and (0, −9.81) by default.
    static constexpr glm::vec3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};
    const glm::vec3& Gravity() const { return m_Gravity; }
    void SetGravity(const glm::vec3& gravity) { m_Gravity = gravity; }
    const glm::vec2& Gravity2D() const { return m_Gravity2D; }
    void SetGravity2D(const glm::vec2& gravity) { m_Gravity2D = gravity; }

    // Runs once per fixed step, after FixedUpdate (called by World::Step): moves the bodies by
    // one fixed step of their World's time, syncs the colliders as a query would, and reports
    // the contacts that began (see the class comment).
    void FixedStep();
    // Fixed steps run so far; code waiting for "the next physics step" waits for it to grow.
    std::int64_t StepCount() const { return m_StepCount; }

private:
    friend class Collider;
    friend class CircleCollider2D;
    friend class Transform;
    friend class Rigidbody;
    friend class Rigidbody2D;
    // A contact begun in this step, reported once every contact of the step is found: its two
    // colliders (of one kind, the lower instance id first), which a handler may destroy
    // meanwhile, and their ids, which order the reports.
    struct Entered {
        Ref<Component> a;
        Ref<Component> b;
        std::int64_t aId;
        std::int64_t bId;
    };

    // An overlap found by a query, with the key it is ordered by.
    struct OverlapFound {
        std::int64_t instanceId;
        Collider* collider;
    };
    // A ray hit found by a query, ordered by distance and then instance id.
    struct RayFound {
        std::int64_t instanceId;
        RaycastHit hit;
    };

    static bool Nearer(const RayFound& a, const RayFound& b);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void AddBody(Rigidbody& body) { m_Bodies.push_back(&body); }
    void RemoveBody(Rigidbody& body);
    void AddBody2D(Rigidbody2D& body) { m_Bodies2D.push_back(&body); }
    void RemoveBody2D(Rigidbody2D& body);
    void AddCollider2D(CircleCollider2D& collider) { m_Colliders2D.push_back(&collider); }
    void RemoveCollider2D(CircleCollider2D& collider);
    // Moves the non-kinematic bodies by their velocities over one fixed step, after gravity.
    void MoveBodies();
    // Gathers the contacts that began into m_Entered and m_Entered2D.
    void FindContacts();
    void FindContacts2D();
    // Calls the enter handlers of the gathered contacts whose colliders still live.
    void ReportEntered();
    // The contact of `a` and `b` with the lower instance id first.
    static Entered MakeEntered(Component& a, Component& b);
    // Reads the collider's pose now and updates its shape and its box in the tree.
    void Refresh(Collider& collider);
    void UpdatePose(Collider& collider, const glm::mat4& localToWorld);
    // Brings a dynamic collider whose transform changed up to date: marks its shape stale when
    // the transform is a root that only moved and the shifted shape stays in the fat box,
    // rebuilds it otherwise.
    void SyncDynamic(Collider& collider, const Transform& transform);
    static bool ShiftStaysInFatBounds(const Collider& collider, const Transform& transform);
    // Builds the collider's shape, pose and tree bounds at `localToWorld`; not stale after.
    static void BuildShape(Collider& collider, const glm::mat4& localToWorld);
    // The collider's shape at its current pose, rebuilt first when stale.
    static const WorldShape& ShapeOf(Collider& collider);
    // Lists a transform carrying dynamic colliders whose world values went stale.
    void PoseChanged(Transform& transform);
    void Unlist(Transform& transform);
    // Syncs every dynamic collider on a listed transform and empties the list.
    void SyncTransforms();
    // Syncs the dynamic colliders and rebuilds a worn static tree (see the class comment);
    // runs before every query and in every fixed step.
    void Prepare();
    // Calls visit(collider) for every collider whose tree box overlaps `bounds`.
    template <class Visit>
    void ForEachCandidate(const Aabb& bounds, Visit&& visit);
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    static bool Accepts(const Collider& collider, LayerMask mask, bool hitTriggers);
    template <class Shape>
    int Overlap(const Shape& shape, std::span<Collider*> results, LayerMask mask,
                QueryTriggerInteraction triggers);
    // Gathers the accepted ray hits into m_RayFound (only the nearest one when nearestOnly);
    // returns false for a zero or non-finite direction or a negative reach.
    bool CollectRayHits(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        LayerMask mask, QueryTriggerInteraction triggers, bool nearestOnly);

    DynamicAabbTree m_StaticTree;
    DynamicAabbTree m_DynamicTree;
    std::size_t m_StaticCount = 0;
    std::size_t m_StaticChanges = 0;   // since the static tree's last rebuild
    std::size_t m_DynamicChanges = 0;  // adds and removals since the dynamic tree's rebuild
    std::vector<Collider*> m_Dynamic;
    std::vector<Transform*> m_Moved;  // transforms listed by PoseChanged since the last sync
    std::vector<OverlapFound> m_OverlapFound;
    std::vector<RayFound> m_RayFound;
    bool m_QueriesHitTriggers = true;

    glm::vec3 m_Gravity = DEFAULT_GRAVITY;
    glm::vec2 m_Gravity2D{DEFAULT_GRAVITY.x, DEFAULT_GRAVITY.y};
    std::vector<Rigidbody*> m_Bodies;
    std::int64_t m_StepCount = 0;
    std::vector<Rigidbody2D*> m_Bodies2D;
    std::vector<CircleCollider2D*> m_Colliders2D;
    ContactPairs m_Contacts;
    ContactPairs m_Contacts2D;
    std::vector<Entered> m_Entered;
    std::vector<Entered> m_Entered2D;
};

}  // namespace riposte::runtime
