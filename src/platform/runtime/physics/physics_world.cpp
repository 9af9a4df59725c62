/*
 * Keeps colliders in a static and a dynamic bounding-volume tree, and uses them to answer ray and
 * overlap queries and to find pairs that begin touching in a fixed step. Moved transforms are only
 * listed at first; Prepare later brings the trees up to date, so it has to run before a tree is
 * searched. A small move can leave a collider's stored shape stale, which is why shapes are read
 * through ShapeOf. Contacts are gathered in full before handlers hear of them. 2D circles bypass
 * the trees and are compared pair by pair.
 */
#include "platform/runtime/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/physics/circle_collider_2d.h"
#include "platform/runtime/physics/collider.h"
#include "platform/runtime/physics/collision.h"
#include "platform/runtime/physics/overlap_tests.h"
#include "platform/runtime/physics/ray_tests.h"
#include "platform/runtime/physics/rigidbody.h"
#include "platform/runtime/physics/rigidbody_2d.h"
#include "platform/runtime/physics/shape_overlaps.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

template <class T>
void EraseOne(std::vector<T*>& list, const T* item) {
    // Erasing keeps the order of the remaining items; an item that is not in the list changes
    // nothing.
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

// The live body a collider belongs to (on its object or an ancestor), or nullptr.
template <class Body, class C>
Body* BodyOf(const C& collider) {
    // Only the one body the lookup returns is tested. If it is not live, the collider counts as
    // having no body.
    Body* body = collider.GetSceneObject().template GetComponentInParent<Body>();
    return body != nullptr && body->IsActiveAndEnabled() ? body : nullptr;
}

template <class Body>
auto VelocityOf(const Body* body) {
    // The decltype operand is never evaluated, so a null body is not dereferenced; it yields a
    // zero vector of the body's own velocity type, 2D or 3D.
    return body != nullptr ? body->Velocity() : std::decay_t<decltype(body->Velocity())>(0.0f);
}

// Calls Call(handler) on the active and enabled components of `object` that are Handlers.
// Components added by a handler are not called.
template <class Handler, class Call>
void ForEachHandler(SceneObject& object, Call call) {
    const auto& components = object.Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components[i];
        // Checked just before each call, so a component that an earlier handler disabled is passed
        // over.
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(&component)) call(*handler);
    }
}

// Tells `self`'s side that it began touching `other`: its object, then its body's object when
// that is another one.
template <class Handler, class CollisionT, class C, class Body, class Call>
void ReportSide(C& self, C& other, Call call) {
    Body* selfBody = BodyOf<Body>(self);
    Body* otherBody = BodyOf<Body>(other);
    CollisionT collision;
    collision.collider = &other;
    collision.gameObject = &other.GetSceneObject();
    collision.rigidbody = otherBody;
    // Velocity of the other side as seen from this one: other at (1, 0, 0) and self at (3, 0, 0)
    // give (-2, 0, 0). The opposite side's report gets the negated value.
    collision.relativeVelocity = VelocityOf(otherBody) - VelocityOf(selfBody);
    SceneObject& object = self.GetSceneObject();
    ForEachHandler<Handler>(object, [&](Handler& h) { call(h, collision); });
    // A body on the collider's own object was already covered by the first pass; without this test
    // its handlers would be called twice.
    if (selfBody != nullptr && &selfBody->GetSceneObject() != &object) {
        ForEachHandler<Handler>(selfBody->GetSceneObject(),
                                [&](Handler& h) { call(h, collision); });
    }
}

