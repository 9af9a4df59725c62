// Sphere and capsule overlap queries against seeded scenes of static colliders (spheres,
// capsules and rotated boxes; sparse and dense; 1,000 and 10,000 colliders), one fixed stream
// of query poses, through Riposte's PhysicsWorld and, when the build found it, through
// Bullet's btDbvtBroadphase + btCollisionWorld::contactTest on the same scenes and stream.
// Every benchmark reports allocations per query (counted by the replaced global operator new
// and, for Bullet, its aligned-allocator hooks) and the colliders found per query (at most 25,
// the strikers' buffer).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "allocation_counter.h"
#include "platform/runtime/physics/collider.h"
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

// The scene of one (count, density) pair, built on first use and kept for every benchmark.
struct Scene {
    World world;
    std::vector<Collider*> colliders;
    std::vector<test::QueryPose> poses;
};

Scene& GetScene(std::size_t count, test::SceneDensity density) {
    static std::map<std::pair<std::size_t, test::SceneDensity>, std::unique_ptr<Scene>> scenes;
    auto& scene = scenes[{count, density}];
    if (!scene) {
        scene = std::make_unique<Scene>();
        test::BuildRandomScene(scene->world, count, density, SCENE_SEED, true, scene->colliders);
        scene->poses =
            test::MakeQueryStream(STREAM_LENGTH, test::SceneSide(count, density), STREAM_SEED);
    }
    return *scene;
}

test::SceneDensity DensityOf(const benchmark::State& state) {
    return state.range(1) == 0 ? test::SceneDensity::Sparse : test::SceneDensity::Dense;
}

// Runs `query(i)` for pose i of the stream, one pose per iteration, and reports the counters.
template <class Query>
void RunStream(benchmark::State& state, std::size_t streamLength, Query query) {
    for (std::size_t i = 0; i < streamLength; ++i)
        query(i);  // one pass grows the reused buffers
    std::int64_t hits = 0;
    std::size_t next = 0;
    const std::int64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        hits += query(next);
        next = (next + 1) % streamLength;
    }
    const double allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    state.counters["allocs/op"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["hits/op"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

void RiposteOverlapSphere(benchmark::State& state) {
    Scene& scene = GetScene(static_cast<std::size_t>(state.range(0)), DensityOf(state));
    std::array<Collider*, QUERY_SLOTS> buffer{};
    PhysicsWorld& physics = scene.world.GetPhysics();
    RunStream(state, scene.poses.size(), [&](std::size_t i) {
        const test::QueryPose& pose = scene.poses[i];
        return physics.OverlapSphere(pose.center, pose.radius, buffer, LayerMask::Everything(),
                                     QueryTriggerInteraction::Collide);
    });
}

void RiposteOverlapCapsule(benchmark::State& state) {
    Scene& scene = GetScene(static_cast<std::size_t>(state.range(0)), DensityOf(state));
    std::array<Collider*, QUERY_SLOTS> buffer{};
    PhysicsWorld& physics = scene.world.GetPhysics();
    RunStream(state, scene.poses.size(), [&](std::size_t i) {
        const test::QueryPose& pose = scene.poses[i];
        return physics.OverlapCapsule(pose.Point0(), pose.Point1(), pose.radius, buffer,
                                      LayerMask::Everything(), QueryTriggerInteraction::Collide);
    });
}

void SceneArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"colliders", "dense"});
    for (const std::int64_t count : {1000, 10000}) {
        for (const std::int64_t dense : {0, 1})
            benchmark->Args({count, dense});
    }
}

BENCHMARK(RiposteOverlapSphere)->Apply(SceneArguments);
BENCHMARK(RiposteOverlapCapsule)->Apply(SceneArguments);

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

    void Add(const WorldShape& shape) {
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
        object->setCollisionFlags(object->getCollisionFlags() |
                                  btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(object);
    }
};

BulletScene& GetBulletScene(std::size_t count, test::SceneDensity density) {
    static std::map<std::pair<std::size_t, test::SceneDensity>, std::unique_ptr<BulletScene>>
        scenes;
    auto& scene = scenes[{count, density}];
    if (!scene) {
        const Scene& source = GetScene(count, density);
        scene = std::make_unique<BulletScene>();
        for (const Collider* collider : source.colliders)
            scene->Add(collider->GetWorldShape());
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

void RunBullet(benchmark::State& state,
               std::vector<std::unique_ptr<btCollisionObject>> BulletScene::*queries) {
    BulletScene& scene = GetBulletScene(static_cast<std::size_t>(state.range(0)), DensityOf(state));
    const auto& objects = scene.*queries;
    RunStream(state, objects.size(), [&](std::size_t i) {
        FirstContacts contacts;
        contacts.query = objects[i].get();
        scene.world.contactTest(objects[i].get(), contacts);
        return static_cast<int>(contacts.count);
    });
}

void BulletContactTestSphere(benchmark::State& state) {
    RunBullet(state, &BulletScene::sphereQueries);
}
void BulletContactTestCapsule(benchmark::State& state) {
    RunBullet(state, &BulletScene::capsuleQueries);
}

BENCHMARK(BulletContactTestSphere)->Apply(SceneArguments);
BENCHMARK(BulletContactTestCapsule)->Apply(SceneArguments);

// Bullet's allocations go through the counter too; set before any Bullet object exists.
const bool BULLET_COUNTED = (btAlignedAllocSetCustom(CountedBulletAllocate, BulletFree), true);

#endif

}  // namespace
}  // namespace riposte::runtime
