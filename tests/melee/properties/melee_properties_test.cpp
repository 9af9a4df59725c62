/*
 * Checks the getters and setters that connect melee weapons, shields, skills and locations to
 * characters and variables. The fixture makes its character the player, gives it local name
 * variables and registers the types with the world. Most tests equip named assets or store them in
 * a variable, then read them back through a property with args whose self is the player. Others
 * cover what comes back when the character, the variable's type or the property's kind does not
 * fit, and the JSON form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include <glm/vec3.hpp>

#include "melee/melee_types.h"
#include "melee/properties/get_bool_melee_is_blocking.h"
#include "melee/properties/get_location_melee.h"
#include "melee/properties/get_shield_melee.h"
#include "melee/properties/get_shield_variables.h"
#include "melee/properties/get_skill_variables.h"
#include "melee/properties/get_weapon_melee.h"
#include "melee/properties/property_get_skill.h"
#include "melee/properties/property_set_skill.h"
#include "melee/properties/set_melee_weapon_variables.h"
#include "melee/properties/set_skill_variables.h"
#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "melee/variables/value_shield.h"
#include "melee/variables/value_skill.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/input/player_registry.h"
#include "platform/framework/variables/local_name_variables.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "support/character_fixture.h"

namespace riposte::melee::test {
namespace {

using runtime::Json;

// The id is set only for types derived from framework::Weapon; the branch is resolved at compile
// time, so skills and shields compile without it.
template <class A>
std::shared_ptr<A> Named(const char* name) {
    auto asset = std::make_shared<A>();
    asset->SetName(name);
    if constexpr (std::is_base_of_v<framework::Weapon, A>) asset->SetId(name);  // equip key
    return asset;
}

// The fixture's character is the player; it has local name variables.
class MeleePropertiesTest : public testing::CharacterFixture {
protected:
    MeleePropertiesTest() {
        framework::RegisterFrameworkTypes(m_World.Types());
        RegisterMeleeTypes(m_World.Types());
        framework::PlayerRegistry::Get(m_World).SetPlayer(&m_Object);
    }

    // Nothing is unequipped here, so weapons add up in call order, which the shield test relies
    // on.
    void Equip(std::shared_ptr<framework::Weapon> weapon) {
        (void)m_Character.GetCombat().Equip(std::move(weapon));
    }
    static std::shared_ptr<MeleeWeapon> WithShield(const char* name,
                                                   std::shared_ptr<Shield> shield) {
        auto weapon = Named<MeleeWeapon>(name);
        weapon->SetShield(std::move(shield));
        return weapon;
    }

    framework::ScriptArgs m_Args{&m_Object, nullptr};
    framework::NameVariables& m_Names =
        m_Object.AddComponent<framework::LocalNameVariables>().Variables();
    // It has no CharacterHost, so it stands for an object without a character, whether as the
    // args' self or as the player.
    runtime::SceneObject& m_Stranger = m_World.CreateObject("stranger");
};

TEST_F(MeleePropertiesTest, CurrentEquippedSkipsWeaponsThatAreNotMelee) {
    const auto getter = GetWeaponMeleeCharacter::Create();
    EXPECT_EQ(getter.Get(m_Args), nullptr);
    Equip(Named<framework::Weapon>("Bow"));
    EXPECT_EQ(getter.Get(m_Args), nullptr);
    const auto sword = Named<MeleeWeapon>("Sword");
    Equip(sword);
    // The bow is still equipped and came first, so the getter has to pass over it to reach the
    // sword.
    EXPECT_EQ(getter.Get(m_Args), sword);
    // The player is unchanged here, so the null shows that this getter follows the args' self and
    // not the registered player.
    EXPECT_EQ(getter.Get(framework::ScriptArgs(&m_Stranger, nullptr)), nullptr);
}

TEST_F(MeleePropertiesTest, CurrentShieldIsTheFirstInEquipOrderNotTheGuards) {
    const auto getter = GetShieldMeleeCurrentWeapon::Create();
    const auto buckler = Named<Shield>("Buckler");
    const auto tower = Named<Shield>("Tower");
    // The priority of 5 outranks the buckler's default, which makes the guard choose the tower
    // although it was equipped last. The getter ignores priority, so the two answers differ.
    tower->SetPriority(5);
    Equip(Named<MeleeWeapon>("Sword"));
    EXPECT_EQ(getter.Get(m_Args), nullptr);
    Equip(WithShield("Dagger", buckler));
    Equip(WithShield("Mace", tower));

    EXPECT_EQ(getter.Get(m_Args), buckler);
    EXPECT_EQ(m_Character.GetCombat().GetGuard().Shield(), tower);
    framework::PlayerRegistry::Get(m_World).SetPlayer(&m_Stranger);
    // The args still name the armed character as self; the result turns null because this getter
    // starts from the registered player.
    EXPECT_EQ(getter.Get(m_Args), nullptr);
}

TEST_F(MeleePropertiesTest, IsBlockingFollowsThePlayersGuard) {
    const auto getter = GetBoolMeleeIsBlocking::Create();
    Equip(WithShield("Dagger", Named<Shield>("Buckler")));
    EXPECT_FALSE(getter.Get(m_Args));
    ASSERT_TRUE(m_Character.GetCombat().GetGuard().Raise());
    EXPECT_TRUE(getter.Get(m_Args));
    // The guard is still raised at this point, so false comes from the missing player.
    framework::PlayerRegistry::Get(m_World).SetPlayer(nullptr);
    EXPECT_FALSE(getter.Get(m_Args));
}

TEST_F(MeleePropertiesTest, VariableGettersYieldNoneForAValueOfAnotherType) {
    const auto buckler = Named<Shield>("Buckler");
    m_Names.Set("held", std::make_unique<ValueShield>(buckler));
    // The variable exists but holds a shield, so the skill getter gives null. Its text is the
    // variable's name, whatever the value's type.
    GetSkillLocalName skills;
    skills.m_Variable.SetName("held");
    EXPECT_EQ(skills.Get(m_Args), nullptr);
    EXPECT_EQ(skills.ToString(), "held");

    GetShieldLocalName shields;
    shields.m_Variable.SetName("held");
    EXPECT_EQ(shields.Get(m_Args), buckler);
    const auto slash = Named<Skill>("Slash");
    // Setting the same name again replaces the shield with a skill, and the getter that gave null
    // above now finds it.
    m_Names.Set("held", std::make_unique<ValueSkill>(slash));
    EXPECT_EQ(skills.Get(m_Args), slash);
}

TEST_F(MeleePropertiesTest, SettingASkillThroughNoneChangesNothing) {
    // A default setter has no kind to store through. Both overloads, by args and by object, must
    // accept the call and leave the variables empty.
    const PropertySetSkill none;
    none.Set(Named<Skill>("Slash"), m_Args);
    none.Set(Named<Skill>("Slash"), &m_Object);
    EXPECT_EQ(none.Get(m_Args), nullptr);
    EXPECT_TRUE(m_Names.Variables().empty());
    EXPECT_EQ(PropertyGetSkill().Get(m_Args), nullptr);  // a fixed none skill
    EXPECT_EQ(PropertyGetSkill().ToString(), "(none)");
}

TEST_F(MeleePropertiesTest, WeaponSettersKeepOnlyMeleeWeaponsInTheirVariable) {
    SetMeleeWeaponLocalName kind;
    kind.m_Variable.SetName("main");
    const auto sword = Named<MeleeWeapon>("Sword");
    kind.Set(sword, m_Args);
    ASSERT_NE(m_Names.Find("main"), nullptr);
    EXPECT_EQ(m_Names.Find("main")->TypeID().String(), "melee-weapon");
    EXPECT_EQ(kind.Get(m_Args), sword);
    // Passing a weapon that is not melee clears what the variable yields; the sword set before
    // does not remain.
    kind.Set(Named<framework::Weapon>("Bow"), m_Args);
    EXPECT_EQ(kind.Get(m_Args), nullptr);
}

TEST_F(MeleePropertiesTest, SkillsGoThroughAGlobalVariable) {
    // The setter and the getter share only this asset and the name "next", so the skill can reach
    // the getter only through the global variable.
    auto globals = std::make_shared<framework::GlobalNameVariables>();
    SetSkillGlobalName to;
    to.m_Variable.SetAsset(globals);
    to.m_Variable.SetName("next");
    GetSkillGlobalName from;
    from.m_Variable.SetAsset(globals);
    from.m_Variable.SetName("next");
    const auto slash = Named<Skill>("Slash");
    to.Set(slash, m_Args);
    EXPECT_EQ(from.Get(m_Args), slash);
    // An instance getter holds its skill itself, so an object without variables reads it just as
    // well.
    EXPECT_EQ(GetSkillInstance::Create(slash).Get(&m_Stranger), slash);
}

TEST_F(MeleePropertiesTest, LocationsPlaceOneObjectAUnitFromTheOther) {
    m_Object.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    m_Stranger.GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    const framework::ScriptArgs args(&m_Object, &m_Stranger);
    // With self at z 0 and target at z 4, self is placed one unit short of the target, at 4 - 1 =
    // 3, and the target one unit from self, at 0 + 1 = 1.
    const framework::LocationRef self = GetLocationMeleeSelfToTarget::Create().Get(args);
    const framework::LocationRef target = GetLocationMeleeTargetToSelf::Create().Get(args);
    EXPECT_EQ(self.GetPosition(&m_Object), glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(target.GetPosition(&m_Stranger), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(self.HasRotation(&m_Object));

    // A clip left at its defaults gives the same self location as the getter above.
    const ClipMeleeMotionWarping clip;
    EXPECT_EQ(clip.GetLocationSelf(args).GetPosition(&m_Object), glm::vec3(0.0f, 0.0f, 3.0f));
}

TEST_F(MeleePropertiesTest, VariableKindsAreWrittenAndReadByClassName) {
    const runtime::SerializationContext context{&m_World.Types(), nullptr};
    SetSkillLocalName kind;
    kind.m_Variable.SetName("combo");
    // The kind is moved into the setter, which owns it from here on; the local must not be used
    // afterwards.
    const PropertySetSkill setter(std::make_unique<SetSkillLocalName>(std::move(kind)));
    const runtime::WriteResult written = runtime::WriteJson(setter, context);
    ASSERT_TRUE(written) << written.message;
    // The test never sets m_Object, so the written GetSceneObjectSelf is the variable's default
    // owner.
    EXPECT_EQ(written.value, Json::parse(R"({"m_Property": {"type": "SetSkillLocalName",
        "m_Variable": {"m_Object": {"m_Property": {"type": "GetSceneObjectSelf"}},
                       "m_Name": "combo"}}})"));

    // Reading starts from a setter without a kind, so the name "combo" can only come from the
    // JSON.
    PropertySetSkill read;
    ASSERT_TRUE(runtime::ReadJson(written.value, read, {context, {}, {}}));
    EXPECT_EQ(read.ToString(), "combo");
}

}  // namespace
}  // namespace riposte::melee::test
