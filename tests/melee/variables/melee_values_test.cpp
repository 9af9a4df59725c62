/*
 * Checks the variable values that hold a melee weapon, a shield or a skill, both directly and
 * through the framework's type registry. Assets travel as type-erased values: a value given one of
 * its own asset class holds and shows it, and one given something else holds none. The values
 * share their assets rather than duplicating them, and they are left out when an object's
 * variables are saved.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <typeindex>

#include "melee/melee_types.h"
#include "melee/variables/value_melee_weapon.h"
#include "melee/variables/value_shield.h"
#include "melee/variables/value_skill.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/variables/built_in_values.h"
#include "platform/framework/variables/local_name_variables.h"
#include "platform/framework/variables/untyped.h"
#include "platform/framework/variables/value_types.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee::test {
namespace {

using framework::ToUntyped;

// The name matters because ToString shows it, which is how the tests tell which asset a value
// holds.
template <class A>
std::shared_ptr<A> Named(const char* name) {
    auto asset = std::make_shared<A>();
    asset->SetName(name);
    return asset;
}

class MeleeValuesTest : public ::testing::Test {
protected:
    // CreateValue and Save both work from this world's types, so the registrations have to come
    // before any test body.
    MeleeValuesTest() {
        framework::RegisterFrameworkTypes(m_World.Types());
        RegisterMeleeTypes(m_World.Types());
    }

    runtime::World m_World;
    std::shared_ptr<MeleeWeapon> m_Sword = Named<MeleeWeapon>("Sword");
    std::shared_ptr<Shield> m_Buckler = Named<Shield>("Buckler");
    std::shared_ptr<Skill> m_Slash = Named<Skill>("Slash");
};

TEST_F(MeleeValuesTest, EachTypeIsRegisteredUnderItsIdAndHoldsItsAssetClass) {
    struct Case {
        framework::IdString typeId;
        std::any asset;
        std::type_index type;
        const char* name;
    };
    const Case cases[] = {
        {ValueMeleeWeapon::TYPE_ID, ToUntyped(m_Sword), typeid(MeleeWeapon), "Sword"},
        {ValueShield::TYPE_ID, ToUntyped(m_Buckler), typeid(Shield), "Buckler"},
        {ValueSkill::TYPE_ID, ToUntyped(m_Slash), typeid(Skill), "Slash"},
    };
    EXPECT_EQ(ValueMeleeWeapon::TYPE_ID.String(), "melee-weapon");
    EXPECT_EQ(ValueShield::TYPE_ID.String(), "shield");
    EXPECT_EQ(ValueSkill::TYPE_ID.String(), "skill");
    for (const Case& c : cases) {
        std::unique_ptr<framework::VariableValue> value =
            framework::CreateValue(m_World.Types(), c.typeId, c.asset);
        ASSERT_NE(value, nullptr) << c.typeId.String();
        EXPECT_EQ(value->TypeID(), c.typeId);
        EXPECT_EQ(value->Type(), c.type);
        EXPECT_EQ(value->ToString(), c.name);
        // This is what keeps these values out of the save in the last test.
        EXPECT_FALSE(value->CanSave());
        // A number is no asset: setting it neither throws nor keeps the former asset, but empties
        // the value.
        value->Set(std::any(1.0));
        EXPECT_EQ(value->ToString(), "(none)");
    }
}

TEST_F(MeleeValuesTest, ASkillValueSetToAShieldHoldsNone) {
    ValueSkill skill(m_Slash);
    // A shield is a melee asset too, but of the wrong class. The slash held before must be
    // dropped, not kept.
    skill.Set(ToUntyped(m_Buckler));
    EXPECT_EQ(skill.Value(), nullptr);
    EXPECT_EQ(skill.ToString(), "(none)");
    // The factory follows the same rule: it returns a value holding none, not a null pointer.
    EXPECT_EQ(ValueSkill::CreateValue(ToUntyped(m_Buckler))->ToString(), "(none)");
}

TEST_F(MeleeValuesTest, ACopySharesTheWeaponAndChangesAlone) {
    const ValueMeleeWeapon first(m_Sword);
    // Copies the holder, not the asset: both values point to the same sword until one of them is
    // set.
    std::unique_ptr<framework::VariableValue> copy = first.Copy();
    EXPECT_EQ(framework::FromUntyped<std::shared_ptr<MeleeWeapon>>(copy->Get()), m_Sword);
    copy->Set(ToUntyped(Named<MeleeWeapon>("Axe")));
    EXPECT_EQ(copy->ToString(), "Axe");
    EXPECT_EQ(first.Value(), m_Sword);
}

TEST_F(MeleeValuesTest, SavingAnObjectsVariablesLeavesOutMeleeAssets) {
    runtime::SceneObject& object = m_World.CreateObject("hero");
    framework::NameVariables& names =
        object.AddComponent<framework::LocalNameVariables>().Variables();
    names.Set("weapon", std::make_unique<ValueMeleeWeapon>(m_Sword));
    names.Set("shield", std::make_unique<ValueShield>(m_Buckler));
    names.Set("skill", std::make_unique<ValueSkill>(m_Slash));
    // An ordinary value among the assets, so that the test can tell skipping them from saving
    // nothing at all.
    names.Set("level", std::make_unique<framework::ValueNumber>(2.0));

    // Leaving out a value is not an error: the save must still succeed.
    const runtime::WriteResult saved = names.Save({&m_World.Types(), nullptr});
    ASSERT_TRUE(saved) << saved.message;
    ASSERT_EQ(saved.value["m_Variables"].size(), 1u);
    EXPECT_EQ(saved.value["m_Variables"][0]["m_Name"], "level");
}

}  // namespace
}  // namespace riposte::melee::test
