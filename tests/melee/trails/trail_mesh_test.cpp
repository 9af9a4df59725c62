/*
 * Compares the strip a trail builds from the blade's recorded poses with numbers worked out by
 * hand. The constructor swings once through three knots, and the tests read that mesh, except the
 * last, which begins a new swing.
 */
#include "melee/trails/trail_mesh.h"

#include <vector>

#include <gtest/gtest.h>

#include "melee/trails/trail_fixture.h"

namespace riposte::melee::test {
namespace {

class TrailMeshTest : public TrailFixture {
protected:
    // Three knots a quarter apart, two quads: the output is the three knots.
    TrailMeshTest() {
        GetTrail().SetQuads(2);
        Swing();
        for (float z : {0.0f, 0.25f, 0.5f})
            StepTo(z);
    }
    const runtime::Mesh& Mesh() { return *GetTrail().GetMesh(); }
};

TEST_F(TrailMeshTest, VerticesPairTheEdgePointsOfEachSegment) {
    // Segment i owns vertices 2i and 2i + 1, the two ends of the blade's edge at x = 0.25 and
    // -0.25.
    const std::vector<glm::vec3> expected{{0.25f, 0, 0},      {-0.25f, 0, 0},   {0.25f, 0, 0.25f},
                                          {-0.25f, 0, 0.25f}, {0.25f, 0, 0.5f}, {-0.25f, 0, 0.5f}};
    EXPECT_EQ(Mesh().GetVertices(), expected);
    EXPECT_TRUE(Mesh().IsDynamic());
}

TEST_F(TrailMeshTest, TextureRunsFromTheOldestSampleToTheBlade) {
    const std::vector<glm::vec2> expected{{0, 1}, {0, 0}, {0.5f, 1}, {0.5f, 0}, {1, 1}, {1, 0}};
    EXPECT_EQ(Mesh().GetUVs(), expected);
}

TEST_F(TrailMeshTest, TwoTrianglesJoinEachPairOfSegments) {
    // With b = 2i, each quad is (b, b+1, b+3) and (b, b+3, b+2); b = 2 gives 2, 3, 5 and 2, 5, 4.
    const std::vector<int> expected{0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
    EXPECT_EQ(Mesh().GetTriangles(0), expected);
    EXPECT_EQ(Mesh().GetNormals().size(), 6u);
}

TEST_F(TrailMeshTest, AHeldMeshKeepsTheLastStripWhenTheTrailGoes) {
    const std::shared_ptr<const runtime::Mesh> held = GetTrail().GetMesh();
    m_World.Destroy(m_Blade);
    Step();  // the striker and its trail are freed at the end of this frame
    EXPECT_EQ(held->GetVertexCount(), 6);
    EXPECT_EQ(held->GetVertices()[5], glm::vec3(-0.25f, 0.0f, 0.5f));
    EXPECT_EQ(held->GetTriangles(0).size(), 12u);
}

TEST_F(TrailMeshTest, SingleSegmentHasZeroTextureAndNoTriangles) {
    Swing();
    StepTo(1.0f);
    StepTo(1.0f);
    // A single segment has no length to divide by, so u is 0.
    const std::vector<glm::vec2> expected{{0, 1}, {0, 0}};
    EXPECT_EQ(Mesh().GetUVs(), expected);
    EXPECT_TRUE(Mesh().GetTriangles(0).empty());
}

}  // namespace
}  // namespace riposte::melee::test