// Reports each gathered contact to both sides. A handler may destroy or disable either
// collider: each side's report checks that both still live.
template <class Handler, class CollisionT, class C, class Body, class Entered, class Call>
void ReportAll(std::vector<Entered>& entered, Call call) {
    // Ordering by the two ids makes the order of reports independent of the order in which the
    // search met the pairs.
    std::sort(entered.begin(), entered.end(), [](const Entered& x, const Entered& y) {
        return x.aId != y.aId ? x.aId < y.aId : x.bId < y.bId;
    });
    for (const Entered& contact : entered) {
        for (int side = 0; side < 2; ++side) {
            if (!contact.a || !contact.b) break;
            // The casts hold because each list is filled with one collider type: m_Entered with
            // Collider, m_Entered2D with CircleCollider2D.
            C& a = static_cast<C&>(*contact.a);
            C& b = static_cast<C&>(*contact.b);
            if (side == 0) {
                ReportSide<Handler, CollisionT, C, Body>(a, b, call);
            } else {
                ReportSide<Handler, CollisionT, C, Body>(b, a, call);
            }
        }
    }
}

// Writes the first min(found, results) entries in `less` order into `results`.
template <class Found, class Result, class Less, class Project>
int Deliver(std::vector<Found>& found, std::span<Result> results, Less less, Project project) {
    // With 5 found and room for 3, the three that come first in `less` order are written and 3 is
    // returned, so the result does not tell that more were found. An empty span gives 0.
    const std::size_t count = std::min(found.size(), results.size());
    const auto end = found.begin() + static_cast<std::ptrdiff_t>(count);
    // Only the part that is delivered gets sorted; the rest of `found` is left in no particular
    // order.
    std::partial_sort(found.begin(), end, found.end(), less);
    std::transform(found.begin(), end, results.begin(), project);
    return static_cast<int>(count);
}

// The shape's bounds widened by AABB_ROUNDING_MARGIN.
Aabb TreeBounds(const WorldShape& shape) {
    return BoundsOf(shape).Expanded(PhysicsWorld::AABB_ROUNDING_MARGIN);
}

}  // namespace

// Registers the collider in the tree chosen by m_Static. That flag must keep its value until
// Remove, which uses it to pick the tree, the counters and the lists to undo.
void PhysicsWorld::Add(Collider& collider) {
    Transform& transform = collider.GetTransform();
    BuildShape(collider, transform.LocalToWorldMatrix());
    const Aabb& bounds = collider.m_TreeBounds;
    if (collider.m_Static) {
        collider.m_Proxy = m_StaticTree.CreateProxy(bounds, &collider);
        ++m_StaticCount;
        ++m_StaticChanges;
        return;
    }
    // The fat box leaves room for small moves, so that UpdatePose need not touch the tree for each
    // of them.
    collider.m_FatBounds = bounds.Expanded(DYNAMIC_AABB_MARGIN);
    collider.m_Proxy = m_DynamicTree.CreateProxy(collider.m_FatBounds, &collider);
    collider.m_DynamicSlot = m_Dynamic.size();
    m_Dynamic.push_back(&collider);
    ++m_DynamicChanges;
    // Pushes the collider on the front of its transform's linked list, through which
    // SyncTransforms gets from a moved transform to its colliders.
    collider.m_NextDynamic = transform.m_DynamicColliders;
    transform.m_DynamicColliders = &collider;
}

void PhysicsWorld::Remove(Collider& collider) {
    // A negative proxy marks a collider that is not registered, so removing it twice does nothing.
    if (collider.m_Proxy < 0) return;
    if (collider.m_Static) {
        m_StaticTree.DestroyProxy(collider.m_Proxy);
        --m_StaticCount;
        ++m_StaticChanges;
    } else {
        m_DynamicTree.DestroyProxy(collider.m_Proxy);
        // The last entry fills the gap, so removal needs no search but changes the order of
        // m_Dynamic. The moved entry's slot must follow it; when the collider is itself the last
        // one, both writes are harmless.
        Collider* last = m_Dynamic.back();
        m_Dynamic[collider.m_DynamicSlot] = last;
        last->m_DynamicSlot = collider.m_DynamicSlot;
        m_Dynamic.pop_back();
        ++m_DynamicChanges;
        Transform& transform = collider.GetTransform();
        Collider** link = &transform.m_DynamicColliders;
        // The collider must be on this list: the walk has no end test. Working on the link itself
        // lets the head and a middle entry be unhooked alike.
        while (*link != &collider)
            link = &(*link)->m_NextDynamic;
        *link = collider.m_NextDynamic;
        collider.m_NextDynamic = nullptr;
        // Without dynamic colliders the transform has nothing left to sync, so a pending entry in
        // m_Moved is dropped along with them.
        if (transform.m_DynamicColliders == nullptr) Unlist(transform);
    }
    collider.m_Proxy = -1;
}

