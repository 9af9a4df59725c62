/*
 * Checks how blendshape names are mapped to mesh indices and how a value then becomes a weight on
 * the renderer. parseBlendshapes builds the map from the renderer's current mesh, and
 * setBlendshape looks names up in it, so a parse has to come first and is not repeated by itself
 * when the mesh changes.
 */
#include "customizer/core/blendshape_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {
namespace {

// The shapes get indices 0 to 3 in the order they are added. The mesh is declared after the
// renderer, so it is filled and assigned in the constructor's body, once all members exist.
class BlendshapeManagerTest : public ::testing::Test {
protected:
    BlendshapeManagerTest() {
        for (const char* shape : {"Face.mod_nose_size", "mod_jaw_width", "Lod1.Face.mod_nose_size",
                                  "Group.Sub.mod_chin_size"}) {
            m_Mesh->AddBlendShape(shape);
        }
        m_Renderer.SetSharedMesh(m_Mesh);
    }

    runtime::World m_World;
    runtime::SceneObject& m_Object = m_World.CreateObject("Head");
    runtime::SkinnedMeshRenderer& m_Renderer =
        m_Object.AddComponent<runtime::SkinnedMeshRenderer>();
    BlendshapeManager& m_Manager = m_Object.AddComponent<BlendshapeManager>();
    std::shared_ptr<runtime::Mesh> m_Mesh = std::make_shared<runtime::Mesh>("Head");
};

TEST_F(BlendshapeManagerTest, MapsTheLastPieceOfEachNameKeepingTheFirstOfTwins) {
    m_Manager.parseBlendshapes();
    // The name after the last dot is the key. Index 2 is missing because "Lod1.Face.mod_nose_size"
    // shortens to the key that index 0 already holds.
    const std::map<std::string, int, std::less<>> expected{
        {"mod_nose_size", 0}, {"mod_jaw_width", 1}, {"mod_chin_size", 3}};
    EXPECT_EQ(m_Manager.NameToIndex, expected);
}

TEST_F(BlendshapeManagerTest, SetsWeightsAHundredTimesTheValueAndIgnoresUnmappedNames) {
    m_Manager.parseBlendshapes();
    m_Manager.setBlendshape("mod_nose_size", 0.35f);
    m_Manager.setBlendshape("mod_chin_size", 1.0f);
    m_Manager.setBlendshape("Face.mod_jaw_width", 1.0f);  // full names are not mapped

    EXPECT_FLOAT_EQ(m_Renderer.GetBlendShapeWeight(0), 35.0f);
    EXPECT_FLOAT_EQ(m_Renderer.GetBlendShapeWeight(1), 0.0f);
    // The twin at index 2 stays at 0: a value moves only the mapped shape.
    EXPECT_FLOAT_EQ(m_Renderer.GetBlendShapeWeight(2), 0.0f);
    EXPECT_FLOAT_EQ(m_Renderer.GetBlendShapeWeight(3), 100.0f);
}

TEST_F(BlendshapeManagerTest, AMeshWithFewerShapesThanTheMapIsLeftAlone) {
    m_Manager.parseBlendshapes();
    auto smaller = std::make_shared<runtime::Mesh>("Small");
    smaller->AddBlendShape("mod_nose_size");
    // The map still describes the old mesh, because nothing parses again: "mod_chin_size" points
    // to index 3 of a mesh with one shape and is skipped, while index 0 still fits.
    m_Renderer.SetSharedMesh(smaller);
    m_Manager.setBlendshape("mod_chin_size", 1.0f);  // index 3 is gone
    m_Manager.setBlendshape("mod_nose_size", 0.5f);
    EXPECT_FLOAT_EQ(m_Renderer.GetBlendShapeWeight(0), 50.0f);

    m_Renderer.SetSharedMesh(nullptr);
    // Parsing without a mesh empties the map, so no stale indices remain.
    m_Manager.parseBlendshapes();
    EXPECT_TRUE(m_Manager.NameToIndex.empty());
}

}  // namespace
}  // namespace riposte::customizer
