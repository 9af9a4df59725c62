// Sphere and capsule overlap queries against seeded scenes of colliders (spheres, capsules and
// rotated boxes; sparse and dense; 1,000 and 10,000 colliders; all static, or dynamic with
// MOVES_PER_QUERY of them moved before every query), one fixed stream of query poses, through
// Riposte's PhysicsWorld, a brute-force test of every collider, and, when the build found it,
// Bullet's btDbvtBroadphase + btCollisionWorld::contactTest and its broadphase-only aabbTest
// on the same scenes, moves and stream. Before timing, every query of the stream is checked
// against brute force (the same earliest-created 25 colliders); a mismatch fails the benchmark.
// Every benchmark reports allocations per query (counted by the replaced global operator new
// and, for Bullet, its aligned-allocator hooks) and the colliders found per query (at most 25,
// the strikers' buffer; aabbTest counts every box it meets).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "allocation_counter.h"
#include "platform/runtime/physics/collider.h"
#include "platform/runtime/physics/overlap_tests.h"
#include "platform/runtime/physics/physics_world.h"
#include "platform/runtime/world/world.h"
#include "runtime/physics/random_scene.h"

#ifdef RIPOSTE_HAVE_BULLET
#include <btBulletCollisionCommon.h>
#endif

namespace riposte::runtime {
namespace {

constexpr std::size_t QUERY_SLOTS = 25;
constexpr std::size_t STREAM_LENGTH = 1024;
constexpr std::uint64_t SCENE_SEED = 7;
constexpr std::uint64_t STREAM_SEED = 11;
constexpr std::size_t MOVES_PER_QUERY = 8;
constexpr float MOVE_STEP = 0.05f;

using SceneKey = std::tuple<std::size_t, test::SceneDensity, bool>;

// The scene of one (count, density, moving) triple, built on first use and kept for every
// benchmark, with each collider's start position and current shape (for brute force).
struct Scene {
    World world;
    std::vector<Collider*> colliders;
    std::vector<glm::vec3> starts;
    std::vector<WorldShape> shapes;
    std::vector<test::QueryPose> poses;
    bool moving = false;

    // The moves made before query `i` of a lap: colliders i·MOVES_PER_QUERY onwards, each
    // stepped along x and back on alternate laps of the scene.
    template <class Place>
    void ForEachMove(std::uint64_t query, Place place) const {
        if (!moving) return;
        for (std::size_t j = 0; j < MOVES_PER_QUERY; ++j) {
            const std::uint64_t move = query * MOVES_PER_QUERY + j;
            const std::size_t index = static_cast<std::size_t>(move % colliders.size());
            const float offset = (move / colliders.size()) % 2 == 0 ? MOVE_STEP : 0.0f;
            place(index, starts[index] + glm::vec3(offset, 0.0f, 0.0f));
        }
    }
    // Puts every collider back at its start.
    void Reset() {
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            colliders[i]->GetTransform().SetPosition(starts[i]);
            shapes[i] = colliders[i]->GetWorldShape();
        }
    }
    // Makes the moves before query `query`; brute force also needs the shapes brought up to
    // date, which a physics world does itself.
    void Move(std::uint64_t query, bool updateShapes) {
        ForEachMove(query, [&](std::size_t index, const glm::vec3& position) {
            colliders[index]->GetTransform().SetPosition(position);
            if (updateShapes) shapes[index] = colliders[index]->GetWorldShape();
        });
    }
};

Scene& GetScene(const SceneKey& key) {
    static std::map<SceneKey, std::unique_ptr<Scene>> scenes;
    auto& scene = scenes[key];
    if (!scene) {
        const auto [count, density, moving] = key;
        scene = std::make_unique<Scene>();
        scene->moving = moving;
        test::BuildRandomScene(scene->world, count, density, SCENE_SEED, !moving, scene->colliders);
        for (const Collider* collider : scene->colliders) {
            scene->starts.push_back(collider->GetTransform().Position());
            scene->shapes.push_back(collider->GetWorldShape());
        }
        scene->poses =
            test::MakeQueryStream(STREAM_LENGTH, test::SceneSide(count, density), STREAM_SEED);
    }
    return *scene;
}

SceneKey KeyOf(const benchmark::State& state) {
    return {static_cast<std::size_t>(state.range(0)),
            state.range(1) == 0 ? test::SceneDensity::Sparse : test::SceneDensity::Dense,
            state.range(2) != 0};
}

// Brute force: every collider's current shape tested, the earliest-created QUERY_SLOTS of
// those overlapping written to `out`.
template <class Shape>
int BruteForce(const Scene& scene, const Shape& query, std::array<Collider*, QUERY_SLOTS>& out) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < scene.colliders.size() && found < out.size(); ++i) {
        if (Overlaps(query, scene.shapes[i])) out[found++] = scene.colliders[i];
    }
    return static_cast<int>(found);
}