// Rebuilds even when the pose is unchanged, which a change to the collider's own dimensions needs.
// The collider must be registered, as its proxy may be moved.
void PhysicsWorld::Refresh(Collider& collider) {
    UpdatePose(collider, collider.GetTransform().LocalToWorldMatrix());
}

// Static boxes are kept tight; dynamic ones move in their tree only when the shape leaves
// their fat box.
void PhysicsWorld::UpdatePose(Collider& collider, const glm::mat4& localToWorld) {
    BuildShape(collider, localToWorld);
    const Aabb& bounds = collider.m_TreeBounds;
    if (collider.m_Static) {
        m_StaticTree.MoveProxy(collider.m_Proxy, bounds);
        ++m_StaticChanges;
    } else if (!collider.m_FatBounds.Contains(bounds)) {
        // The box is widened afresh around the new position. Such moves are not counted in
        // m_DynamicChanges, which only Add and Remove raise.
        collider.m_FatBounds = bounds.Expanded(DYNAMIC_AABB_MARGIN);
        m_DynamicTree.MoveProxy(collider.m_Proxy, collider.m_FatBounds);
    }
}

void PhysicsWorld::SyncDynamic(Collider& collider, const Transform& transform) {
    // While the shifted bounds fit the fat box, the tree entry still covers the shape, so
    // rebuilding can wait until ShapeOf is asked for it. m_Pose stays that of the last build, so
    // each later shift is measured from there and rounding does not add up from step to step.
    if (ShiftStaysInFatBounds(collider, transform)) {
        collider.m_ShapeStale = true;
        return;
    }
    const glm::mat4 localToWorld = transform.LocalToWorldMatrix();
    if (localToWorld != collider.m_Pose.localToWorld) {
        UpdatePose(collider, localToWorld);
    } else {
        collider.m_ShapeStale = false;  // back at the pose its shape was built at
    }
}

// A root transform's world values are its local ones. With rotation and scale those the shape
// was built at, every point of the shape moves with the position, and so do its bounds; the
// shifted bounds are widened for rounding, so the box holds the rebuilt shape's bounds.
bool PhysicsWorld::ShiftStaysInFatBounds(const Collider& collider, const Transform& transform) {
    const ColliderPose& pose = collider.m_Pose;
    if (transform.m_Parent != nullptr || transform.m_LocalRotation != pose.rotation ||
        transform.m_LocalScale != pose.lossyScale) {
        return false;
    }
    const glm::vec3 from(pose.localToWorld[3]);
    const glm::vec3& to = transform.m_LocalPosition;
    const Aabb& bounds = collider.m_TreeBounds;
    // Rounding error grows with the size of the coordinates, so the slack is scaled by the largest
    // one involved, on any axis.
    const glm::vec3 magnitude = glm::max(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)),
                                         glm::max(glm::abs(from), glm::abs(to)));
    // A shape built at x = 2 with bounds 1 to 3 and now at x = 2.5 shifts by 0.5, so 1.5 to 3.5,
    // plus the slack, must lie within the fat box.
    const glm::vec3 shift = to - from;
    const float slack =
        SHIFT_ROUNDING_SLACK * glm::max(magnitude.x, glm::max(magnitude.y, magnitude.z));
    return collider.m_FatBounds.Contains(
        {bounds.min + shift - glm::vec3(slack), bounds.max + shift + glm::vec3(slack)});
}

