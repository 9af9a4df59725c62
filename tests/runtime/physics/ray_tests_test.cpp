/*
 * Runs Raycast against spheres, capsules and boxes from a table of rows. A row holds a ray, a
 * shape, a distance limit and the expected answer, and the one test body below is run once per
 * row. Expected misses end after the boolean check, while expected hits go on to compare entry
 * distance and surface normal within a tolerance. Rays that start inside a shape are expected to
 * miss it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/ray_tests.h"
#include "runtime/math/math_expect.h"

namespace riposte::runtime {
namespace {

// As a limit this rules out no finite distance, so the geometry alone decides whether such a row
// hits.
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

// Rows fill this aggregate by position, so a field that is moved or inserted shifts the meaning of
// the values in the table.
struct RayCase {
    // Also becomes the test name suffix, so it must be unique in the table and hold only
    // characters GoogleTest accepts there.
    const char* name;
    Ray ray;
    WorldShape shape;
    float maxDistance;
    bool hits;
    float distance;    // when it hits
    glm::vec3 normal;  // when it hits
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RayCase;
// failures then print the row name instead of raw bytes.
void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }

class RayShapes : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayShapes, EnterAtTheFirstSurface) {
    const RayCase& c = GetParam();
    RayShapeHit hit;
    // A fatal check, because comparing the fields of hit makes no sense once the hit or miss
    // itself is wrong.
    ASSERT_EQ(Raycast(c.ray, c.shape, c.maxDistance, hit), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    test::ExpectVecNear(hit.normal, c.normal);
}

// Starts 10 before the origin, so the entry distance is 10 plus the z of the surface: a radius of
// 2 gives 10 - 2 = 8.
const Ray ALONG_Z{{0, 0, -10}, {0, 0, 1}};
// The segment ends at y = ±1 and the radius adds 0.5, so the caps reach y = ±1.5; 1.51 therefore
// misses.
const Capsule UPRIGHT{{0, -1, 0}, {0, 1, 0}, 0.5f};

// SphereGrazed touches at x = 0 with its centre at x = 2, and a tangent counts as a hit.
// CapsuleCapFromTheSide passes 0.3 above the segment end, so it enters at x = -sqrt(0.25 - 0.09) =
// -0.4, with normal (-0.4, 0.3) / 0.5. Box sizes are half extents: 3 along z puts the face at z =
// -3, distance 7.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapes,
    ::testing::Values(
        RayCase{"SphereFront", ALONG_Z, Sphere{{0, 0, 0}, 2}, UNBOUNDED, true, 8, {0, 0, -1}},
        RayCase{
            "SphereExactlyAtMaxDistance", ALONG_Z, Sphere{{0, 0, 0}, 2}, 8, true, 8, {0, 0, -1}},
        RayCase{"SphereBeyondMaxDistance", ALONG_Z, Sphere{{0, 0, 0}, 2}, 7.99f, false, 0, {}},
        RayCase{"SphereBehind", ALONG_Z, Sphere{{0, 0, -20}, 2}, UNBOUNDED, false, 0, {}},
        RayCase{"SphereGrazed", ALONG_Z, Sphere{{2, 0, 0}, 2}, UNBOUNDED, true, 10, {-1, 0, 0}},
        RayCase{"SphereMissed", ALONG_Z, Sphere{{2.01f, 0, 0}, 2}, UNBOUNDED, false, 0, {}},
        RayCase{"StartingInsideSphere",
                Ray{{0, 0, 0.5f}, {0, 0, 1}},
                Sphere{{0, 0, 0}, 2},
                UNBOUNDED,
                false,
                0,
                {}},
        RayCase{"CapsuleSide",
                Ray{{-5, 0.5f, 0}, {1, 0, 0}},
                UPRIGHT,
                UNBOUNDED,
                true,
                4.5f,
                {-1, 0, 0}},
        RayCase{"CapsuleCapAlongItsAxis",
                Ray{{0, 6, 0}, {0, -1, 0}},
                UPRIGHT,
                UNBOUNDED,
                true,
                4.5f,
                {0, 1, 0}},
        RayCase{"CapsuleCapFromTheSide",
                Ray{{-5, 1.3f, 0}, {1, 0, 0}},
                UPRIGHT,
                UNBOUNDED,
                true,
                5 - 0.4f,
                {-0.8f, 0.6f, 0}},
        RayCase{"CapsuleMissedAboveTheCap",
                Ray{{-5, 1.51f, 0}, {1, 0, 0}},
                UPRIGHT,
                UNBOUNDED,
                false,
                0,
                {}},
        RayCase{"DegenerateCapsule",
                ALONG_Z,
                Capsule{{0, 0, 0}, {0, 0, 0}, 1},
                UNBOUNDED,
                true,
                9,
                {0, 0, -1}},
        RayCase{"StartingInsideCapsule",
                Ray{{0, 1.2f, 0}, {1, 0, 0}},
                UPRIGHT,
                UNBOUNDED,
                false,
                0,
                {}},
        RayCase{"BoxFace",
                ALONG_Z,
                Box{{0, 0, 0}, glm::mat3(1.0f), {1, 2, 3}},
                UNBOUNDED,
                true,
                7,
                {0, 0, -1}},
        RayCase{"BoxFaceBeyondMaxDistance",
                ALONG_Z,
                Box{{0, 0, 0}, glm::mat3(1.0f), {1, 2, 3}},
                6.99f,
                false,
                0,
                {}},
        RayCase{"BoxMissedBesideAnEdge",
                Ray{{1.01f, 0, -10}, {0, 0, 1}},
                Box{{0, 0, 0}, glm::mat3(1.0f), {1, 1, 1}},
                UNBOUNDED,
                false,
                0,
                {}},
        // Turned 45 degrees about +Y the box's local +X face looks towards (1, 0, −1)/√2 and
        // spans x in [0, √2] in front of the ray: its plane is x − z = √2.
        RayCase{"RotatedBoxFace",
                Ray{{0.1f, 0, -10}, {0, 0, 1}},
                Box{{0, 0, 0}, glm::mat3_cast(AngleAxis(45.0f, VECTOR_UP)), {1, 1, 1}},
                UNBOUNDED,
                true,
                10 - (1.41421356f - 0.1f),
                {0.70710678f, 0, -0.70710678f}},
        RayCase{"StartingInsideBox",
                Ray{{0, 0, 0}, {0, 0, 1}},
                Box{{0, 0, 0}, glm::mat3(1.0f), {1, 1, 1}},
                UNBOUNDED,
                false,
                0,
                {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace riposte::runtime