Sphere SphereOf(const test::QueryPose& pose) { return {pose.center, pose.radius}; }
Capsule CapsuleOf(const test::QueryPose& pose) {
    return {pose.Point0(), pose.Point1(), pose.radius};
}

// Checks Riposte's answer to every query of the stream against brute force; false (and the
// benchmark skipped with the first mismatch) when one differs.
bool MatchesBruteForce(benchmark::State& state, Scene& scene) {
    PhysicsWorld& physics = scene.world.GetPhysics();
    std::array<Collider*, QUERY_SLOTS> expected{};
    std::array<Collider*, QUERY_SLOTS> found{};
    for (std::size_t i = 0; i < scene.poses.size(); ++i) {
        const test::QueryPose& pose = scene.poses[i];
        const auto check = [&](int count, int expectedCount) {
            if (count == expectedCount &&
                std::equal(found.begin(), found.begin() + count, expected.begin()))
                return true;
            state.SkipWithError("a query's hit set differs from brute force");
            return false;
        };
        if (!check(physics.OverlapSphere(pose.center, pose.radius, found, LayerMask::Everything(),
                                         QueryTriggerInteraction::Collide),
                   BruteForce(scene, SphereOf(pose), expected)) ||
            !check(
                physics.OverlapCapsule(pose.Point0(), pose.Point1(), pose.radius, found,
                                       LayerMask::Everything(), QueryTriggerInteraction::Collide),
                BruteForce(scene, CapsuleOf(pose), expected))) {
            return false;
        }
    }
    return true;
}

// Runs `move(n)` then `query(i)` for pose i of the stream, one pose per iteration (n counts
// the queries), and reports the counters.
template <class Move, class Query>
void RunStream(benchmark::State& state, std::size_t streamLength, Move move, Query query) {
    for (std::size_t i = 0; i < streamLength; ++i)
        query(i);  // one pass grows the reused buffers
    std::int64_t hits = 0;
    std::size_t next = 0;
    std::uint64_t moves = 0;
    const std::int64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        move(moves++);
        hits += query(next);
        next = (next + 1) % streamLength;
    }
    const double allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    state.counters["allocs/op"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["hits/op"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

// Riposte's queries through `query(physics, pose, buffer)`, once checked against brute force.
template <class Query>
void RunRiposte(benchmark::State& state, Query query) {
    Scene& scene = GetScene(KeyOf(state));
    scene.Reset();
    if (!MatchesBruteForce(state, scene)) return;
    std::array<Collider*, QUERY_SLOTS> buffer{};
    PhysicsWorld& physics = scene.world.GetPhysics();
    RunStream(
        state, scene.poses.size(), [&](std::uint64_t n) { scene.Move(n, false); },
        [&](std::size_t i) { return query(physics, scene.poses[i], buffer); });
}

void RiposteOverlapSphere(benchmark::State& state) {
    RunRiposte(state, [](PhysicsWorld& physics, const test::QueryPose& pose, auto& buffer) {
        return physics.OverlapSphere(pose.center, pose.radius, buffer, LayerMask::Everything(),
                                     QueryTriggerInteraction::Collide);
    });
}

void RiposteOverlapCapsule(benchmark::State& state) {
    RunRiposte(state, [](PhysicsWorld& physics, const test::QueryPose& pose, auto& buffer) {
        return physics.OverlapCapsule(pose.Point0(), pose.Point1(), pose.radius, buffer,
                                      LayerMask::Everything(), QueryTriggerInteraction::Collide);
    });
}

// Brute force over the same scenes and moves, as the floor any index must beat.
template <class ShapeOf>
void RunBruteForce(benchmark::State& state, ShapeOf shapeOf) {
    Scene& scene = GetScene(KeyOf(state));
    scene.Reset();
    std::array<Collider*, QUERY_SLOTS> buffer{};
    RunStream(
        state, scene.poses.size(), [&](std::uint64_t n) { scene.Move(n, true); },
        [&](std::size_t i) { return BruteForce(scene, shapeOf(scene.poses[i]), buffer); });
}

void BruteForceSphere(benchmark::State& state) { RunBruteForce(state, SphereOf); }
void BruteForceCapsule(benchmark::State& state) { RunBruteForce(state, CapsuleOf); }

void SceneArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"colliders", "dense", "moving"});
    for (const std::int64_t count : {1000, 10000}) {
        for (const std::int64_t dense : {0, 1})
            for (const std::int64_t moving : {0, 1})
                benchmark->Args({count, dense, moving});
    }
}