// Replaces pose, shape and bounds together, so that they describe the same moment. The tree is not
// touched: callers that may have left the stored box must move the proxy themselves.
void PhysicsWorld::BuildShape(Collider& collider, const glm::mat4& localToWorld) {
    collider.m_Pose = ColliderPose::Read(collider.GetTransform(), localToWorld);
    collider.m_Shape = collider.ShapeAt(collider.m_Pose);
    collider.m_TreeBounds = TreeBounds(collider.m_Shape);
    collider.m_ShapeStale = false;
}

const WorldShape& PhysicsWorld::ShapeOf(Collider& collider) {
    // A stale shape can be rebuilt in the middle of a tree search, because SyncDynamic marked it
    // stale only after finding that it stays inside its fat box.
    if (collider.m_ShapeStale) BuildShape(collider, collider.GetTransform().LocalToWorldMatrix());
    return collider.m_Shape;
}

void PhysicsWorld::PoseChanged(Transform& transform) {
    // A slot of 0 or more means the transform is already listed, so many moves between two syncs
    // cost one entry.
    if (transform.m_MovedSlot >= 0) return;
    transform.m_MovedSlot = static_cast<std::int32_t>(m_Moved.size());
    m_Moved.push_back(&transform);
}

void PhysicsWorld::Unlist(Transform& transform) {
    if (transform.m_MovedSlot < 0) return;
    Transform* last = m_Moved.back();
    // Fills the gap with the last entry. The slot is set to -1 only at the end, because the
    // transform may itself be that last entry and would otherwise get its old slot back.
    m_Moved[static_cast<std::size_t>(transform.m_MovedSlot)] = last;
    last->m_MovedSlot = transform.m_MovedSlot;
    m_Moved.pop_back();
    transform.m_MovedSlot = -1;
}

void PhysicsWorld::SyncTransforms() {
    for (Transform* transform : m_Moved) {
        // Cleared along with the list, so that the next PoseChanged can enter the transform again.
        transform->m_MovedSlot = -1;
        for (Collider* collider = transform->m_DynamicColliders; collider != nullptr;
             collider = collider->m_NextDynamic) {
            SyncDynamic(*collider, *transform);
        }
    }
    m_Moved.clear();
}

// Brings both trees up to date. Pending moves go first, so that a rebuild works on current boxes.
void PhysicsWorld::Prepare() {
    if (!m_Moved.empty()) SyncTransforms();
    // Rebuilds once the changes reach the count divided by STATIC_REBUILD_DIVISOR, so a large tree
    // takes more changes before it pays for a rebuild. With a count of 0, one change is enough.
    if (m_StaticChanges > 0 && m_StaticChanges * STATIC_REBUILD_DIVISOR >= m_StaticCount) {
        m_StaticTree.Rebuild();
        m_StaticChanges = 0;
    }
    if (m_DynamicChanges > 0 && m_DynamicChanges * STATIC_REBUILD_DIVISOR >= m_Dynamic.size()) {
        m_DynamicTree.Rebuild();
        m_DynamicChanges = 0;
    }
}

template <class Visit>
void PhysicsWorld::ForEachCandidate(const Aabb& bounds, Visit&& visit) {
    for (DynamicAabbTree* tree : {&m_StaticTree, &m_DynamicTree}) {
        tree->Query(bounds, [&](std::int32_t proxy) { visit(*tree->GetCollider(proxy)); });
    }
}

// The order matters: Prepare has to see the poses that MoveBodies set, and handlers run last
// because they may add or remove colliders, which would alter m_Dynamic and the trees during the
// search.
void PhysicsWorld::FixedStep() {
    ++m_StepCount;
    MoveBodies();
    Prepare();
    FindContacts();
    FindContacts2D();
    ReportEntered();
}

void PhysicsWorld::RemoveBody(Rigidbody& body) { EraseOne(m_Bodies, &body); }

void PhysicsWorld::RemoveBody2D(Rigidbody2D& body) { EraseOne(m_Bodies2D, &body); }

