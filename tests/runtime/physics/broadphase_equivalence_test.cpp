/*
 * Checks the physics world's overlap and ray queries against a plain loop over the colliders,
 * which tests their current shapes one by one. Scenes, query poses and changes come from fixed
 * seeds, so a failure can be repeated. The parameterised tests leave the scene alone and vary the
 * filters; the later ones toggle, move, turn, rescale or reparent colliders between queries and
 * compare again. Order counts as much as content: overlap hits must come back in creation order
 * and ray hits by distance, so the results are compared element by element.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/physics/overlap_tests.h"
#include "platform/runtime/physics/physics_world.h"
#include "platform/runtime/physics/ray_tests.h"
#include "runtime/physics/random_scene.h"

namespace riposte::runtime {
namespace {

using test::BuildRandomScene;
using test::QueryPose;
using test::SceneDensity;

// One scene to run the parameterised tests on. The name becomes part of the test's name, so it
// must be unique and hold only characters GoogleTest accepts there, which rules out spaces.
struct SceneCase {
    const char* name;
    std::size_t count;
    SceneDensity density;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it the struct would show up as raw bytes.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.name; }

constexpr std::size_t QUERY_COUNT = 150;

// The filters a query of the stream uses, cycling through masks and trigger modes.
LayerMask MaskOf(std::size_t query) {
    // The mask has a period of three and the trigger mode below a period of two, so all four
    // combinations turn up within six queries: query 0 is masked and ignores triggers, query 3 is
    // masked and collides with them, 1 and 2 take every layer.
    return query % 3 == 0 ? LayerMask::FromLayers({0, 2}) : LayerMask::Everything();
}
QueryTriggerInteraction TriggersOf(std::size_t query) {
    return query % 2 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::Collide;
}

// The reference version of the world's filtering: the layer must be in the mask, and a trigger
// passes only under Collide. For query 3 a trigger on layer 2 is accepted and one on layer 1 is
// not; for query 0 both are refused.
bool Accepted(const Collider& collider, std::size_t query) {
    return MaskOf(query).Contains(collider.GetLayer()) &&
           (TriggersOf(query) == QueryTriggerInteraction::Collide || !collider.IsTrigger());
}

// Holds one scene with its colliders, their shapes and the query stream. The shapes are captured
// once, so a test on this fixture must not move or resize a collider, or the brute force would
// answer for stale geometry.
class BroadphaseEquivalence : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override {
        const SceneCase& scene = GetParam();
        BuildRandomScene(world, scene.count, scene.density, 7, true, colliders);
        // Keeps shapes[i] the shape of colliders[i]; both brute-force loops rely on the shared
        // index.
        for (const Collider* collider : colliders)
            shapes.push_back(collider->GetWorldShape());
        poses = test::MakeQueryStream(QUERY_COUNT, test::SceneSide(scene.count, scene.density), 11);
        // Room for a hit on every collider, so that no query result can be cut short by the
        // buffer.
        buffer.resize(colliders.size());
    }

    // Every accepted collider whose shape passes `overlaps`, in creation order.
    template <class Test>
    std::vector<Collider*> BruteForce(std::size_t query, Test overlaps) const {
        std::vector<Collider*> hits;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            // The filter runs first and spares the shape test for colliders that cannot count.
            // Hits are appended in index order, which is the order the world's answer has to
            // match.
            if (Accepted(*colliders[i], query) && overlaps(shapes[i])) hits.push_back(colliders[i]);
        }
        return hits;
    }

    // Copies the used front of the buffer. Entries from `count` on are left over from earlier
    // queries and must not be compared; `count` may not exceed the buffer's size.
    std::vector<Collider*> Result(int count) const {
        return {buffer.begin(), buffer.begin() + count};
    }

    World world;
    std::vector<Collider*> colliders;
    std::vector<WorldShape> shapes;
    std::vector<QueryPose> poses;
    std::vector<Collider*> buffer;
};

// Each pose is asked twice, as a sphere and as a capsule of the same radius, and the brute force
// uses the same filters as the world through the query index. ASSERT stops at the first query that
// differs, so a broken tree does not flood the log with up to 300 failures.
TEST_P(BroadphaseEquivalence, OverlapQueriesFindExactlyTheBruteForceHits) {
    PhysicsWorld& physics = world.GetPhysics();
    std::size_t total = 0;
    for (std::size_t q = 0; q < poses.size(); ++q) {
        const QueryPose& pose = poses[q];
        const Sphere sphere{pose.center, pose.radius};
        const Capsule capsule{pose.Point0(), pose.Point1(), pose.radius};

        const auto sphereHits =
            BruteForce(q, [&](const WorldShape& s) { return Overlaps(sphere, s); });
        const int sphereCount =
            physics.OverlapSphere(sphere.center, sphere.radius, buffer, MaskOf(q), TriggersOf(q));
        ASSERT_EQ(Result(sphereCount), sphereHits) << "sphere query " << q;

        const auto capsuleHits =
            BruteForce(q, [&](const WorldShape& s) { return Overlaps(capsule, s); });
        const int capsuleCount = physics.OverlapCapsule(
            capsule.point0, capsule.point1, capsule.radius, buffer, MaskOf(q), TriggersOf(q));
        ASSERT_EQ(Result(capsuleCount), capsuleHits) << "capsule query " << q;
        total += sphereHits.size() + capsuleHits.size();
    }
    // Two empty lists are equal, so without this check a stream that missed the whole scene would
    // pass.
    EXPECT_GT(total, 0u);  // the stream does reach colliders
}

TEST_P(BroadphaseEquivalence, RaysFindExactlyTheBruteForceHits) {
    PhysicsWorld& physics = world.GetPhysics();
    std::vector<RaycastHit> hits(colliders.size());
    // The ray length is the side of the scene, and the same limit goes to the brute force and the
    // world, so both drop hits beyond it.
    const float reach = test::SceneSide(GetParam().count, GetParam().density);
    for (std::size_t q = 0; q < poses.size(); ++q) {
        const Ray ray{poses[q].center, poses[q].axis};
        std::vector<std::pair<float, Collider*>> expected;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            RayShapeHit hit;
            if (Accepted(*colliders[i], q) && Raycast(ray, shapes[i], reach, hit)) {
                expected.emplace_back(hit.distance, colliders[i]);
            }
        }
        // The sort must be stable: colliders hit at the same distance keep their creation order,
        // and the world is held to that order too. Hits at 3.0 on colliders 4 and 9 are expected
        // as 4, then 9.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        const int count =
            physics.RaycastAll(ray.origin, ray.direction, reach, hits, MaskOf(q), TriggersOf(q));
        // The counts must agree before the loop below may index `hits` by the expected size.
        ASSERT_EQ(static_cast<std::size_t>(count), expected.size()) << "ray " << q;
        // The collider must match exactly at each rank, the distance only within a tolerance that
        // is absolute up to distance 1 and relative beyond it: 0.0001 for a hit at 0.5, 0.005 for
        // one at 50.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(hits[i].collider, expected[i].second) << "ray " << q << " hit " << i;
            // The world normalizes the direction again, which may move its last bit; grazing
            // hits far along the ray magnify that.
            EXPECT_NEAR(hits[i].distance, expected[i].first,
                        1e-4f * std::max(1.0f, expected[i].first))
                << "ray " << q << " hit " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BroadphaseEquivalence,
                         ::testing::Values(SceneCase{"Sparse1000", 1000, SceneDensity::Sparse},
                                           SceneCase{"Dense1000", 1000, SceneDensity::Dense},
                                           SceneCase{"Sparse10000", 10000, SceneDensity::Sparse},
                                           SceneCase{"Dense10000", 10000, SceneDensity::Dense}),
                         [](const ::testing::TestParamInfo<SceneCase>& param) {
                             return std::string(param.param.name);
                         });

// Static colliders changed after the tree was built: a few changes are inserted into the
// rebuilt tree, many make it rebuild again; both stay exact.
TEST(BroadphaseEquivalenceStatic, ChangedStaticCollidersStayExact) {
    World world;
    std::vector<Collider*> colliders;
    BuildRandomScene(world, 1000, SceneDensity::Dense, 13, true, colliders);
    const float side = test::SceneSide(1000, SceneDensity::Dense);
    const auto poses = test::MakeQueryStream(40, side, 17);
    Random random(19);
    std::vector<Collider*> buffer(colliders.size());
    // The rounds build on each other: the first queries the untouched scene, the next adds 60
    // changes and the last 400 more to the same colliders, without resetting anything in between.
    for (const int changes : {0, 60, 400}) {
        for (int c = 0; c < changes; ++c) {
            // Drawn with repetition, so one collider may be toggled back or moved twice in a
            // round. The index has to stay below 1000, the number of colliders built.
            Collider& changed = *colliders[static_cast<std::size_t>(random.Range(0, 1000))];
            if (c % 2 == 0) {
                changed.SetEnabled(!changed.IsEnabled());
            } else {
                changed.GetTransform().SetPosition(test::RandomPoint(random, side));
                // The static collider is told of its new place explicitly; the tests with dynamic
                // colliders below move transforms without this call.
                changed.SyncTransform();
            }
        }
        for (const QueryPose& pose : poses) {
            std::vector<Collider*> expected;
            for (Collider* collider : colliders) {
                // Toggled-off colliders must vanish from the answer, so the reference skips them.
                // Layers and triggers need no check here because the query takes every layer and
                // collides with triggers.
                if (collider->IsEnabled() &&
                    Overlaps(Sphere{pose.center, pose.radius}, collider->GetWorldShape())) {
                    expected.push_back(collider);
                }
            }
            const int count = world.GetPhysics().OverlapSphere(pose.center, pose.radius, buffer,
                                                               LayerMask::Everything(),
                                                               QueryTriggerInteraction::Collide);
            ASSERT_EQ(std::vector<Collider*>(buffer.begin(), buffer.begin() + count), expected)
                << changes << " changes";
        }
    }
}

// Dynamic colliders moved between queries, some within their fat boxes and some far out of
// them, stay exact.
TEST(BroadphaseEquivalenceDynamic, MovedCollidersStayExact) {
    World world;
    std::vector<Collider*> colliders;
    BuildRandomScene(world, 1000, SceneDensity::Dense, 3, false, colliders);
    const float side = test::SceneSide(1000, SceneDensity::Dense);
    const auto poses = test::MakeQueryStream(60, side, 5);
    Random random(9);
    std::vector<Collider*> buffer(colliders.size());
    for (std::size_t q = 0; q < poses.size(); ++q) {
        // Fifty moves come before each query and are never undone, so the tree has to absorb 3000
        // moves over the 60 queries.
        for (int m = 0; m < 50; ++m) {
            Transform& moved =
                colliders[static_cast<std::size_t>(random.Range(0, 1000))]->GetTransform();
            // Even moves are a nudge scaled by 0.05. Odd ones are the difference to a random
            // point, so that adding the step below lands on it: from x = 2 to a target at x = 7
            // the step is 5.
            const glm::vec3 step = m % 2 == 0 ? test::RandomDirection(random) * 0.05f
                                              : test::RandomPoint(random, side) - moved.Position();
            moved.SetPosition(moved.Position() + step);
        }
        const Sphere sphere{poses[q].center, poses[q].radius};
        std::vector<Collider*> expected;
        for (Collider* collider : colliders) {
            if (Overlaps(sphere, collider->GetWorldShape())) expected.push_back(collider);
        }
        const int count = world.GetPhysics().OverlapSphere(sphere.center, sphere.radius, buffer,
                                                           LayerMask::Everything(),
                                                           QueryTriggerInteraction::Collide);
        ASSERT_EQ(std::vector<Collider*>(buffer.begin(), buffer.begin() + count), expected)
            << "query " << q;
    }
}

// Dynamic colliders whose objects shift a little (the moves a collider's shape follows
// without a rebuild until a query reaches it), jump away, turn, rescale or follow a moved
// parent, then are reached by capsules and rays: every answer is the
// one of their current shapes.
TEST(BroadphaseEquivalenceDynamic, ShiftedTurnedAndParentedCollidersStayExact) {
    World world;
    std::vector<Collider*> colliders;
    BuildRandomScene(world, 600, SceneDensity::Dense, 23, false, colliders);
    // Collider 10 hangs under 9, 20 under 19 and so on up to 590. Parents have indices ending in 9
    // and are never children themselves, so no chains or cycles arise, and moving such a parent
    // also carries a collider that was not picked.
    for (std::size_t i = 10; i < colliders.size(); i += 10) {  // a tenth carried by another
        colliders[i]->GetTransform().SetParent(&colliders[i - 1]->GetTransform());
    }
    const float side = test::SceneSide(600, SceneDensity::Dense);
    const auto poses = test::MakeQueryStream(80, side, 29);
    Random random(31);
    PhysicsWorld& physics = world.GetPhysics();
    std::vector<Collider*> buffer(colliders.size());
    std::vector<RaycastHit> rayHits(colliders.size());
    for (std::size_t q = 0; q < poses.size(); ++q) {
        for (int m = 0; m < 40; ++m) {
            Transform& moved =
                colliders[static_cast<std::size_t>(random.Range(0, 600))]->GetTransform();
            // Forty moves split into 16 small shifts, 8 jumps, 8 turns and 8 rescalings before
            // each query.
            switch (m % 5) {
                case 0:
                case 1:
                    moved.SetPosition(moved.Position() + test::RandomDirection(random) * 0.02f);
                    break;
                case 2:  // far out of its box in the tree
                    moved.SetPosition(test::RandomPoint(random, side));
                    break;
                case 3:
                    moved.SetRotation(test::RandomRotation(random));
                    break;
                default:
                    // One positive factor for all three axes, so the proportions stay and no axis
                    // flips or collapses; repeated picks multiply up.
                    moved.SetLocalScale(moved.LocalScale() * random.Range(0.9f, 1.1f));
                    break;
            }
        }
        const QueryPose& pose = poses[q];
        const Capsule capsule{pose.Point0(), pose.Point1(), pose.radius};
        std::vector<Collider*> expected;
        std::vector<std::pair<float, Collider*>> expectedRays;
        const Ray ray{pose.center, pose.axis};
        for (Collider* collider : colliders) {
            const WorldShape shape = collider->GetWorldShape();
            if (Overlaps(capsule, shape)) expected.push_back(collider);
            RayShapeHit hit;
            if (Raycast(ray, shape, side, hit)) expectedRays.emplace_back(hit.distance, collider);
        }
        std::stable_sort(expectedRays.begin(), expectedRays.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const int count =
            physics.OverlapCapsule(capsule.point0, capsule.point1, capsule.radius, buffer,
                                   LayerMask::Everything(), QueryTriggerInteraction::Collide);
        ASSERT_EQ(std::vector<Collider*>(buffer.begin(), buffer.begin() + count), expected)
            << "query " << q;
        const int rayCount =
            physics.RaycastAll(ray.origin, ray.direction, side, rayHits, LayerMask::Everything(),
                               QueryTriggerInteraction::Collide);
        // Only the count, the colliders and their order are compared for rays here; the distances
        // are left to the parameterised ray test.
        ASSERT_EQ(static_cast<std::size_t>(rayCount), expectedRays.size()) << "ray " << q;
        for (std::size_t i = 0; i < expectedRays.size(); ++i)
            EXPECT_EQ(rayHits[i].collider, expectedRays[i].second) << "ray " << q << " hit " << i;
    }
}

}  // namespace
}  // namespace riposte::runtime