BENCHMARK(RiposteOverlapSphere)->Apply(SceneArguments);
BENCHMARK(RiposteOverlapCapsule)->Apply(SceneArguments);
BENCHMARK(BruteForceSphere)->Apply(SceneArguments);
BENCHMARK(BruteForceCapsule)->Apply(SceneArguments);

#ifdef RIPOSTE_HAVE_BULLET

void* CountedBulletAllocate(std::size_t size) { return bench::CountedAllocate(size); }
void BulletFree(void* memory) { std::free(memory); }

btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// The same scene in a Bullet collision world, and one query object per pose of the stream.
struct BulletScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btCollisionObject>> sphereQueries;
    std::vector<std::unique_ptr<btCollisionObject>> capsuleQueries;

    btCollisionObject& MakeObject(std::unique_ptr<btCollisionShape> shape, const btTransform& pose,
                                  std::vector<std::unique_ptr<btCollisionObject>>& into) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(pose);
        shapes.push_back(std::move(shape));
        into.push_back(std::move(object));
        return *into.back();
    }

    // A capsule around segment a–b: Bullet's capsules lie along their local Y.
    btCollisionObject& MakeCapsule(const glm::vec3& a, const glm::vec3& b, float radius,
                                   std::vector<std::unique_ptr<btCollisionObject>>& into) {
        const btVector3 axis = ToBullet(a - b);
        const btScalar length = axis.length();
        if (length <= 0.0f) {
            return MakeObject(std::make_unique<btSphereShape>(radius),
                              btTransform(btQuaternion::getIdentity(), ToBullet((a + b) * 0.5f)),
                              into);
        }
        const btQuaternion rotation = shortestArcQuat(btVector3(0, 1, 0), axis / length);
        return MakeObject(std::make_unique<btCapsuleShape>(radius, length),
                          btTransform(rotation, ToBullet((a + b) * 0.5f)), into);
    }

    void Add(const WorldShape& shape, bool moving) {
        btCollisionObject* object = nullptr;
        if (const auto* sphere = std::get_if<Sphere>(&shape)) {
            object = &MakeObject(std::make_unique<btSphereShape>(sphere->radius),
                                 btTransform(btQuaternion::getIdentity(), ToBullet(sphere->center)),
                                 objects);
        } else if (const auto* capsule = std::get_if<Capsule>(&shape)) {
            object = &MakeCapsule(capsule->point0, capsule->point1, capsule->radius, objects);
        } else {
            const Box& box = std::get<Box>(shape);
            const glm::mat3& m = box.axes;
            const btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2],
                                    m[1][2], m[2][2]);
            object = &MakeObject(std::make_unique<btBoxShape>(ToBullet(box.halfExtents)),
                                 btTransform(basis, ToBullet(box.center)), objects);
        }
        if (!moving) {
            object->setCollisionFlags(object->getCollisionFlags() |
                                      btCollisionObject::CF_STATIC_OBJECT);
        }
        world.addCollisionObject(object);
    }

    // The same moves as the Riposte scene's: the object's origin shifts with its collider.
    void Move(const Scene& source, std::uint64_t query) {
        source.ForEachMove(query, [&](std::size_t index, const glm::vec3& position) {
            btCollisionObject& object = *objects[index];
            btTransform pose = object.getWorldTransform();
            pose.setOrigin(origins[index] + ToBullet(position - source.starts[index]));
            object.setWorldTransform(pose);
            world.updateSingleAabb(&object);
        });
    }

    // Puts every object back at its start.
    void Reset() {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            btTransform pose = objects[i]->getWorldTransform();
            pose.setOrigin(origins[i]);
            objects[i]->setWorldTransform(pose);
            world.updateSingleAabb(objects[i].get());
        }
    }

    std::vector<btVector3> origins;
};