void PhysicsWorld::RemoveCollider2D(CircleCollider2D& collider) {
    EraseOne(m_Colliders2D, &collider);
}

void PhysicsWorld::MoveBodies() {
    for (Rigidbody* body : m_Bodies) {
        if (body->m_IsKinematic) continue;
        const float step = body->GetWorld().GetTime().FixedDeltaTime();
        // Velocity is updated before position, so the new velocity already drives this step: from
        // rest, with gravity -10 and a step of 0.02, it becomes -0.2 and the body moves by -0.004.
        // A kinematic body gets neither change.
        if (body->m_UseGravity) body->m_Velocity += m_Gravity * step;
        Transform& transform = body->GetTransform();
        transform.SetPosition(transform.Position() + body->m_Velocity * step);
    }
    for (Rigidbody2D* body : m_Bodies2D) {
        if (body->IsKinematic()) continue;
        const float step = body->GetWorld().GetTime().FixedDeltaTime();
        body->SetVelocity(body->Velocity() + m_Gravity2D * (body->GravityScale() * step));
        Transform& transform = body->GetTransform();
        // The zero third component leaves the object's z as it was.
        transform.SetPosition(transform.Position() + glm::vec3(body->Velocity() * step, 0.0f));
    }
}

// Every contact has a body on one side at least, and bodies' colliders are dynamic, so the
// search runs from the dynamic colliders that have a body; a pair of two such colliders is
// taken from the one with the lower instance id.
void PhysicsWorld::FindContacts() {
    m_Contacts.BeginStep();
    // Cleared before the early return; otherwise ReportEntered would repeat the previous step's
    // contacts once the last body is gone.
    m_Entered.clear();
    if (m_Bodies.empty()) return;  // scenes without bodies pay nothing per step
    for (Collider* collider : m_Dynamic) {
        const Rigidbody* body = BodyOf<Rigidbody>(*collider);
        if (body == nullptr || collider->IsTrigger() || !collider->IsActiveAndEnabled()) continue;
        const std::int64_t id = collider->GetInstanceID();
        const WorldShape& shape = ShapeOf(*collider);
        ForEachCandidate(BoundsOf(shape), [&](Collider& other) {
            if (&other == collider || other.IsTrigger() || !other.IsActiveAndEnabled()) return;
            const Rigidbody* otherBody = BodyOf<Rigidbody>(other);
            // Colliders that share a body move as one and do not collide with each other.
            if (otherBody == body) return;
            // With bodies on both, ids 4 and 9 are taken from 4 and skipped from 9. A static
            // collider is exempt because no search starts from it, so skipping it here would lose
            // the pair.
            if (otherBody != nullptr && !other.m_Static && other.GetInstanceID() < id) return;
            // The ignore list comes first, which spares ignored pairs the exact shape test.
            if (GetIgnoreCollision(*collider, other) || !Overlaps(shape, ShapeOf(other))) return;
            if (m_Contacts.Add(id, other.GetInstanceID()))
                m_Entered.push_back(MakeEntered(*collider, other));
        });
    }
}

void PhysicsWorld::FindContacts2D() {
    m_Contacts2D.BeginStep();
    m_Entered2D.clear();
    if (m_Bodies2D.empty()) return;
    for (std::size_t i = 0; i < m_Colliders2D.size(); ++i) {
        CircleCollider2D& a = *m_Colliders2D[i];
        const Rigidbody2D* bodyA = BodyOf<Rigidbody2D>(a);
        // Starting at i + 1 visits each pair once and never pairs a collider with itself.
        for (std::size_t j = i + 1; j < m_Colliders2D.size(); ++j) {
            CircleCollider2D& b = *m_Colliders2D[j];
            const Rigidbody2D* bodyB = BodyOf<Rigidbody2D>(b);
            if ((bodyA == nullptr && bodyB == nullptr) || bodyA == bodyB) continue;
            const glm::vec2 between = b.WorldCenter() - a.WorldCenter();
            const float reach = a.WorldRadius() + b.WorldRadius();
            // Circles that just touch count as a contact: radii 1 and 2 with centres 3 apart
            // compare 9 > 9, which is false.
            if (glm::dot(between, between) > reach * reach) continue;
            if (m_Contacts2D.Add(a.GetInstanceID(), b.GetInstanceID()))
                m_Entered2D.push_back(MakeEntered(a, b));
        }
    }
}

