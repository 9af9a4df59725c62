/*
 * Checks a skinned mesh renderer inside a small world: blend shape weights, bounds, bone
 * references and the draw it contributes. Each test starts from a fresh fixture whose renderer
 * already holds a quad mesh with two blend shapes, so the valid shape indices begin as 0 and 1.
 * Results are read back through the renderer's getters, except in the last test, which steps the
 * world and reads its draw list.
 */
#include <gtest/gtest.h>

#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"
#include "runtime/rendering/rendering_fixtures.h"

namespace riposte::runtime {
namespace {

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    SkinnedMeshRendererTest() {
        m_Mesh->AddBlendShape("Face.mod_nose_size");
        m_Mesh->AddBlendShape("Face.mod_jaw_width");
        m_Renderer.SetSharedMesh(m_Mesh);
    }

    // Declared before m_Renderer because members initialise in declaration order and the renderer
    // is created inside this world.
    World m_World;
    std::shared_ptr<Mesh> m_Mesh = test::MakeQuad("Body");
    SkinnedMeshRenderer& m_Renderer =
        m_World.CreateObject("Body").AddComponent<SkinnedMeshRenderer>();
};

TEST_F(SkinnedMeshRendererTest, KeepsOneWeightPerBlendShapeWithinZeroToAHundred) {
    const std::pair<float, float> cases[] = {
        {35.0f, 35.0f}, {100.0f, 100.0f}, {-5.0f, 0.0f}, {150.0f, 100.0f}};
    for (const auto& [weight, kept] : cases) {
        SCOPED_TRACE(weight);
        m_Renderer.SetBlendShapeWeight(1, weight);
        EXPECT_EQ(m_Renderer.GetBlendShapeWeight(1), kept);
        // Shape 0 is never written, so a weight stored under the wrong index would show here.
        EXPECT_EQ(m_Renderer.GetBlendShapeWeight(0), 0.0f);
    }
}

TEST_F(SkinnedMeshRendererTest, RefusesIndicesOutsideTheMeshsBlendShapes) {
    // With two shapes, -1 and 2 are the nearest indices on either side of the valid range.
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(m_Renderer.SetBlendShapeWeight(index, 10.0f), ArgumentError);
        EXPECT_THROW((void)m_Renderer.GetBlendShapeWeight(index), ArgumentError);
    }
    // Without a mesh there are no shapes, so even index 0 is refused.
    m_Renderer.SetSharedMesh(nullptr);
    EXPECT_THROW(m_Renderer.SetBlendShapeWeight(0, 10.0f), ArgumentError);
}

TEST_F(SkinnedMeshRendererTest, AShapeAddedAfterTheMeshWasAssignedCanBeWeighted) {
    // The third shape gets index 2, which was out of range when the mesh was assigned; the
    // renderer has to follow the mesh's current shape count.
    m_Mesh->AddBlendShape("Face.mod_brow_height");
    m_Renderer.SetBlendShapeWeight(2, 60.0f);
    EXPECT_EQ(m_Renderer.GetBlendShapeWeight(2), 60.0f);
}

TEST_F(SkinnedMeshRendererTest, ANewMeshResetsTheWeightsAndTakesItsBounds) {
    // A weight other than zero, so the zero read after the mesh changes proves a reset.
    m_Renderer.SetBlendShapeWeight(0, 40.0f);
    EXPECT_EQ(m_Renderer.GetLocalBounds(), m_Mesh->GetBounds());
    auto other = test::MakeQuad("Other");
    other->AddBlendShape("Face.mod_nose_size");
    other->SetBounds(Bounds{{0, 1, 0}, {2, 2, 2}});
    m_Renderer.SetSharedMesh(other);
    EXPECT_EQ(m_Renderer.GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(m_Renderer.GetLocalBounds(), other->GetBounds());

    const Bounds body{{0, 0.9f, 0}, {0.5f, 0.9f, 0.3f}};
    m_Renderer.SetLocalBounds(body);
    EXPECT_EQ(m_Renderer.GetLocalBounds(), body);
}

TEST_F(SkinnedMeshRendererTest, BonesReadNoneOnceTheirObjectsAreDestroyed) {
    SceneObject& root = m_World.CreateObject("Root");
    SceneObject& hips = m_World.CreateObject("Hips", &root.GetTransform());
    // The null entry keeps its slot: the count is 3 and the hips stay at index 2.
    Transform* bones[] = {&root.GetTransform(), nullptr, &hips.GetTransform()};
    m_Renderer.SetBones(bones);
    m_Renderer.SetRootBone(&root.GetTransform());
    ASSERT_EQ(m_Renderer.GetBoneCount(), 3);
    EXPECT_EQ(m_Renderer.GetBone(0), &root.GetTransform());
    EXPECT_EQ(m_Renderer.GetBone(1), nullptr);
    EXPECT_EQ(m_Renderer.GetBone(2), &hips.GetTransform());
    EXPECT_EQ(m_Renderer.GetRootBone(), &root.GetTransform());
    EXPECT_THROW((void)m_Renderer.GetBone(3), ArgumentError);

    // The child goes first, to show that losing one bone leaves the others readable.
    m_World.Destroy(hips);
    EXPECT_EQ(m_Renderer.GetBone(2), nullptr);
    EXPECT_EQ(m_Renderer.GetBone(0), &root.GetTransform());
    m_World.Destroy(root);
    EXPECT_EQ(m_Renderer.GetRootBone(), nullptr);
    m_World.Step(0.02f);
    EXPECT_EQ(m_Renderer.GetBone(0), nullptr);
}

TEST_F(SkinnedMeshRendererTest, DrawsItsMeshWithItsMaterials) {
    auto skin = std::make_shared<Material>(test::MakeLitShader(), "Skin");
    m_Renderer.SetSharedMaterials({skin});
    m_Renderer.SetUpdateWhenOffscreen(true);
    EXPECT_TRUE(m_Renderer.GetUpdateWhenOffscreen());
    m_World.Step(0.02f);
    const auto draws = m_World.GetDrawList().GetDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].mesh, m_Mesh);
    EXPECT_EQ(draws[0].material, skin);
    EXPECT_EQ(draws[0].renderer, &m_Renderer);
}

}  // namespace
}  // namespace riposte::runtime
