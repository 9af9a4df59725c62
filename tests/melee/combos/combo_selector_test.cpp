/*
 * Checks which combo tree a selector yields for each of its sources, and how a combos asset is
 * read from and written to JSON. The fixture shares one type registry and one asset database,
 * which already holds the skill that documents refer to by name. One test loads a document and
 * inspects the tree it made; the other writes a tree built in code and compares a single item.
 */
#include "melee/combos/combo_selector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "melee/combos/combos.h"
#include "melee/melee_types.h"
#include "melee/skill/skill.h"
#include "platform/framework/framework_types.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {
namespace {

TEST(ComboSelector, YieldsTheChosenTree) {
    ComboSelector selector;
    EXPECT_EQ(selector.Get(), nullptr);  // from an asset by default, and none is set

    // Addresses are compared, so the selector must hand out the asset's own tree and not a copy of
    // it.
    auto combos = std::make_shared<Combos>();
    selector.SetCombosAsset(combos);
    EXPECT_EQ(selector.Get(), &combos->Get());

    selector.SetCombosFrom(ComboSelector::CombosFrom::Embedded);
    EXPECT_EQ(selector.Get(), &selector.CombosEmbed());

    // A source value that Get() must refuse by throwing. Returning nullptr would look the same as
    // an asset source with no asset set.
    selector.SetCombosFrom(static_cast<ComboSelector::CombosFrom>(2));
    EXPECT_THROW((void)selector.Get(), runtime::ArgumentOutOfRangeError);
}

// Ids 4 and 9 differ from the nodes' positions 0 and 1, so a lookup by position would fail. The
// child leaves out m_Key and m_Skill to show what an item holds when the file is silent.
constexpr std::string_view COMBOS_FILE = R"({
    "type": "Combos",
    "m_Name": "SwordCombos",
    "m_Combos": {
        "m_Nodes": [
            {"m_Id": 4, "m_Parent": -1, "m_Children": [9],
             "m_Value": {"m_Key": 2, "m_HasDelay": {"m_IsEnabled": true, "m_Value": 0.25},
                         "m_Skill": "Slash"}},
            {"m_Id": 9, "m_Parent": 4, "m_Children": [],
             "m_Value": {"m_Mode": 1, "m_When": 0, "m_AutoRelease": true,
                         "m_Timeout": {"m_Property": {"type": "GetNumberConstant", "m_Value": 2}},
                         "m_HasDelay": {"m_IsEnabled": true, "m_Value": 0.75}}}
        ],
        "m_Roots": [4]
    }
})";

class CombosAssetTest : public ::testing::Test {
protected:
    CombosAssetTest() {
        framework::RegisterFrameworkTypes(m_Types);
        RegisterMeleeTypes(m_Types);
        m_Slash->SetName("Slash");
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(m_Database.Add(m_Slash));
    }

    runtime::TypeRegistry m_Types;
    runtime::AssetDatabase m_Database;
    std::shared_ptr<Skill> m_Slash = std::make_shared<Skill>();
};

TEST_F(CombosAssetTest, ReadsItsTreeAndSwitchesRootDelaysOff) {
    const runtime::ReadResult read = m_Database.Load(COMBOS_FILE, "combos/sword.json", m_Types);
    ASSERT_TRUE(read) << read.message;
    const auto combos = m_Database.Find<Combos>("SwordCombos");
    ASSERT_NE(combos, nullptr);
    const ComboTree& tree = combos->Get();

    const ComboItem* root = tree.Get(4);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Key(), MeleeKey::C);
    EXPECT_EQ(root->Skill(), m_Slash);
    // The file enables this delay, but node 4 is a root, so reading turns it off. The value 0.25
    // survives, and child 9 keeps its own delay enabled.
    EXPECT_FALSE(root->HasDelay().IsEnabled());
    EXPECT_EQ(root->HasDelay().Value(), 0.25f);

    const ComboItem* child = tree.Get(9);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(tree.Parent(9), 4);
    // The document gives this node no key, so A is the default.
    EXPECT_EQ(child->Key(), MeleeKey::A);
    EXPECT_EQ(child->Mode(), MeleeMode::Charge);
    EXPECT_TRUE(child->AutoRelease());
    EXPECT_EQ(child->GetTimeout(framework::ScriptArgs()), 2.0f);
    EXPECT_TRUE(child->HasDelay().IsEnabled());
    EXPECT_EQ(child->Skill(), nullptr);
    EXPECT_EQ(child->ToString(), "(none)");
}

TEST_F(CombosAssetTest, WritesItemsInFieldOrderWithTheSkillByName) {
    Combos combos;
    ComboItem item;
    item.SetSkill(m_Slash);
    combos.Get().AddRoot(std::move(item));

    const runtime::WriteResult written = runtime::WriteJson(combos, {&m_Types, nullptr});
    ASSERT_TRUE(written) << written.message;
    // Only the skill was set, so the other members pin the defaults of a new item. A changed
    // default or an added field must be reflected here.
    const runtime::Json expected = runtime::Json::parse(R"({
        "m_IsDisabled": false, "m_Key": 0, "m_Mode": 0, "m_When": 0, "m_AutoRelease": false,
        "m_Timeout": {"m_Property": {"type": "GetNumberConstant", "m_Value": 1.0}},
        "m_HasDelay": {"m_IsEnabled": false, "m_Value": 0.5},
        "m_Conditions": {"m_List": []},
        "m_Skill": "Slash"})");
    EXPECT_EQ(written.value["m_Combos"]["m_Nodes"][0]["m_Value"], expected);
}

}  // namespace
}  // namespace riposte::melee
