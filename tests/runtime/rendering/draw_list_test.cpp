/*
 * Follows draws from their sources into the world's draw list. Immediate draws enter when DrawMesh
 * is called, here from a component's Update, and mesh renderers add theirs at the end of
 * World::Step. Each step starts from an empty list, so the tests set up objects, step the world
 * and then read what that one frame recorded. The last test calls DrawMesh directly, without a
 * step.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/rendering/draw_list.h"
#include "platform/runtime/rendering/mesh_filter.h"
#include "platform/runtime/rendering/mesh_renderer.h"
#include "platform/runtime/world/world.h"
#include "runtime/rendering/rendering_fixtures.h"

namespace riposte::runtime {
namespace {

constexpr PropertyId PROPERTY_COLOR = PropertyToID("_Color");

// Draws its mesh immediately in every Update while `frames` is positive, with a property block
// it refills each time (as a trail does), then changes the block after the draw.
class ImmediateDrawer : public Component {
public:
    ImmediateDrawer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
        : m_Mesh(std::move(mesh)), m_Material(std::move(material)) {}

    // Public so that a test can change it on the component AddComponent returns, before the first
    // step.
    int frames = 1;

protected:
    void Update() override {
        // With a value of 2 the first two updates see 2 and 1 and draw; the third sees 0 and
        // returns.
        if (frames-- <= 0) return;
        m_Block.Clear();
        m_Block.SetColor(PROPERTY_COLOR, Color::RED);
        // Passes the block by pointer; the list has to copy it during this call.
        GetWorld().GetDrawList().DrawMesh(m_Mesh, glm::mat4(1.0f), m_Material, 5, &m_Block);
        // If the list kept the pointer instead of a copy, the recorded draw would read blue rather
        // than red.
        m_Block.SetColor(PROPERTY_COLOR, Color::BLUE);
    }

private:
    std::shared_ptr<const Mesh> m_Mesh;
    std::shared_ptr<const Material> m_Material;
    MaterialPropertyBlock m_Block;
};

class DrawListTest : public ::testing::Test {
protected:
    // A MeshRenderer of `mesh` with one material per slot, on a new root object.
    MeshRenderer& AddRenderer(const std::string& name, std::shared_ptr<Mesh> mesh,
                              Renderer::MaterialList materials) {
        SceneObject& object = m_World.CreateObject(name);
        // The renderer holds no mesh of its own; it draws the one from the filter on the same
        // object.
        object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterials(std::move(materials));
        return renderer;
    }

    // A view into storage that is refilled by every step, so call this again after stepping
    // instead of keeping the span.
    std::span<const DrawCall> Draws() const { return m_World.GetDrawList().GetDraws(); }

    World m_World;
    std::shared_ptr<Mesh> m_Quad = test::MakeQuad();
    std::shared_ptr<Material> m_Material = std::make_shared<Material>(test::MakeLitShader(), "Lit");
};

TEST_F(DrawListTest, RenderersRecordTheirDrawsAtTheEndOfTheFrame) {
    MeshRenderer& renderer = AddRenderer("Crate", m_Quad, {m_Material});
    SceneObject& crate = renderer.GetSceneObject();
    crate.SetLayer(3);
    crate.GetTransform().SetPosition({1, 2, 3});
    MaterialPropertyBlock block;
    block.SetFloat("_Fade", 0.5f);
    renderer.SetPropertyBlock(block);
    // The renderer is complete by now, yet nothing is recorded before the step: setting it up
    // doesn't draw.
    EXPECT_TRUE(Draws().empty());

    m_World.Step(0.02f);
    ASSERT_EQ(Draws().size(), 1u);
    const DrawCall& draw = Draws()[0];
    EXPECT_EQ(draw.mesh, m_Quad);
    EXPECT_EQ(draw.subMeshIndex, 0);
    EXPECT_EQ(draw.material, m_Material);
    EXPECT_EQ(draw.layer, 3);
    EXPECT_EQ(draw.matrix, glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)));
    EXPECT_EQ(draw.properties.GetFloat("_Fade"), 0.5f);
    // Links the draw back to its source, which immediate draws leave empty.
    EXPECT_EQ(draw.renderer, &renderer);
}

TEST_F(DrawListTest, EachSlotWithAMaterialDrawsItsSubMesh) {
    auto eyes = std::make_shared<Material>(test::MakeLitShader(), "Eyes");
    // Three sub-meshes meet four slots. Slots 0 and 2 draw sub-meshes 0 and 2, so an empty slot
    // leaves a gap and doesn't shift the later indices.
    AddRenderer("Head", test::MakeQuad("Head", 3), {m_Material, nullptr, eyes, m_Material});
    m_World.Step(0.02f);
    ASSERT_EQ(Draws().size(), 2u);  // slot 1 is empty, slot 3 has no sub-mesh
    EXPECT_EQ(Draws()[0].subMeshIndex, 0);
    EXPECT_EQ(Draws()[0].material, m_Material);
    EXPECT_EQ(Draws()[1].subMeshIndex, 2);
    EXPECT_EQ(Draws()[1].material, eyes);
}

TEST_F(DrawListTest, ImmediateDrawsKeepACopyOfTheirPropertiesAndComeFirst) {
    // Created before the trail, yet expected second in the list: updates run before renderers
    // record, whatever the order of creation.
    AddRenderer("Crate", m_Quad, {m_Material});
    auto trail = test::MakeQuad("Trail");
    m_World.CreateObject("Trail").AddComponent<ImmediateDrawer>(trail, m_Material);

    m_World.Step(0.02f);
    ASSERT_EQ(Draws().size(), 2u);
    const DrawCall& immediate = Draws()[0];
    EXPECT_EQ(immediate.mesh, trail);
    EXPECT_EQ(immediate.layer, 5);
    EXPECT_EQ(immediate.matrix, glm::mat4(1.0f));
    EXPECT_EQ(immediate.properties.GetColor(PROPERTY_COLOR), Color::RED);
    EXPECT_FALSE(immediate.renderer);
    EXPECT_EQ(Draws()[1].mesh, m_Quad);
}

TEST_F(DrawListTest, IsEmptiedEveryFrame) {
    AddRenderer("Crate", m_Quad, {m_Material});
    m_World.CreateObject("Trail").AddComponent<ImmediateDrawer>(m_Quad, m_Material).frames = 2;
    m_World.Step(0.02f);
    m_World.Step(0.02f);
    // One crate and one trail draw; a list that was not emptied between the steps would hold 4.
    EXPECT_EQ(Draws().size(), 2u);
    // Taken while the list holds two draws, so the single draw of the next frame fits without
    // growing the storage.
    const DrawCall* storage = Draws().data();

    m_World.Step(0.02f);  // the drawer has stopped
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_TRUE(Draws()[0].renderer);
    EXPECT_EQ(Draws().data(), storage);  // the same storage is refilled
}

TEST_F(DrawListTest, DrawsNothingForRenderersThatAreNotActiveAndEnabled) {
    // Each entry hides a working renderer in a different way, through its own state, its object,
    // an ancestor or its mesh source.
    const std::pair<const char*, std::function<void(MeshRenderer&)>> cases[] = {
        {"renderer disabled", [](MeshRenderer& r) { r.SetEnabled(false); }},
        {"object inactive", [](MeshRenderer& r) { r.GetSceneObject().SetActive(false); }},
        {"parent inactive",
         [this](MeshRenderer& r) {
             SceneObject& parent = m_World.CreateObject("Parent");
             // The object stays active itself; only its new parent is switched off, which must be
             // enough to hide it.
             r.GetTransform().SetParent(&parent.GetTransform());
             parent.SetActive(false);
         }},
        {"object destroyed", [this](MeshRenderer& r) { m_World.Destroy(r.GetSceneObject()); }},
        {"renderer destroyed", [this](MeshRenderer& r) { m_World.Destroy(r); }},
        {"no mesh",
         [](MeshRenderer& r) {
             // The filter remains but has nothing to offer, unlike the last case, where the filter
             // itself is gone.
             r.GetSceneObject().GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
         }},
        {"no filter",
         [this](MeshRenderer& r) {
             m_World.Destroy(*r.GetSceneObject().GetComponent<MeshFilter>());
         }},
    };
    for (const auto& [name, hide] : cases) {
        SCOPED_TRACE(name);
        MeshRenderer& renderer = AddRenderer(name, m_Quad, {m_Material});
        // Becomes false once the object is destroyed, which lets the cleanup below work for the
        // case that destroys it.
        const Ref<SceneObject> object = renderer.GetSceneObject();
        hide(renderer);
        m_World.Step(0.02f);
        EXPECT_TRUE(Draws().empty());
        // Removes what the case left behind, so that the next one starts without an old renderer
        // in the world.
        if (object) m_World.Destroy(*object);
    }
}

TEST_F(DrawListTest, DrawsAgainOnceReenabled) {
    // Disabling must not lose the mesh or materials: nothing is assigned again before the second
    // step.
    MeshRenderer& renderer = AddRenderer("Crate", m_Quad, {m_Material});
    renderer.SetEnabled(false);
    m_World.Step(0.02f);
    EXPECT_TRUE(Draws().empty());
    renderer.SetEnabled(true);
    m_World.Step(0.02f);
    EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(DrawListTest, RefusesImmediateDrawsItCannotRecord) {
    DrawList& list = m_World.GetDrawList();
    const glm::mat4 identity(1.0f);
    EXPECT_THROW(list.DrawMesh(nullptr, identity, m_Material, 0), ArgumentError);
    // The quad has one sub-mesh, so index 1 is already past the end.
    EXPECT_THROW(list.DrawMesh(m_Quad, identity, m_Material, 0, nullptr, 1), ArgumentError);
    // Layers run from 0 to 31; this call and the next try the first value beyond each end.
    EXPECT_THROW(list.DrawMesh(m_Quad, identity, m_Material, 32), ArgumentError);
    EXPECT_THROW(list.DrawMesh(m_Quad, identity, m_Material, -1), ArgumentError);
    // Refused calls must leave no partial entry behind.
    EXPECT_TRUE(list.GetDraws().empty());
    list.DrawMesh(m_Quad, identity, nullptr, 0);  // a draw without a material is still recorded
    ASSERT_EQ(list.GetDraws().size(), 1u);
    EXPECT_EQ(list.GetDraws()[0].material, nullptr);
}

}  // namespace
}  // namespace riposte::runtime
