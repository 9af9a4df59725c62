/*
 * Checks Overlaps for sphere and capsule queries against world shapes, using tables of
 * hand-computed cases. Each row carries a query, a target and the expected answer; Evaluate
 * unpacks the query variant and one parameterized test compares the result. Two suites feed that
 * same test, one with sphere queries and one with capsule queries. Many rows come in pairs that
 * sit just inside and just outside contact, so a small error in a distance formula flips one of
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/overlap_tests.h"

namespace riposte::runtime {
namespace {

using Query = std::variant<Sphere, Capsule>;

// A row needs no fixture state: the shapes are given directly in world space, so a failure points
// at the overlap arithmetic and not at transforms or the tree.
struct OverlapCase {
    // Also becomes the test's name suffix through the generator lambda of each suite, so it must
    // be unique within its suite and hold only letters, digits and underscores.
    const char* name;
    // The alternative is chosen by the type written in the row. A radius of 0 is allowed and makes
    // the query a point or a bare segment.
    Query query;
    WorldShape target;
    // Contact counts as overlap: spheres of radius 1 with centres 2 apart expect true, and 2.001
    // apart expect false. Two point spheres at one place expect true as well, since 0 is not
    // greater than 0.
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OverlapCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

constexpr float SQRT2 = 1.41421356f;
// With radius 0.5 and the rotated edge at 1.4142, a sphere centred at 1.9132 reaches 0.001 past
// the edge and must hit, while one at 1.9152 stops 0.001 short and must miss.
constexpr float MARGIN = 1e-3f;  // for edges that rotations cannot place exactly

// The identity matrix keeps the box axes on the world axes. Since these are half extents, {1, 1,
// 1} gives a cube of side 2; a sphere centre at (1.6, 1.6, 0) is then 0.6 off in X and in Y, or
// 0.6 · √2 = 0.8485 from the edge.
Box AxisBox(glm::vec3 center, glm::vec3 halfExtents) {
    return Box{center, glm::mat3(1.0f), halfExtents};
}

// A unit cube (half extents 1) turned 45 degrees about +Z: its vertical edges stand √2 from
// its centre along X and Y.
Box DiamondBox() {
    // The extent along Z stays -1 to 1. Rows can tell this box from its own bounds: a sphere at
    // (1.2, 1.2, 0) lies within ±1.414 on X and Y, yet is 2.4 / √2 - 1 = 0.697 from the nearest
    // face, so a radius of 0.2 must miss.
    return Box{glm::vec3(0.0f), glm::mat3_cast(AngleAxis(45.0f, VECTOR_FORWARD)), glm::vec3(1.0f)};
}

bool Evaluate(const OverlapCase& c) {
    // The generic lambda is compiled for each alternative, so Overlaps must accept both Sphere and
    // Capsule as the query, and adding a type to Query requires a matching overload. The target is
    // passed on as a WorldShape.
    return std::visit([&](const auto& q) { return Overlaps(q, c.target); }, c.query);
}

class OverlapPairs : public ::testing::TestWithParam<OverlapCase> {};

// Capsule rows reduce to the distance from a segment: a sphere centred 1.5 from the axis touches a
// capsule of radius 1 when its own radius is 0.5, and misses with 0.499.
TEST_P(OverlapPairs, MatchesTheGeometry) { EXPECT_EQ(Evaluate(GetParam()), GetParam().expected); }

// Sphere against sphere, capsule and box.
INSTANTIATE_TEST_SUITE_P(
    Sphere, OverlapPairs,
    ::testing::Values(
        OverlapCase{"SpheresApart", Sphere{{0, 0, 0}, 1}, Sphere{{2.001f, 0, 0}, 1}, false},
        OverlapCase{"SpheresTouching", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, true},
        OverlapCase{"SphereInsideSphere", Sphere{{0.5f, 0, 0}, 0.1f}, Sphere{{0, 0, 0}, 3}, true},
        OverlapCase{"PointSpheresAtOnePlace", Sphere{{1, 2, 3}, 0}, Sphere{{1, 2, 3}, 0}, true},
        OverlapCase{"SphereTouchingCapsuleSide", Sphere{{1.5f, 0, 0}, 0.5f},
                    Capsule{{0, -1, 0}, {0, 1, 0}, 1}, true},
        OverlapCase{"SphereOffCapsuleSide", Sphere{{1.5f, 0, 0}, 0.499f},
                    Capsule{{0, -1, 0}, {0, 1, 0}, 1}, false},
        OverlapCase{"SphereTouchingCapsuleCap", Sphere{{0, 3, 0}, 1},
                    Capsule{{0, -1, 0}, {0, 1, 0}, 1}, true},
        // 0.414 from the cap, inside the capsule's bounds.
        OverlapCase{"SphereBeyondCapsuleCapCorner", Sphere{{1, 2, 0}, 0.4f},
                    Capsule{{0, -1, 0}, {0, 1, 0}, 1}, false},
        OverlapCase{"SphereInsideCapsule", Sphere{{0, 0.5f, 0}, 0.2f},
                    Capsule{{0, -1, 0}, {0, 1, 0}, 1}, true},
        OverlapCase{"SphereTouchingDegenerateCapsule", Sphere{{0, 0, 2}, 1},
                    Capsule{{0, 0, 0}, {0, 0, 0}, 1}, true},
        OverlapCase{"SphereTouchingBoxFace", Sphere{{0, 2, 0}, 1}, AxisBox({0, 0, 0}, {1, 1, 1}),
                    true},
        OverlapCase{"SphereOffBoxFace", Sphere{{0, 2, 0}, 0.999f}, AxisBox({0, 0, 0}, {1, 1, 1}),
                    false},
        // The box's edge is 0.8485 from the centre.
        OverlapCase{"SphereNearBoxEdgeOutside", Sphere{{1.6f, 1.6f, 0}, 0.84f},
                    AxisBox({0, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"SphereNearBoxEdgeInside", Sphere{{1.6f, 1.6f, 0}, 0.85f},
                    AxisBox({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"SphereCentreInsideBox", Sphere{{0.2f, -0.3f, 0.4f}, 0.01f},
                    AxisBox({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"BoxInsideSphere", Sphere{{0, 0, 0}, 10}, AxisBox({1, 1, 1}, {1, 1, 1}), true},
        OverlapCase{"SphereReachingRotatedEdge", Sphere{{SQRT2 + 0.5f - MARGIN, 0, 0}, 0.5f},
                    DiamondBox(), true},
        OverlapCase{"SphereShortOfRotatedEdge", Sphere{{SQRT2 + 0.5f + MARGIN, 0, 0}, 0.5f},
                    DiamondBox(), false},
        OverlapCase{"SphereInAxisBoxCornerButOffRotatedBox", Sphere{{1.2f, 1.2f, 0}, 0.2f},
                    DiamondBox(), false}),
    [](const auto& param) { return std::string(param.param.name); });

// Capsule against sphere, capsule and box.
INSTANTIATE_TEST_SUITE_P(
    Capsule, OverlapPairs,
    ::testing::Values(
        OverlapCase{"CapsuleTouchingSphere", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.5f},
                    Sphere{{0, 1.5f, 0}, 1}, true},
        OverlapCase{"CapsuleOffSphere", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.5f},
                    Sphere{{0, 1.501f, 0}, 1}, false},
        OverlapCase{"ParallelCapsulesTouching", Capsule{{0, -1, 0}, {0, 1, 0}, 1},
                    Capsule{{2, -5, 0}, {2, 5, 0}, 1}, true},
        OverlapCase{"ParallelCapsulesApart", Capsule{{0, -1, 0}, {0, 1, 0}, 1},
                    Capsule{{2.01f, -5, 0}, {2.01f, 5, 0}, 1}, false},
        OverlapCase{"CrossedCapsulesTouching", Capsule{{-3, 0, 0}, {3, 0, 0}, 0.5f},
                    Capsule{{0, 1, -3}, {0, 1, 3}, 0.5f}, true},
        OverlapCase{"CrossedCapsulesApart", Capsule{{-3, 0, 0}, {3, 0, 0}, 0.5f},
                    Capsule{{0, 1.01f, -3}, {0, 1.01f, 3}, 0.5f}, false},
        OverlapCase{"CollinearCapsulesEndToEnd", Capsule{{0, 0, 0}, {0, 0, 1}, 0.5f},
                    Capsule{{0, 0, 2}, {0, 0, 4}, 0.5f}, true},
        OverlapCase{"CollinearCapsulesGap", Capsule{{0, 0, 0}, {0, 0, 1}, 0.5f},
                    Capsule{{0, 0, 2.01f}, {0, 0, 4}, 0.5f}, false},
        OverlapCase{"SkewCapsulesPastTheirEnds", Capsule{{0, 0, 0}, {1, 0, 0}, 0.5f},
                    Capsule{{3, 1, 0}, {3, 5, 0}, 0.5f}, false},
        OverlapCase{"DegenerateCapsules", Capsule{{0, 0, 0}, {0, 0, 0}, 1},
                    Capsule{{2, 0, 0}, {2, 0, 0}, 1}, true},
        OverlapCase{"CapsuleInsideCapsule", Capsule{{0, -0.5f, 0}, {0, 0.5f, 0}, 0.1f},
                    Capsule{{0, -2, 0}, {0, 2, 0}, 1}, true},
        OverlapCase{"SegmentThroughBox", Capsule{{-5, 0.3f, 0.2f}, {5, 0.3f, 0.2f}, 0},
                    AxisBox({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"CapsuleAlongBoxFaceTouching", Capsule{{-5, 1.5f, 0}, {5, 1.5f, 0}, 0.5f},
                    AxisBox({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"CapsuleAlongBoxFaceApart", Capsule{{-5, 1.501f, 0}, {5, 1.501f, 0}, 0.5f},
                    AxisBox({0, 0, 0}, {1, 1, 1}), false},
        // Both ends are 2 from the box; the middle passes its edge at √2 (the piecewise minimum).
        OverlapCase{"CapsulePassingBoxEdgeInside", Capsule{{3, 1, 0}, {1, 3, 0}, SQRT2 + MARGIN},
                    AxisBox({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"CapsulePassingBoxEdgeOutside", Capsule{{3, 1, 0}, {1, 3, 0}, SQRT2 - MARGIN},
                    AxisBox({0, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"CapsuleInsideBox", Capsule{{-0.5f, 0, 0}, {0.5f, 0, 0}, 0.2f},
                    AxisBox({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"BoxInsideCapsule", Capsule{{-5, 0, 0}, {5, 0, 0}, 4},
                    AxisBox({1, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"DegenerateCapsuleNearBoxEdge",
                    Capsule{{1.6f, 1.6f, 0}, {1.6f, 1.6f, 0}, 0.84f}, AxisBox({0, 0, 0}, {1, 1, 1}),
                    false},
        OverlapCase{"CapsuleReachingRotatedEdge",
                    Capsule{{SQRT2 + 0.5f - MARGIN, 0, -3}, {SQRT2 + 0.5f - MARGIN, 0, 3}, 0.5f},
                    DiamondBox(), true},
        OverlapCase{"CapsuleShortOfRotatedEdge",
                    Capsule{{SQRT2 + 0.5f + MARGIN, 0, -3}, {SQRT2 + 0.5f + MARGIN, 0, 3}, 0.5f},
                    DiamondBox(), false},
        OverlapCase{"CapsuleEndCapReachingRotatedCorner",
                    Capsule{{SQRT2 + 2, 0, 1}, {SQRT2 + 0.5f - MARGIN, 0, 1}, 0.5f}, DiamondBox(),
                    true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace riposte::runtime
