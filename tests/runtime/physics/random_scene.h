#pragma once
// Seeded random scenes of colliders and a fixed stream of query poses, shared by the
// broadphase equivalence test and the overlap benchmark so that both see the same worlds.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/math/random.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/box_collider.h"
#include "platform/runtime/physics/capsule_collider.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime::test {

// Colliders per unit of volume: a sparse scene gives a query a hit or none, a dense one
// often more than a 25-slot buffer holds.
enum class SceneDensity { Sparse, Dense };

inline float CollidersPerUnitVolume(SceneDensity density) {
    return density == SceneDensity::Sparse ? 0.002f : 0.25f;
}

// The side of the cube that holds `count` colliders at `density`.
inline float SceneSide(std::size_t count, SceneDensity density) {
    return std::cbrt(static_cast<float>(count) / CollidersPerUnitVolume(density));
}

// A query pose: a sphere of `radius` at `center`, or a capsule of `radius` around the segment
// center ± axis · halfLength.
struct QueryPose {
    glm::vec3 center{0.0f};
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float halfLength = 0.0f;
    float radius = 0.0f;

    glm::vec3 Point0() const { return center + axis * halfLength; }
    glm::vec3 Point1() const { return center - axis * halfLength; }
};

inline glm::vec3 RandomPoint(Random& random, float side) {
    return {random.Range(0.0f, side), random.Range(0.0f, side), random.Range(0.0f, side)};
}

inline glm::vec3 RandomDirection(Random& random) {
    for (;;) {
        const glm::vec3 v(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                          random.Range(-1.0f, 1.0f));
        const float lengthSquared = glm::dot(v, v);
        if (lengthSquared > 0.01f && lengthSquared <= 1.0f) return v / std::sqrt(lengthSquared);
    }
}

inline glm::quat RandomRotation(Random& random) {
    return EulerToQuaternion(
        {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
}

// Fills `world` with `count` colliders in the scene cube: a third each of spheres, capsules
// (random axis) and rotated boxes; every fourth object is scaled (non-uniformly for half of
// them); layers 0 to 3; one in ten a trigger. Appends the colliders to `out` in creation order.
inline void BuildRandomScene(World& world, std::size_t count, SceneDensity density,
                             std::uint64_t seed, bool isStatic, std::vector<Collider*>& out) {
    Random random(seed);
    const float side = SceneSide(count, density);
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject& object = world.CreateObject("collider");
        Transform& transform = object.GetTransform();
        transform.SetPositionAndRotation(RandomPoint(random, side), RandomRotation(random));
        if (i % 4 == 3) {
            const float uniform = random.Range(0.5f, 2.0f);
            transform.SetLocalScale(
                i % 8 == 7 ? glm::vec3(uniform, random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f))
                           : glm::vec3(uniform));
        }
        object.SetLayer(random.Range(0, 4));
        Collider* collider = nullptr;
        switch (i % 3) {
            case 0: {
                auto& sphere = object.AddComponent<SphereCollider>();
                sphere.SetRadius(random.Range(0.25f, 1.0f));
                collider = &sphere;
                break;
            }
            case 1: {
                auto& capsule = object.AddComponent<CapsuleCollider>();
                capsule.SetRadius(random.Range(0.2f, 0.6f));
                capsule.SetHeight(random.Range(0.5f, 3.0f));  // some shorter than 2·radius
                capsule.SetDirection(static_cast<CapsuleDirection>(random.Range(0, 3)));
                collider = &capsule;
                break;
            }
            default: {
                auto& box = object.AddComponent<BoxCollider>();
                box.SetSize(
                    {random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f)});
                box.SetCenter({random.Range(-0.2f, 0.2f), 0.0f, 0.0f});
                collider = &box;
                break;
            }
        }
        collider->SetIsTrigger(random.Range(0, 10) == 0);
        collider->SetStatic(isStatic);
        out.push_back(collider);
    }
}

// `count` query poses spread over the scene cube of `side`.
inline std::vector<QueryPose> MakeQueryStream(std::size_t count, float side, std::uint64_t seed) {
    Random random(seed);
    std::vector<QueryPose> poses;
    poses.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        QueryPose pose;
        pose.center = RandomPoint(random, side);
        pose.axis = RandomDirection(random);
        pose.halfLength = random.Range(0.5f, 1.5f);
        pose.radius = random.Range(0.3f, 1.5f);
        poses.push_back(pose);
    }
    return poses;
}

}  // namespace riposte::runtime::test
