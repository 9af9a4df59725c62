/*
 * Checks an asset database that keeps assets under unique names and finds them by exact name,
 * optionally narrowed by type. Assets enter directly through Add or as JSON text through Load,
 * which also takes a path to quote in its messages and the registry of known types. The tests pin
 * that a refused asset leaves the stored set unchanged.
 */
#include "platform/runtime/assets/asset_database.h"

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "runtime/serialization/test_records.h"

namespace riposte::runtime::test {
namespace {

std::shared_ptr<Weapon> NamedWeapon(const char* name) {
    auto weapon = std::make_shared<Weapon>();
    weapon->SetName(name);
    return weapon;
}

TEST(AssetDatabase, FindsAssetsByExactNameAndType) {
    AssetDatabase assets;
    std::shared_ptr<Weapon> sword = NamedWeapon("Sword");
    ASSERT_TRUE(assets.Add(sword));

    EXPECT_EQ(assets.Find("Sword"), sword);
    EXPECT_EQ(assets.Find<Weapon>("Sword"), sword);
    // The name exists but belongs to a Weapon, so asking for a Shield gives null.
    EXPECT_EQ(assets.Find<Shield>("Sword"), nullptr);
    EXPECT_EQ(assets.Find("sword"), nullptr);
}

TEST(AssetDatabase, RefusesNullUnnamedAndDuplicateAssets) {
    AssetDatabase assets;
    std::shared_ptr<Weapon> first = NamedWeapon("Sword");
    ASSERT_TRUE(assets.Add(first));

    // Null throws, while an empty or taken name only returns false, so a caller has to look at the
    // result.
    EXPECT_THROW(static_cast<void>(assets.Add(nullptr)), ArgumentError);
    EXPECT_FALSE(assets.Add(NamedWeapon("")));
    EXPECT_FALSE(assets.Add(NamedWeapon("Sword")));
    ASSERT_EQ(assets.Assets().size(), 1u);
    // The first asset keeps the name; the refused one does not replace it.
    EXPECT_EQ(assets.Find("Sword"), first);
}

TEST(AssetDatabase, LoadsAssetDocumentsThatReferToEarlierAssets) {
    TestWorld world;
    AssetDatabase assets;

    // Sword is loaded first so that the name in Buckler's m_Counter has an asset to resolve to.
    ReadResult sword = assets.Load(R"({"type": "Weapon", "m_Name": "Sword", "m_Damage": 25})",
                                   "weapons/sword.json", world.types);
    ReadResult buckler =
        assets.Load(R"({"type": "Shield", "m_Name": "Buckler", "m_Counter": "Sword"})",
                    "shields/buckler.json", world.types);

    ASSERT_TRUE(sword.ok) << sword.message;
    ASSERT_TRUE(buckler.ok) << buckler.message;
    ASSERT_EQ(assets.Assets().size(), 2u);
    EXPECT_EQ(assets.Assets()[0]->Name(), "Sword");
    EXPECT_EQ(assets.Find<Weapon>("Sword")->m_Damage, 25);
    // Compares pointers: the reference leads to the stored instance itself.
    EXPECT_EQ(assets.Find<Shield>("Buckler")->m_Counter, assets.Find<Weapon>("Sword"));
}

TEST(AssetDatabase, LoadErrorsNameTheFileAndAddNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type": "Spear", "m_Name": "Pike"})",
         "weapons/bad.json: type: unknown type 'Spear' (line 1)"},
        {"{\"type\": \"Weapon\",\n \"m_Name\": \"Axe\",\n \"m_Damage\": \"high\"}",
         "weapons/bad.json: m_Damage: expected an integer (line 3)"},
        {"{\"type\": \"Weapon\",\n \"m_Damage\": 3}",
         "weapons/bad.json: m_Name: an asset needs a name (line 1)"},
        {"{\"type\": \"Weapon\",\n \"m_Name\": \"Sword\"}",
         "weapons/bad.json: m_Name: an asset named 'Sword' already exists (line 2)"},
        {"null", "weapons/bad.json: expected an asset, not null (line 1)"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        std::size_t count = world.assets.Assets().size();

        ReadResult result = world.assets.Load(c.text, "weapons/bad.json", world.types);

        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(world.assets.Assets().size(), count) << c.text;
    }
}

}  // namespace
}  // namespace riposte::runtime::test
