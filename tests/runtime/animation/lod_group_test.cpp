/*
 * Checks how an LOD group measures the box around its renderers and stores the centre as its
 * reference point and the longest side as its size. Both are in the group's own space, so the
 * fixture lifts the group off the origin to make a mix-up with world space show. RecalculateBounds
 * does the measuring, so each test sets the levels and moves or destroys objects before calling
 * it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/animation/lod_group.h"
#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/rendering/mesh_filter.h"
#include "platform/runtime/rendering/mesh_renderer.h"
#include "platform/runtime/world/world.h"
#include "runtime/math/math_expect.h"
#include "runtime/rendering/rendering_fixtures.h"

namespace riposte::runtime {
namespace {

// A group one unit up, holding a skinned renderer whose root bone sits one unit above the group
// (box 0.4 × 1 × 0.2 above it) and a quad one unit to the right of the group (box 1 × 1 × 0).
class LODGroupTest : public ::testing::Test {
protected:
    LODGroupTest() {
        m_Object.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        SceneObject& bone = m_World.CreateObject("Root", &m_Object.GetTransform());
        bone.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        m_Skinned.SetRootBone(&bone.GetTransform());
        // Given as centre and half sizes relative to the root bone. The box reaches from 0 to 1
        // above the bone, which is y from 1 to 2 seen from the group.
        m_Skinned.SetLocalBounds(Bounds{{0.0f, 0.5f, 0.0f}, {0.2f, 0.5f, 0.1f}});

        SceneObject& quad = m_World.CreateObject("Quad", &m_Object.GetTransform());
        quad.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        quad.AddComponent<MeshFilter>().SetSharedMesh(test::MakeQuad());
        m_Quad = &quad.AddComponent<MeshRenderer>();
    }

    World m_World;
    SceneObject& m_Object = m_World.CreateObject("Hair");
    LODGroup& m_Group = m_Object.AddComponent<LODGroup>();
    SkinnedMeshRenderer& m_Skinned =
        m_World.CreateObject("Mesh", &m_Object.GetTransform()).AddComponent<SkinnedMeshRenderer>();
    MeshRenderer* m_Quad = nullptr;
};

TEST_F(LODGroupTest, MeasuresTheBoxAroundTheRenderersOfEveryLevelInItsOwnSpace) {
    // One renderer in each level, so the result is right only if both levels are measured.
    m_Group.SetLODs({LOD{0.5f, {m_Skinned}}, LOD{0.1f, {m_Quad}}});
    ASSERT_EQ(m_Group.GetLODCount(), 2);
    m_Group.RecalculateBounds();
    // x from −0.2 to 2, y from 0 to 2 (seen from the group), z from −0.1 to 0.1.
    test::ExpectVecNear(m_Group.GetLocalReferencePoint(), {0.9f, 1.0f, 0.0f});
    // The sides are 2.2, 2 and 0.2, and the longest one is the size.
    EXPECT_NEAR(m_Group.GetSize(), 2.2f, 1e-5f);
}

TEST_F(LODGroupTest, FollowsTheRootBoneOfASkinnedRendererAndSkipsDestroyedRenderers) {
    m_Group.SetLODs({LOD{0.5f, {m_Skinned, m_Quad}}});
    // The level still lists the quad after this, and measuring must pass over it.
    m_World.Destroy(m_Quad->GetSceneObject());
    SceneObject& other = m_World.CreateObject("Other", &m_Object.GetTransform());
    other.GetTransform().SetLocalPosition({0.0f, -3.0f, 0.0f});
    m_Skinned.SetRootBone(&other.GetTransform());
    m_Group.RecalculateBounds();
    // The new root bone is 3 below the group, so the box spans y from -3 to -2. Its longest side
    // is the height of 1.
    test::ExpectVecNear(m_Group.GetLocalReferencePoint(), {0.0f, -2.5f, 0.0f});
    EXPECT_NEAR(m_Group.GetSize(), 1.0f, 1e-5f);
}

TEST_F(LODGroupTest, WithoutAnyBoxThePointAndSizeStayAsTheyWere) {
    m_Group.SetLocalReferencePoint({1.0f, 2.0f, 3.0f});
    m_Group.SetSize(0.5f);
    m_Group.SetLODs({LOD{0.5f, {m_Quad}}});
    // Leaves the group's only listed renderer destroyed, so there is no box to measure and the
    // values set by hand remain.
    m_World.Destroy(m_Quad->GetSceneObject());
    m_Group.RecalculateBounds();
    test::ExpectVecNear(m_Group.GetLocalReferencePoint(), {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(m_Group.GetSize(), 0.5f);
    // A negative size is stored as 0.
    m_Group.SetSize(-1.0f);
    EXPECT_EQ(m_Group.GetSize(), 0.0f);
}

}  // namespace
}  // namespace riposte::runtime
