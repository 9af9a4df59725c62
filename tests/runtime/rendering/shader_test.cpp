/*
 * Pins down how a shader keeps what is declared on it: an ordered property list searchable by name
 * or numeric id, a default for each kind of property, and a keyword list without repeats. The
 * first test reads the shared lit shader from the fixtures, while the others build a small shader
 * of their own through the chained Add calls. Textures are covered at the end, for their name,
 * size and refusal of negative sizes.
 */
#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/rendering/shader.h"
#include "runtime/rendering/rendering_fixtures.h"

namespace riposte::runtime {
namespace {

struct DeclaredCase {
    const char* name;
    ShaderPropertyType type;
};

TEST(Shader, DeclaresPropertiesWithTheirTypesInOrder) {
    const auto shader = test::MakeLitShader();
    const DeclaredCase cases[] = {{"_Color", ShaderPropertyType::Color},
                                  {"_Glossiness", ShaderPropertyType::Float},
                                  {"_Neck_Shrink", ShaderPropertyType::Range},
                                  {"_Tiling", ShaderPropertyType::Vector},
                                  {"_MainTex", ShaderPropertyType::Texture}};
    // Stops the test on a mismatch, because the loop below indexes both lists with one counter.
    ASSERT_EQ(shader->GetProperties().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const ShaderProperty& property = shader->GetProperties()[i];
        EXPECT_EQ(property.name, cases[i].name);
        EXPECT_EQ(property.type, cases[i].type);
        EXPECT_EQ(property.id, PropertyToID(cases[i].name));
        EXPECT_TRUE(shader->HasProperty(cases[i].name));
        // Compares addresses: the lookup must give the element held in the list itself, not an
        // equal copy.
        EXPECT_EQ(shader->FindProperty(PropertyToID(cases[i].name)), &property);
    }
    EXPECT_FALSE(shader->HasProperty("_Missing"));
    EXPECT_EQ(shader->FindProperty(PropertyToID("_Missing")), nullptr);
}

TEST(Shader, KeepsTheDefaultOfEachKind) {
    auto white = std::make_shared<Texture>("white", 4, 4);
    Shader shader("Defaults");
    shader.AddFloat("_F", 0.25f)
        .AddRange("_R", 0.75f, 0.5f, 2.0f)
        .AddColor("_C", Color::RED)
        .AddVector("_V", glm::vec4(1, 2, 3, 4))
        .AddTexture("_T", white);
    EXPECT_EQ(shader.FindProperty(PropertyToID("_F"))->defaultFloat, 0.25f);
    // A range keeps its start value apart from its limits: 0.75 lands in defaultFloat, while (0.5,
    // 2.0) is the pair of bounds.
    const ShaderProperty* range = shader.FindProperty(PropertyToID("_R"));
    EXPECT_EQ(range->defaultFloat, 0.75f);
    EXPECT_EQ(range->range, glm::vec2(0.5f, 2.0f));
    EXPECT_EQ(shader.FindProperty(PropertyToID("_C"))->defaultColor, Color::RED);
    EXPECT_EQ(shader.FindProperty(PropertyToID("_V"))->defaultVector, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(shader.FindProperty(PropertyToID("_T"))->defaultTexture, white);
}

TEST(Shader, RefusesAPropertyDeclaredTwice) {
    Shader shader("Twice");
    shader.AddFloat("_Value", 1.0f);
    // The second declaration is of another kind, so the clash is decided by name alone. The count
    // of 1 afterwards shows that the refused call added nothing.
    EXPECT_THROW(shader.AddColor("_Value", Color::WHITE), ArgumentError);
    EXPECT_EQ(shader.GetProperties().size(), 1u);
}

TEST(Shader, DeclaresLocalKeywordsOnce) {
    Shader shader("Keywords");
    // Unlike a property, a keyword may be repeated: the second _HOVER is dropped without an error
    // and the order of first declaration stays.
    shader.AddLocalKeyword("_CUSTOMIZATION").AddLocalKeyword("_HOVER").AddLocalKeyword("_HOVER");
    EXPECT_TRUE(shader.HasLocalKeyword("_CUSTOMIZATION"));
    EXPECT_TRUE(shader.HasLocalKeyword("_HOVER"));
    EXPECT_FALSE(shader.HasLocalKeyword("_customization"));
    EXPECT_EQ(shader.GetLocalKeywords(), (std::vector<std::string>{"_CUSTOMIZATION", "_HOVER"}));
}

TEST(Texture, KeepsItsNameAndSizeAndRefusesANegativeSize) {
    const Texture texture("T_Transparent", 2, 8);
    EXPECT_EQ(texture.GetName(), "T_Transparent");
    EXPECT_EQ(texture.GetWidth(), 2);
    EXPECT_EQ(texture.GetHeight(), 8);
    EXPECT_THROW(Texture("bad", -1, 4), ArgumentError);
    EXPECT_THROW(Texture("bad", 4, -1), ArgumentError);
}

}  // namespace
}  // namespace riposte::runtime
