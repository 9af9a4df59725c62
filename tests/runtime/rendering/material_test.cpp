/*
 * Checks how a material answers for its properties: a value set on the material comes first, then
 * the shader's default, then zero or null. Names and PropertyToID identifiers lead to the same
 * value. Keywords are kept per material, and a copy takes values and keywords along but then goes
 * its own way while sharing the shader. Most tests use a fresh material on the shared lit shader
 * fixture.
 */
#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/rendering/material.h"
#include "runtime/rendering/rendering_fixtures.h"

namespace riposte::runtime {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    Material m_Material{test::MakeLitShader(), "Skin"};
};

TEST_F(MaterialTest, ReadsTheShaderDefaultsUntilSet) {
    EXPECT_EQ(m_Material.GetName(), "Skin");
    // Nothing has been set yet, so this and the reads below come from the shader's declarations.
    EXPECT_EQ(m_Material.GetColor("_Color"), Color::WHITE);
    EXPECT_EQ(m_Material.GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(m_Material.GetFloat("_Neck_Shrink"), 0.0f);
    EXPECT_EQ(m_Material.GetVector("_Tiling"), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(m_Material.GetTexture("_MainTex"), nullptr);

    m_Material.SetColor("_Color", Color::RED);
    m_Material.SetFloat("_Neck_Shrink", 0.25f);
    m_Material.SetVector("_Tiling", glm::vec4(2.0f));
    EXPECT_EQ(m_Material.GetColor("_Color"), Color::RED);
    EXPECT_EQ(m_Material.GetFloat("_Neck_Shrink"), 0.25f);
    EXPECT_EQ(m_Material.GetVector("_Tiling"), glm::vec4(2.0f));
}

TEST_F(MaterialTest, NamesAndIdentifiersAddressTheSameValue) {
    // Being constexpr, the identifier is computed at compile time; it still has to match the one
    // derived from the string at run time.
    constexpr PropertyId HOVER = PropertyToID("_HoverSamplePoint");
    m_Material.SetFloat(HOVER, 11.0f);
    EXPECT_EQ(m_Material.GetFloat("_HoverSamplePoint"), 11.0f);
    m_Material.SetFloat("_HoverSamplePoint", 18.0f);
    EXPECT_EQ(m_Material.GetFloat(HOVER), 18.0f);
    m_Material.SetColor(PropertyToID("_Tint"), Color::BLUE);
    EXPECT_EQ(m_Material.GetColor("_Tint"), Color::BLUE);
}

TEST_F(MaterialTest, HasPropertiesTheShaderDeclaresOrTheMaterialSets) {
    EXPECT_TRUE(m_Material.HasProperty("_Glossiness"));
    EXPECT_FALSE(m_Material.HasProperty("_Print"));
    // Setting null still counts as setting: the property exists from here on although the shader
    // doesn't declare it.
    m_Material.SetTexture("_Print", nullptr);
    EXPECT_TRUE(m_Material.HasProperty("_Print"));

    // The typed checks follow the declared type; a range holds a float.
    EXPECT_TRUE(m_Material.HasFloat("_Neck_Shrink"));
    EXPECT_FALSE(m_Material.HasFloat("_Color"));
    EXPECT_TRUE(m_Material.HasColor("_Color"));
    // Colours and vectors are told apart by declared type, even though both can carry four
    // numbers.
    EXPECT_FALSE(m_Material.HasColor("_Tiling"));
    EXPECT_TRUE(m_Material.HasVector("_Tiling"));
    EXPECT_TRUE(m_Material.HasTexture("_MainTex"));
    // Not declared by the shader, so its type comes from the call that set it.
    EXPECT_TRUE(m_Material.HasTexture("_Print"));
    EXPECT_FALSE(m_Material.HasTexture("_Glossiness"));
}

TEST_F(MaterialTest, MissingValuesReadZero) {
    EXPECT_EQ(m_Material.GetFloat("_Missing"), 0.0f);
    // A read of the wrong type gives zero; it neither throws nor reinterprets the colour.
    EXPECT_EQ(m_Material.GetFloat("_Color"), 0.0f);  // declared, but not a float
    EXPECT_EQ(m_Material.GetColor("_Missing"), Color::CLEAR);
    EXPECT_EQ(m_Material.GetVector("_Missing"), glm::vec4(0.0f));
    EXPECT_EQ(m_Material.GetTexture("_Missing"), nullptr);
}

TEST(Material, TexturesOverrideTheDefaultEvenWithNone) {
    auto white = std::make_shared<Texture>("white");
    auto print = std::make_shared<Texture>("print");
    auto shader = std::make_shared<Shader>("Textured");
    shader->AddTexture("_Print", white);
    Material material(shader);
    EXPECT_EQ(material.GetTexture("_Print"), white);
    material.SetTexture("_Print", print);
    EXPECT_EQ(material.GetTexture("_Print"), print);
    // Null is an override, not a removal. A getter that treated a null value as unset would fall
    // back to white here.
    material.SetTexture("_Print", nullptr);
    EXPECT_EQ(material.GetTexture("_Print"), nullptr);
}

TEST_F(MaterialTest, EnablesAndDisablesKeywords) {
    EXPECT_FALSE(m_Material.IsKeywordEnabled("_CUSTOMIZATION"));
    m_Material.EnableKeyword("_CUSTOMIZATION");
    // Enabling twice must store the keyword once: the list below shows it a single time, and one
    // DisableKeyword is enough to remove it.
    m_Material.EnableKeyword("_CUSTOMIZATION");
    m_Material.EnableKeyword("_OTHER");
    EXPECT_TRUE(m_Material.IsKeywordEnabled("_CUSTOMIZATION"));
    EXPECT_EQ(m_Material.GetEnabledKeywords(),
              (std::vector<std::string>{"_CUSTOMIZATION", "_OTHER"}));
    m_Material.DisableKeyword("_CUSTOMIZATION");
    EXPECT_FALSE(m_Material.IsKeywordEnabled("_CUSTOMIZATION"));
    EXPECT_TRUE(m_Material.IsKeywordEnabled("_OTHER"));
}

TEST_F(MaterialTest, ACopyIsIndependent) {
    m_Material.SetFloat("_Glossiness", 0.9f);
    m_Material.EnableKeyword("_CUSTOMIZATION");
    Material copy = m_Material;
    // The same shader pointer, so copying a material doesn't duplicate its shader.
    EXPECT_EQ(copy.GetShader(), m_Material.GetShader());
    EXPECT_EQ(copy.GetFloat("_Glossiness"), 0.9f);
    EXPECT_TRUE(copy.IsKeywordEnabled("_CUSTOMIZATION"));

    // Changes go to the copy after it was made; the original must still read 0.9 and keep its
    // keyword.
    copy.SetFloat("_Glossiness", 0.1f);
    copy.DisableKeyword("_CUSTOMIZATION");
    EXPECT_EQ(m_Material.GetFloat("_Glossiness"), 0.9f);
    EXPECT_TRUE(m_Material.IsKeywordEnabled("_CUSTOMIZATION"));
}

// The constructor itself throws, so no material without a shader comes into being this way.
TEST(Material, RefusesANullShader) { EXPECT_THROW(Material(nullptr), ArgumentError); }

}  // namespace
}  // namespace riposte::runtime
