/*
 * Checks how box, sphere and capsule colliders turn their local sizes into world shapes under
 * scale, rotation and movement, and that bad sizes are refused. Most cases set up an object,
 * sometimes under a scaled parent, add a collider and compare the shape or closest point it
 * reports with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/box_collider.h"
#include "platform/runtime/physics/capsule_collider.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"
#include "runtime/math/math_expect.h"

namespace riposte::runtime {
namespace {

using test::ExpectVecNear;

class CollidersTest : public ::testing::Test {
protected:
    // An object at `position` under a root that is scaled by `scale`.
    SceneObject& Scaled(const glm::vec3& scale, const glm::vec3& position = glm::vec3(0.0f)) {
        // The scale sits on the parent and not on the object, so the collider must use the
        // accumulated world scale. The local position is scaled with it: (1, 1, 1) under (1, -3,
        // 2) ends up at (1, -3, 2). The world keeps both objects; the caller gets a reference.
        SceneObject& parent = world.CreateObject("parent");
        parent.GetTransform().SetLocalScale(scale);
        SceneObject& object = world.CreateObject("object", &parent.GetTransform());
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    World world;
};

TEST_F(CollidersTest, SphereRadiusTakesTheLargestAbsoluteScale) {
    auto& sphere = Scaled({1, -3, 2}, {1, 1, 1}).AddComponent<SphereCollider>();
    sphere.SetRadius(2.0f);
    sphere.SetCenter({0, 1, 0});
    const auto shape = std::get<Sphere>(sphere.GetWorldShape());
    // Position plus centre is (1, 2, 1) in the parent's frame, and the scale (1, -3, 2) takes it
    // to (1, -6, 2). The sign counts for the centre, but the radius uses the absolute value: 2
    // times 3 is 6.
    ExpectVecNear(shape.center, {1, -6, 2});  // the centre is a local point of the object
    EXPECT_FLOAT_EQ(shape.radius, 6.0f);
}

struct CapsuleScaleCase {
    CapsuleDirection direction;
    glm::vec3 axis;  // world axis of the object's unscaled, unrotated frame
    float radius;    // expected world radius
    float half;      // expected half segment
};

void PrintTo(const CapsuleScaleCase& c, std::ostream* out) {
    *out << static_cast<int>(c.direction);
}

// Radius 0.5 and height 4 under a scale of (2, 3, 0.5).
class CapsuleScales : public CollidersTest,
                      public ::testing::WithParamInterface<CapsuleScaleCase> {};

// The radius grows with the larger scale of the two axes across the capsule, while the height
// follows the scale along it. The comparison also fixes the order of the ends: point0 lies on the
// positive side of the axis and point1 on the negative.
TEST_P(CapsuleScales, RadiusTakesTheOtherAxesAndHeightItsOwn) {
    const CapsuleScaleCase& c = GetParam();
    auto& capsule = Scaled({2, 3, 0.5f}).AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(4.0f);
    capsule.SetDirection(c.direction);
    // std::get throws if the variant holds another shape, so a collider that reports the wrong
    // kind fails the test.
    const auto shape = std::get<Capsule>(capsule.GetWorldShape());
    EXPECT_FLOAT_EQ(shape.radius, c.radius);
    ExpectVecNear(shape.point0, c.axis * c.half);
    ExpectVecNear(shape.point1, -c.axis * c.half);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, CapsuleScales,
    ::testing::Values(
        CapsuleScaleCase{CapsuleDirection::X, {1, 0, 0}, 1.5f, 4 - 1.5f},  // 0.5·3, 4·2/2 − r
        CapsuleScaleCase{CapsuleDirection::Y, {0, 1, 0}, 1.0f, 6 - 1.0f},  // 0.5·2, 4·3/2 − r
        CapsuleScaleCase{CapsuleDirection::Z, {0, 0, 1}, 1.5f, 0.0f}));    // 4·0.5/2 < r: a sphere

TEST_F(CollidersTest, CapsuleShorterThanItsCapsIsASphere) {
    SceneObject& object = world.CreateObject("ball");
    object.GetTransform().SetPosition({0, 2, 0});
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(1.0f);
    capsule.SetHeight(1.0f);
    const auto shape = std::get<Capsule>(capsule.GetWorldShape());
    // Half the height less the radius is 0.5 - 1 = -0.5. It has to be clamped to zero, or the two
    // ends would swap sides instead of meeting at the centre.
    EXPECT_EQ(shape.point0, shape.point1);
    ExpectVecNear(shape.point0, {0, 2, 0});
}

TEST_F(CollidersTest, BoxScalesEachAxisAndTurnsWithTheObject) {
    SceneObject& object = world.CreateObject("crate");
    object.GetTransform().SetLocalScale({2, -1, 3});
    object.GetTransform().SetLocalRotation(AngleAxis(90.0f, VECTOR_UP));
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize({1, 2, 3});
    // Half of each size times the absolute scale: 0.5 · 2, 1 · 1 and 1.5 · 3. The mirrored y axis
    // must not give a negative extent.
    ExpectVecNear(std::get<Box>(box.GetWorldShape()).halfExtents, {1.0f, 1.0f, 4.5f});
    // Turned a quarter about +Y, the box's local Z extent lies along world X and X along Z.
    ExpectVecNear(box.GetBounds().max, {4.5f, 1.0f, 1.0f});
    // World Z now runs along the box's local X with its half-extent of 1, so the point at 9 comes
    // back to 1. The next point is inside and is returned unchanged.
    ExpectVecNear(box.ClosestPoint({0, 0, 9}), {0, 0, 1});
    ExpectVecNear(box.ClosestPoint({0.1f, 0.2f, 0.3f}), {0.1f, 0.2f, 0.3f});
}

TEST_F(CollidersTest, ShapeFollowsTheTransformWhenItMoves) {
    SceneObject& object = world.CreateObject("mover");
    auto& sphere = object.AddComponent<SphereCollider>();
    // The object moves after the collider was added, so a shape kept from that moment would answer
    // 0.5 instead of 4.5.
    object.GetTransform().SetPosition({4, 0, 0});
    ExpectVecNear(sphere.ClosestPoint({10, 0, 0}), {4.5f, 0, 0});
}

TEST_F(CollidersTest, NegativeOrNonFiniteSizesAndStrayDirectionsAreRejected) {
    SceneObject& object = world.CreateObject("shapes");
    auto& sphere = object.AddComponent<SphereCollider>();
    auto& capsule = object.AddComponent<CapsuleCollider>();
    auto& box = object.AddComponent<BoxCollider>();
    EXPECT_THROW(sphere.SetRadius(-0.1f), ArgumentError);
    // NaN needs its own case because every ordered comparison with it is false: a check for "less
    // than zero" alone would let it through.
    EXPECT_THROW(capsule.SetHeight(std::numeric_limits<float>::quiet_NaN()), ArgumentError);
    EXPECT_THROW(box.SetSize({1, -1, 1}), ArgumentError);
    EXPECT_THROW(capsule.SetDirection(static_cast<CapsuleDirection>(3)), ArgumentOutOfRangeError);
    // A refused value must leave the collider as it was, so the direction and the radius still
    // have their defaults.
    EXPECT_EQ(capsule.Direction(), CapsuleDirection::Y);
    EXPECT_EQ(sphere.Radius(), SphereCollider::DEFAULT_RADIUS);
}

}  // namespace
}  // namespace riposte::runtime
