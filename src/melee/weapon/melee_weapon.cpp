#include "melee/weapon/melee_weapon.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "melee/combos/combo_item.h"
#include "melee/combos/combo_tree_checks.h"
#include "melee/munition/melee_munition.h"
#include "melee/skill/skill.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee {

MeleeWeapon::MeleeWeapon() : m_Layer(framework::GetNumberConstant::Create(5.0)) {}

int MeleeWeapon::GetLayer(const framework::ScriptArgs& args) const {
    // A layer number out of the int range (or NaN) is authored nonsense: it reads as layer 0.
    const double layer = std::trunc(m_Layer.Get(args));
    const bool fits =
        layer >= std::numeric_limits<int>::min() && layer <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(layer) : 0;
}

std::unique_ptr<framework::Munition> MeleeWeapon::CreateMunition() const {
    return std::make_unique<MeleeMunition>();
}

void MeleeWeapon::PrewarmSkills(runtime::World& world) const {
    const ComboTree* tree = Combo();
    if (tree == nullptr) return;
    tree->ForEachValue([&world](const ComboItem& item) {
        if (item.Skill() != nullptr) item.Skill()->PrewarmRuns(world);
    });
}

// Neither run is a coroutine of its own: the pose is set at once and the base run's task is the
// run, so it completes, fails or is cancelled exactly as the instructions do.
runtime::Task<> MeleeWeapon::RunOnEquip(framework::CharacterHost& character,
                                        framework::ScriptArgs args) {
    PrewarmSkills(character.GetWorld());
    if (m_State.IsValid()) {
        const framework::StateConfig config(0.0f, 1.0f, 1.0f, TRANSITION, 0.0f);
        character.GetStateLayers().SetState(m_State, GetLayer(args), framework::BlendMode::Blend,
                                            config);
    }
    return Weapon::RunOnEquip(character, std::move(args));
}

runtime::Task<> MeleeWeapon::RunOnUnequip(framework::CharacterHost& character,
                                          framework::ScriptArgs args) {
    if (m_State.IsValid()) character.GetStateLayers().Stop(GetLayer(args), 0.0f, TRANSITION);
    return Weapon::RunOnUnequip(character, std::move(args));
}

void MeleeWeapon::Fields(runtime::FieldVisitor& visitor) {
    Weapon::Fields(visitor);
    visitor.Visit("m_Shield", m_Shield);
    visitor.Visit("m_State", m_State);
    visitor.Visit("m_Layer", m_Layer);
    visitor.Visit("m_Combos", m_Combos);
}

void MeleeWeapon::Validate(runtime::ValidationContext& context) const {
    CheckComboTree(context, "/m_Combos/m_CombosEmbed");
}

}  // namespace riposte::melee