PhysicsWorld::Entered PhysicsWorld::MakeEntered(Component& a, Component& b) {
    // Swaps the two at most once, so that the lower id comes first whichever way the pair was
    // found. ReportAll therefore tells the lower id's side first.
    if (b.GetInstanceID() < a.GetInstanceID()) return MakeEntered(b, a);
    return {a, b, a.GetInstanceID(), b.GetInstanceID()};
}

// The 3D contacts are reported before the 2D ones, so a 3D handler can still destroy a collider
// waiting in m_Entered2D; ReportAll checks for that.
void PhysicsWorld::ReportEntered() {
    ReportAll<ICollisionHandler, Collision, Collider, Rigidbody>(
        m_Entered, [](ICollisionHandler& h, const Collision& c) { h.OnCollisionEnter(c); });
    ReportAll<ICollisionHandler2D, Collision2D, CircleCollider2D, Rigidbody2D>(
        m_Entered2D, [](ICollisionHandler2D& h, const Collision2D& c) { h.OnCollisionEnter2D(c); });
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
    switch (triggers) {
        case QueryTriggerInteraction::UseGlobal:
            return m_QueriesHitTriggers;
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    ThrowOutOfRange("QueryTriggerInteraction", static_cast<long long>(triggers));
}

// Registered colliders are active and enabled, except during the OnDisable calls of a
// deactivation, which may query before the collider's own OnDisable runs.
bool PhysicsWorld::Accepts(const Collider& collider, LayerMask mask, bool hitTriggers) {
    return (hitTriggers || !collider.IsTrigger()) && mask.Contains(collider.GetLayer()) &&
           collider.IsActiveAndEnabled();
}

template <class Shape>
int PhysicsWorld::Overlap(const Shape& shape, std::span<Collider*> results, LayerMask mask,
                          QueryTriggerInteraction triggers) {
    const bool hitTriggers = HitsTriggers(triggers);
    // Written as a negated comparison so that NaN is refused along with negative radii. A radius
    // of 0 is allowed and tests a point or a bare segment.
    if (!(shape.radius >= 0.0f)) return 0;
    Prepare();
    m_OverlapFound.clear();
    ForEachCandidate(BoundsOf(shape), [&](Collider& collider) {
        // The shape test first: it reads only the collider, where the filters reach its object.
        if (Overlaps(shape, ShapeOf(collider)) && Accepts(collider, mask, hitTriggers)) {
            m_OverlapFound.push_back({collider.GetInstanceID(), &collider});
        }
    });
    // Sorting by instance id makes the results, and which ones are kept when the span is too
    // short, independent of the trees' layout.
    return Deliver(
        m_OverlapFound, results,
        [](const OverlapFound& a, const OverlapFound& b) { return a.instanceId < b.instanceId; },
        [](const OverlapFound& found) { return found.collider; });
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                LayerMask mask, QueryTriggerInteraction triggers) {
    return Overlap(Sphere{center, radius}, results, mask, triggers);
}

int PhysicsWorld::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                 std::span<Collider*> results, LayerMask mask,
                                 QueryTriggerInteraction triggers) {
    return Overlap(Capsule{point0, point1, radius}, results, mask, triggers);
}

bool PhysicsWorld::Nearer(const RayFound& a, const RayFound& b) {
    // The id breaks ties: of hits at distance 5 from ids 4 and 9, the one from 4 ranks first.
    return a.hit.distance < b.hit.distance ||
           (a.hit.distance == b.hit.distance && a.instanceId < b.instanceId);
}

