/*
 * Checks PhysicsWorld queries through colliders on scene objects: filtering by layer and trigger,
 * lifetime, result order, moved transforms, ray casts and ignored pairs. The fixture builds
 * spheres in one World and turns the filled part of a shared buffer into a vector, so comparing it
 * with an expected list checks order as well as content. Most tests change an object and query
 * again without stepping the world, because a query has to see the current state by itself. Static
 * colliders are the exception: they keep their old pose until synced.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/box_collider.h"
#include "platform/runtime/physics/capsule_collider.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"
#include "runtime/math/math_expect.h"

namespace riposte::runtime {
namespace {

// Caps what one overlap query can report here; the full-buffer test creates 40 colliders to exceed
// it.
constexpr std::size_t SLOTS = 25;
constexpr float FAR = PhysicsWorld::INFINITE_DISTANCE;

class PhysicsWorldTest : public ::testing::Test {
protected:
    // The world owns the object and its collider; the returned reference is good until one of them
    // is destroyed.
    SphereCollider& AddSphere(const glm::vec3& position, float radius = 0.5f, int layer = 0) {
        SceneObject& object = world.CreateObject("sphere");
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }

    // The colliders an overlap sphere finds, in result order.
    std::vector<Collider*> Overlap(
        const glm::vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        const int count = physics.OverlapSphere(center, radius, buffer, mask, triggers);
        // Only the first count slots belong to this query. Later ones may still hold pointers from
        // an earlier call.
        return {buffer.begin(), buffer.begin() + count};
    }

    // Must be declared before physics, which is a reference obtained from it during construction.
    World world;
    PhysicsWorld& physics = world.GetPhysics();
    std::array<Collider*, SLOTS> buffer{};
};

using Found = std::vector<Collider*>;

TEST_F(PhysicsWorldTest, LayerMasksSelectTheObjectsLayers) {
    SphereCollider& ground = AddSphere({0, 0, 0}, 1, 0);
    SphereCollider& enemy = AddSphere({0.5f, 0, 0}, 1, 8);
    // Results come in creation order, so ground precedes enemy although the masks and the tree
    // know nothing of that order.
    EXPECT_EQ(Overlap({0, 0, 0}, 1), (Found{&ground, &enemy}));
    EXPECT_EQ(Overlap({0, 0, 0}, 1, LayerMask::FromLayers({8})), (Found{&enemy}));
    EXPECT_EQ(Overlap({0, 0, 0}, 1, LayerMask::FromLayers({8, 3})), (Found{&enemy}));
    EXPECT_EQ(Overlap({0, 0, 0}, 1, LayerMask::FromValue(-1)), (Found{&ground, &enemy}));
    EXPECT_TRUE(Overlap({0, 0, 0}, 1, LayerMask()).empty());

    enemy.GetSceneObject().SetLayer(3);  // read at query time
    EXPECT_EQ(Overlap({0, 0, 0}, 1, LayerMask::FromLayers({8})), Found{});
    // The complement selects every layer but 0, which includes layer 3, where enemy now is.
    EXPECT_EQ(Overlap({0, 0, 0}, 1, ~LayerMask::FromLayers({0})), (Found{&enemy}));
}

TEST(LayerMask, ValuesAndLayers) {
    // Layer n is bit n: layer 0 gives 1 and layer 31 gives 0x80000000.
    EXPECT_EQ(LayerMask::FromLayers({0, 31}).Bits(), 0x80000001u);
    EXPECT_EQ(LayerMask::Everything().Value(), -1);
    EXPECT_TRUE(LayerMask::FromValue(4).Contains(2));
    // Asking about a layer outside 0 to 31 simply answers false, while building a mask from one
    // throws.
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
    EXPECT_THROW(LayerMask::FromLayers({32}), ArgumentError);
    EXPECT_THROW(LayerMask::FromLayers({-1}), ArgumentError);
}

// The world-wide flag decides only under UseGlobal; Ignore and Collide override it.
struct TriggerCase {
    bool queriesHitTriggers;
    QueryTriggerInteraction interaction;
    bool reported;
};

void PrintTo(const TriggerCase& c, std::ostream* out) {
    *out << "global " << c.queriesHitTriggers << ", interaction "
         << static_cast<int>(c.interaction);
}

// PhysicsWorldTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TriggerQueries : public PhysicsWorldTest,
                       public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerQueries, ReportTriggersAsAsked) {
    SphereCollider& solid = AddSphere({0, 0, 0});
    SphereCollider& trigger = AddSphere({0, 0, 0});
    trigger.SetIsTrigger(true);
    physics.SetQueriesHitTriggers(GetParam().queriesHitTriggers);
    const Found expected = GetParam().reported ? Found{&solid, &trigger} : Found{&solid};
    EXPECT_EQ(Overlap({0, 0, 0}, 1, LayerMask::Everything(), GetParam().interaction), expected);

    const int count = physics.OverlapCapsule({0, -1, 0}, {0, 1, 0}, 0.1f, buffer,
                                             LayerMask::Everything(), GetParam().interaction);
    EXPECT_EQ(Found(buffer.begin(), buffer.begin() + count), expected);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, -5}, {0, 0, 1}, FAR, hit, LayerMask::Everything(),
                                GetParam().interaction));
    EXPECT_EQ(hit.collider, &solid);  // equal distances: the lower instance id
}

// The first two rows let the flag decide, and the last two set the interaction against the flag,
// so a query that ignored either input would fail.
INSTANTIATE_TEST_SUITE_P(
    Interactions, TriggerQueries,
    ::testing::Values(TriggerCase{true, QueryTriggerInteraction::UseGlobal, true},
                      TriggerCase{false, QueryTriggerInteraction::UseGlobal, false},
                      TriggerCase{true, QueryTriggerInteraction::Ignore, false},
                      TriggerCase{false, QueryTriggerInteraction::Collide, true}));

TEST_F(PhysicsWorldTest, StrayTriggerInteractionIsRejected) {
    AddSphere({0, 0, 0});
    // The cast gets past the type system, so the value has to be rejected at run time, by overlaps
    // and ray casts alike.
    const auto stray = static_cast<QueryTriggerInteraction>(7);
    EXPECT_THROW(physics.OverlapSphere({0, 0, 0}, 1, buffer, LayerMask::Everything(), stray),
                 ArgumentOutOfRangeError);
    RaycastHit hit;
    EXPECT_THROW(physics.Raycast({0, 0, -5}, {0, 0, 1}, FAR, hit, LayerMask::Everything(), stray),
                 ArgumentOutOfRangeError);
}

TEST_F(PhysicsWorldTest, DisabledInactiveAndDestroyedCollidersAreNeverReported) {
    SphereCollider& toggled = AddSphere({0, 0, 0});
    toggled.SetEnabled(false);
    EXPECT_TRUE(Overlap({0, 0, 0}, 1).empty());
    toggled.SetEnabled(true);
    EXPECT_EQ(Overlap({0, 0, 0}, 1), (Found{&toggled}));

    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.GetTransform());
    auto& nested = child.AddComponent<BoxCollider>();
    // Deactivating the parent must take the child's collider out of queries, though the child's
    // own active flag is untouched.
    parent.SetActive(false);
    EXPECT_EQ(Overlap({0, 0, 0}, 1), (Found{&toggled}));
    parent.SetActive(true);
    EXPECT_EQ(Overlap({0, 0, 0}, 1), (Found{&toggled, &nested}));

    SceneObject& dormant = world.CreateObject("dormant");
    dormant.SetActive(false);
    dormant.AddComponent<SphereCollider>();  // never enabled, never in the world
    EXPECT_EQ(Overlap({0, 0, 0}, 1), (Found{&toggled, &nested}));

    world.Destroy(parent);  // gone at once, before the end of the frame
    EXPECT_EQ(Overlap({0, 0, 0}, 1), (Found{&toggled}));
    world.Destroy(toggled);
    EXPECT_TRUE(Overlap({0, 0, 0}, 1).empty());
    world.Step(0.02f);
    EXPECT_TRUE(Overlap({0, 0, 0}, 1).empty());
}

// A component that queries while its object is being deactivated, before the collider after
// it in the object has had its own OnDisable.
class QueryOnDisable : public Component {
public:
    // Tells a callback that never ran (-1) from a query that found nothing (0).
    int found = -1;

protected:
    void OnDisable() override {
        std::array<Collider*, SLOTS> hits{};
        found = GetWorld().GetPhysics().OverlapSphere({0, 0, 0}, 1, hits);
    }
};

TEST_F(PhysicsWorldTest, CollidersBeingDeactivatedAreNotReported) {
    SceneObject& object = world.CreateObject("deactivated");
    // Has to be added before the sphere. The other way round, the sphere would already be disabled
    // when the probe queries, and the test would prove nothing.
    auto& probe = object.AddComponent<QueryOnDisable>();
    object.AddComponent<SphereCollider>();
    object.SetActive(false);
    EXPECT_EQ(probe.found, 0);
}

TEST_F(PhysicsWorldTest, AFullBufferHoldsTheEarliestCreatedOverlaps) {
    std::vector<Collider*> created;
    // The centres run from 0 to 0.39, so a query of radius 1 at the origin overlaps all 40 and has
    // to choose.
    for (int i = 0; i < 40; ++i)
        created.push_back(&AddSphere({0.01f * static_cast<float>(i), 0, 0}));
    // Moves reshape the tree; they must not change which colliders fill the buffer.
    for (int i = 0; i < 40; i += 3) {
        created[static_cast<std::size_t>(i)]->GetTransform().SetPosition({50, 0, 0});
        // Querying between the two moves makes the world take up the far position; otherwise the
        // sphere might be back before anything looked.
        EXPECT_EQ(Overlap({50, 0, 0}, 0.1f).size(), 1u);
        created[static_cast<std::size_t>(i)]->GetTransform().SetPosition({0, 0, 0});
    }
    const Found found = Overlap({0, 0, 0}, 1);
    // The expected content is created[0] to created[24], whatever shape the tree has by now.
    EXPECT_EQ(found, Found(created.begin(), created.begin() + SLOTS));

    std::array<Collider*, 3> small{};
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1, small), 3);
    EXPECT_EQ(small[2], created[2]);
    // An empty buffer and a negative radius both yield 0 and do not throw.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1, std::span<Collider*>()), 0);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, -1, buffer), 0);
}

TEST_F(PhysicsWorldTest, TheNextQuerySeesAMovedTransform) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.GetTransform());
    auto& box = child.AddComponent<BoxCollider>();
    box.SetSize({4, 0.2f, 0.2f});

    parent.GetTransform().SetPosition({0.05f, 0, 0});  // within the fat box: the tree keeps it
    // The bar now spans -1.95 to 2.05 along X. A stale pose, -2 to 2, would get both of these
    // queries wrong.
    EXPECT_TRUE(Overlap({-2.0f, 0, 0}, 0.01f).empty());
    EXPECT_EQ(Overlap({2.04f, 0, 0}, 0.01f), (Found{&box}));

    parent.GetTransform().SetPosition({30, 0, 0});  // far out of it
    EXPECT_TRUE(Overlap({0, 0, 0}, 1).empty());
    // Half the length is 2, so the bar reaches from 28 to 32.
    EXPECT_EQ(Overlap({31.9f, 0, 0}, 0.01f), (Found{&box}));

    parent.GetTransform().SetRotation(AngleAxis(90.0f, VECTOR_UP));  // the bar now lies along Z
    EXPECT_TRUE(Overlap({31.9f, 0, 0}, 0.01f).empty());
    EXPECT_EQ(Overlap({30, 0, 1.9f}, 0.01f), (Found{&box}));

    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    // Scaling by 2 doubles the half length to 4, which brings z = 3.9 inside.
    EXPECT_EQ(Overlap({30, 0, 3.9f}, 0.01f), (Found{&box}));

    box.SetSize({1, 0.2f, 0.2f});  // a property change is seen too
    // Size 1 at scale 2 leaves a half length of 1, well short of 3.9.
    EXPECT_TRUE(Overlap({30, 0, 3.9f}, 0.01f).empty());
}

TEST_F(PhysicsWorldTest, StaticCollidersReadTheirPoseOnlyWhenTold) {
    SphereCollider& rock = AddSphere({0, 0, 0});
    rock.SetStatic(true);
    rock.GetTransform().SetPosition({10, 0, 0});
    // The move alone must not be noticed: the rock is still found at its old place until
    // SyncTransform.
    EXPECT_EQ(Overlap({0, 0, 0}, 0.1f), (Found{&rock}));
    rock.SyncTransform();
    EXPECT_TRUE(Overlap({0, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Overlap({10, 0, 0}, 0.1f), (Found{&rock}));

    rock.SetStatic(false);  // dynamic again: followed without being told
    rock.GetTransform().SetPosition({20, 0, 0});
    EXPECT_EQ(Overlap({20, 0, 0}, 0.1f), (Found{&rock}));
}

TEST_F(PhysicsWorldTest, OverlapCapsuleFindsWhatTouchesItsSegment) {
    // Exactly 1.0 from the segment, the sum of the two radii of 0.5, so this is a touch and
    // counts.
    SphereCollider& near = AddSphere({1.0f, 3, 0}, 0.5f);
    AddSphere({1.01f, 7, 0}, 0.5f);  // past the capsule's end cap
    auto& capsule = world.CreateObject("pillar").AddComponent<CapsuleCollider>();
    const int count = physics.OverlapCapsule({0, 0, 0}, {0, 5, 0}, 0.5f, buffer);
    EXPECT_EQ(Found(buffer.begin(), buffer.begin() + count), (Found{&near, &capsule}));
}

TEST_F(PhysicsWorldTest, RaycastReportsTheNearestHitWithinReach) {
    SphereCollider& first = AddSphere({0, 0, 5}, 1);
    SphereCollider& second = AddSphere({0, 0, 10}, 1);
    auto& wall = world.CreateObject("wall").AddComponent<BoxCollider>();
    wall.GetTransform().SetPosition({0, 0, 20});

    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 2}, FAR, hit));  // direction length ignored
    EXPECT_EQ(hit.collider, &first);
    // Measured in world units and not in multiples of the direction: the sphere's near side is at
    // 5 - 1 = 4, although the direction has length 2.
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    test::ExpectVecNear(hit.point, {0, 0, 4});
    test::ExpectVecNear(hit.normal, {0, 0, -1});

    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 3.99f, hit));
    // The reach is inclusive: 4.0 meets the surface at distance 4, and 3.99 does not.
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, hit));
    // A zero direction gives no ray, so the answer is false even with unlimited reach.
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, FAR, hit));
    ASSERT_TRUE(physics.Raycast({0, 0, 5}, {0, 0, 1}, FAR, hit));  // starts inside the first
    EXPECT_EQ(hit.collider, &second);
    // All three colliders are in layer 0, so a mask of every other layer leaves nothing to hit.
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, FAR, hit, ~LayerMask::FromLayers({0})) ==
                false);

    std::array<RaycastHit, 2> hits{};
    ASSERT_EQ(physics.RaycastAll({0, 0, 30}, {0, 0, -1}, FAR, hits), 2);
    EXPECT_EQ(hits[0].collider, &wall);  // nearest first, the farthest left out
    EXPECT_EQ(hits[1].collider, &second);
    // From z = 30 the second sphere's near side is at z = 11, hence 19. The first sphere, at 24,
    // finds no free slot.
    EXPECT_FLOAT_EQ(hits[1].distance, 19.0f);
    EXPECT_EQ(physics.RaycastAll({0, 0, 30}, {0, 0, -1}, 15.0f, hits), 1);
}

TEST_F(PhysicsWorldTest, IgnoredPairsAreRecordedBothWaysAndForgottenWithTheirColliders) {
    SphereCollider& a = AddSphere({0, 0, 0});
    SphereCollider& b = AddSphere({0, 0, 0});
    SphereCollider& c = AddSphere({0, 0, 0});
    physics.IgnoreCollision(a, b);
    // Ignoring the same pair twice must not count up: the single call with false further down
    // clears it, and does so with the arguments swapped.
    physics.IgnoreCollision(a, b);
    EXPECT_TRUE(physics.GetIgnoreCollision(a, b));
    EXPECT_TRUE(physics.GetIgnoreCollision(b, a));
    EXPECT_FALSE(physics.GetIgnoreCollision(a, c));
    EXPECT_EQ(Overlap({0, 0, 0}, 1).size(), 3u);  // queries do not read the pairs

    b.SetEnabled(false);
    // Disabling a collider keeps its pairs, whereas destroying one drops them.
    EXPECT_TRUE(physics.GetIgnoreCollision(a, b));
    physics.IgnoreCollision(b, a, false);
    EXPECT_FALSE(physics.GetIgnoreCollision(a, b));

    physics.IgnoreCollision(a, c);
    world.Destroy(c);
    EXPECT_FALSE(physics.GetIgnoreCollision(a, c));

    World other;
    auto& stranger = other.CreateObject("stranger").AddComponent<SphereCollider>();
    // Both colliders of a pair must belong to the world that records it.
    EXPECT_THROW(physics.IgnoreCollision(a, stranger), ArgumentError);
}

}  // namespace
}  // namespace riposte::runtime