BulletScene& GetBulletScene(const SceneKey& key) {
    static std::map<SceneKey, std::unique_ptr<BulletScene>> scenes;
    auto& scene = scenes[key];
    if (!scene) {
        Scene& source = GetScene(key);
        source.Reset();
        scene = std::make_unique<BulletScene>();
        for (const WorldShape& shape : source.shapes)
            scene->Add(shape, source.moving);
        for (const auto& object : scene->objects)
            scene->origins.push_back(object->getWorldTransform().getOrigin());
        scene->broadphase.optimize();
        for (const test::QueryPose& pose : source.poses) {
            scene->MakeObject(std::make_unique<btSphereShape>(pose.radius),
                              btTransform(btQuaternion::getIdentity(), ToBullet(pose.center)),
                              scene->sphereQueries);
            scene->MakeCapsule(pose.Point0(), pose.Point1(), pose.radius, scene->capsuleQueries);
        }
    }
    return *scene;
}

// Keeps the first 25 distinct objects in contact, and skips the narrow phase once it has them.
struct FirstContacts : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query = nullptr;
    std::array<const btCollisionObject*, QUERY_SLOTS> found{};
    std::size_t count = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return count < found.size() && ContactResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        const btCollisionObject* other =
            a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
        if (point.getDistance() > 0.0f || count == found.size()) return 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            if (found[i] == other) return 0.0f;
        }
        found[count++] = other;
        return 0.0f;
    }
};

// Counts the broadphase boxes a query box meets.
struct CountBoxes : btBroadphaseAabbCallback {
    int count = 0;
    bool process(const btBroadphaseProxy* /*proxy*/) override {
        ++count;
        return true;
    }
};

// Bullet's queries through `query(scene, object)`, after the same moves as Riposte's.
template <class Query>
void RunBullet(benchmark::State& state,
               std::vector<std::unique_ptr<btCollisionObject>> BulletScene::*queries, Query query) {
    const SceneKey key = KeyOf(state);
    const Scene& source = GetScene(key);
    BulletScene& scene = GetBulletScene(key);
    scene.Reset();
    const auto& objects = scene.*queries;
    RunStream(
        state, objects.size(), [&](std::uint64_t n) { scene.Move(source, n); },
        [&](std::size_t i) { return query(scene, *objects[i]); });
}

int ContactTest(BulletScene& scene, btCollisionObject& object) {
    FirstContacts contacts;
    contacts.query = &object;
    scene.world.contactTest(&object, contacts);
    return static_cast<int>(contacts.count);
}

int AabbTest(BulletScene& scene, btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    CountBoxes boxes;
    scene.broadphase.aabbTest(min, max, boxes);
    return boxes.count;
}

void BulletContactTestSphere(benchmark::State& state) {
    RunBullet(state, &BulletScene::sphereQueries, ContactTest);
}
void BulletContactTestCapsule(benchmark::State& state) {
    RunBullet(state, &BulletScene::capsuleQueries, ContactTest);
}
void BulletAabbTestSphere(benchmark::State& state) {
    RunBullet(state, &BulletScene::sphereQueries, AabbTest);
}
void BulletAabbTestCapsule(benchmark::State& state) {
    RunBullet(state, &BulletScene::capsuleQueries, AabbTest);
}

BENCHMARK(BulletContactTestSphere)->Apply(SceneArguments);
BENCHMARK(BulletContactTestCapsule)->Apply(SceneArguments);
BENCHMARK(BulletAabbTestSphere)->Apply(SceneArguments);
BENCHMARK(BulletAabbTestCapsule)->Apply(SceneArguments);

// Bullet's allocations go through the counter too; set before any Bullet object exists.
const bool BULLET_COUNTED = (btAlignedAllocSetCustom(CountedBulletAllocate, BulletFree), true);

#endif

}  // namespace
}  // namespace riposte::runtime
