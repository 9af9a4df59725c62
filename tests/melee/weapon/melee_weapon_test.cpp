#include "melee/weapon/melee_weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "melee/combos/combos.h"
#include "melee/melee_types.h"
#include "platform/framework/framework_types.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::melee {
namespace {

TEST(MeleeWeaponTest, ItsComboTreeComesFromItsSelector) {
    MeleeWeapon weapon;
    EXPECT_EQ(weapon.Combo(), nullptr);  // an asset is chosen, and none is set
    auto combos = std::make_shared<Combos>();
    weapon.Combos().SetCombosAsset(combos);
    EXPECT_EQ(weapon.Combo(), &combos->Get());
    weapon.Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
    EXPECT_EQ(weapon.Combo(), &weapon.Combos().CombosEmbed());
}

TEST(MeleeWeaponTest, DefaultsAndFieldOrder) {
    runtime::TypeRegistry types;
    framework::RegisterFrameworkTypes(types);
    RegisterMeleeTypes(types);
    const MeleeWeapon weapon;
    EXPECT_EQ(MeleeWeapon::TRANSITION, 0.25f);
    EXPECT_EQ(weapon.GetLayer({}), 5);
    EXPECT_EQ(weapon.State().Type(), framework::StateData::StateType::State);
    EXPECT_EQ(weapon.ParriedReaction(), nullptr);
    const runtime::WriteResult written = runtime::WriteJson(weapon, {&types, nullptr});
    ASSERT_TRUE(written) << written.message;
    std::vector<std::string> members;
    for (const auto& [key, value] : written.value.items())
        members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"m_Name", "m_Id", "m_Title", "m_Description",
                                                 "m_Icon", "m_Color", "m_HitReaction",
                                                 "m_ParriedReaction", "m_OnEquip", "m_OnUnequip",
                                                 "m_OnDodge", "m_State", "m_Layer", "m_Combos"}));
}

}  // namespace
}  // namespace riposte::melee