bool PhysicsWorld::CollectRayHits(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance, LayerMask mask,
                                  QueryTriggerInteraction triggers, bool nearestOnly) {
    const bool hitTriggers = HitsTriggers(triggers);
    // Emptied before the ray is checked, so RaycastAll, which ignores the return value, delivers
    // nothing for a ray that is refused.
    m_RayFound.clear();
    const float length = glm::length(direction);
    // Refuses a zero, infinite or NaN direction and a negative or NaN distance. An infinite
    // maxDistance passes.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
    // Normalising makes hit distances world lengths: (0, 0, 5) becomes (0, 0, 1), and maxDistance
    // is not scaled by the 5.
    const Ray ray{origin, direction / length};
    Prepare();
    const auto visit = [&](const DynamicAabbTree& tree, std::int32_t proxy, float reach) {
        Collider& collider = *tree.GetCollider(proxy);
        RayShapeHit shapeHit;
        if (!Accepts(collider, mask, hitTriggers) ||
            !runtime::Raycast(ray, ShapeOf(collider), reach, shapeHit)) {
            return reach;
        }
        const RayFound found{
            collider.GetInstanceID(),
            {ray.PointAt(shapeHit.distance), shapeHit.normal, shapeHit.distance, &collider}};
        // Collecting all hits keeps the reach as it was, since a hit must not hide those behind
        // it.
        if (!nearestOnly) {
            m_RayFound.push_back(found);
            return reach;
        }
        if (m_RayFound.empty()) {
            m_RayFound.push_back(found);
        } else if (Nearer(found, m_RayFound.front())) {
            m_RayFound.front() = found;
        }
        // Returns the best hit's distance as the new reach, so boxes farther away need no test.
        return m_RayFound.front().hit.distance;
    };
    for (DynamicAabbTree* tree : {&m_StaticTree, &m_DynamicTree}) {
        // A nearest-hit search only looks as far as the hit it already has.
        const float reach =
            nearestOnly && !m_RayFound.empty() ? m_RayFound.front().hit.distance : maxDistance;
        tree->RayCast(ray.origin, ray.direction, reach,
                      [&](std::int32_t proxy, float r) { return visit(*tree, proxy, r); });
    }
    return true;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, LayerMask mask, QueryTriggerInteraction triggers) {
    // On a miss or a refused ray `hit` keeps what the caller had in it.
    if (!CollectRayHits(origin, direction, maxDistance, mask, triggers, true) ||
        m_RayFound.empty()) {
        return false;
    }
    hit = m_RayFound.front().hit;
    return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::span<RaycastHit> results, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    CollectRayHits(origin, direction, maxDistance, mask, triggers, false);
    // Nearest hits come first, so a span that is too short loses the farthest ones.
    return Deliver(m_RayFound, results, Nearer, [](const RayFound& found) { return found.hit; });
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Both worlds are checked before either list changes, so a throw leaves no half-recorded pair.
    if (&a.GetWorld().GetPhysics() != this || &b.GetWorld().GetPhysics() != this) {
        throw ArgumentError("PhysicsWorld::IgnoreCollision: the colliders belong to another World");
    }
    if (a.IsDestroyed() || b.IsDestroyed()) return;
    const auto record = [ignore](Collider& self, Collider& other) {
        auto& ignored = self.m_Ignored;
        // Drops dead references and any earlier entry for the other collider, so repeated calls
        // leave one entry at most. With `ignore` false this removal is the whole job.
        std::erase_if(ignored, [&](const Ref<Collider>& r) { return !r || r == &other; });
        if (ignore) ignored.emplace_back(other);
    };
    record(a, b);
    record(b, a);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    // One list is enough, because IgnoreCollision records the pair on both colliders.
    return std::any_of(a.m_Ignored.begin(), a.m_Ignored.end(),
                       [&](const Ref<Collider>& r) { return r.Get() == &b; });
}

}  // namespace riposte::runtime
