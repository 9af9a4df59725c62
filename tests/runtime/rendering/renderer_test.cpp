/*
 * Checks how renderers share materials and when they get their own. GetSharedMaterial returns what
 * is in a slot, while GetMaterial and GetMaterials first replace a shared material with a private
 * copy, once per slot. Assigning a shared material makes the slot shared again. Property blocks
 * are separate from this and are copied both ways.
 */
#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/rendering/mesh_renderer.h"
#include "platform/runtime/world/world.h"
#include "runtime/rendering/rendering_fixtures.h"

namespace riposte::runtime {
namespace {

// Two renderers sharing one material asset in their first slot.
class RendererTest : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so the renderers and materials declared
    // below already exist here.
    RendererTest() {
        m_First.SetSharedMaterials({m_Skin, m_Eyes});
        m_Second.SetSharedMaterials({m_Skin});
    }

    // Declared first because the renderer references are initialised from objects created in it.
    World m_World;
    std::shared_ptr<Material> m_Skin = std::make_shared<Material>(test::MakeLitShader(), "Skin");
    std::shared_ptr<Material> m_Eyes = std::make_shared<Material>(test::MakeLitShader(), "Eyes");
    MeshRenderer& m_First = m_World.CreateObject("First").AddComponent<MeshRenderer>();
    MeshRenderer& m_Second = m_World.CreateObject("Second").AddComponent<MeshRenderer>();
};

TEST_F(RendererTest, OwnMaterialsAreCopiesThatLeaveTheSharedOnesUntouched) {
    m_Skin->SetFloat("_Glossiness", 0.8f);
    const Renderer::MaterialList& own = m_First.GetMaterials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], m_Skin);
    EXPECT_NE(own[1], m_Eyes);
    EXPECT_EQ(own[0]->GetName(), "Skin (Instance)");
    EXPECT_EQ(own[0]->GetFloat("_Glossiness"), 0.8f);  // copied when made

    own[0]->SetColor("_Color", Color::RED);
    EXPECT_EQ(m_Skin->GetColor("_Color"), Color::WHITE);
    EXPECT_EQ(m_Second.GetSharedMaterial(0), m_Skin);
    // This call makes the second renderer's own copy from the shared skin, which is still white.
    EXPECT_EQ(m_Second.GetMaterial(0)->GetColor("_Color"), Color::WHITE);
}

TEST_F(RendererTest, InstancesAreMadeOnceAndReplaceTheSharedSlots) {
    const std::shared_ptr<Material> instance = m_First.GetMaterial(1);
    EXPECT_EQ(m_First.GetSharedMaterial(1), instance);
    EXPECT_EQ(m_First.GetSharedMaterial(0), m_Skin);  // only the slot asked for
    // Copies slot 0 now, but slot 1 already has its instance and keeps it.
    EXPECT_EQ(m_First.GetMaterials()[1], instance);
    EXPECT_EQ(m_First.GetMaterial(1), instance);
}

TEST_F(RendererTest, AssigningASharedMaterialAgainMakesTheSlotSharedAgain) {
    // Holding the old instance keeps its address in use, so the later inequality can't fail
    // through a reused address.
    const std::shared_ptr<Material> first = m_First.GetMaterial(0);
    m_First.SetSharedMaterial(0, m_Skin);
    EXPECT_EQ(m_First.GetSharedMaterial(0), m_Skin);
    const std::shared_ptr<Material> second = m_First.GetMaterial(0);
    EXPECT_NE(second, m_Skin);
    EXPECT_NE(second, first);
}

TEST_F(RendererTest, EmptySlotsStayEmptyAndUnknownSlotsAreRefused) {
    m_First.SetSharedMaterials({nullptr, m_Eyes});
    // There is nothing to copy in an empty slot, so it stays null and doesn't throw.
    EXPECT_EQ(m_First.GetMaterials()[0], nullptr);
    EXPECT_EQ(m_First.GetMaterialCount(), 2);
    EXPECT_THROW((void)m_First.GetSharedMaterial(2), ArgumentError);
    EXPECT_THROW((void)m_First.GetMaterial(-1), ArgumentError);
    EXPECT_THROW(m_First.SetSharedMaterial(2, m_Skin), ArgumentError);
}

TEST_F(RendererTest, PropertyBlocksAreCopiedInAndOut) {
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::GREEN);
    m_First.SetPropertyBlock(block);
    // Changed after being handed over; the renderer must still report green.
    block.SetColor("_Color", Color::BLUE);

    MaterialPropertyBlock read;
    m_First.GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color::GREEN);
    // read still holds green from the first renderer. A renderer without a block must empty it,
    // not leave it as it is.
    m_Second.GetPropertyBlock(read);
    EXPECT_TRUE(read.IsEmpty());
}

}  // namespace
}  // namespace riposte::runtime
