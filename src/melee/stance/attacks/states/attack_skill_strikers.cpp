#include "melee/stance/attacks/attacks.h"
#include "melee/stance/attacks/states/attack_skill.h"
#include "melee/trails/trail_overrides.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"

namespace riposte::melee {

void AttackSkill::BeginStrikers(framework::CharacterHost& character, const Skill& skill) {
    m_Strikers.clear();
    const std::shared_ptr<MeleeWeapon>& weapon = GetAttacks().Weapon();
    // A scripted skill played without a weapon hits nothing.
    if (weapon == nullptr) return;

    // The strikers live on the prop that shows the weapon, or on the attacker without one.
    runtime::SceneObject* holder = character.GetCombat().GetProp(*weapon);
    if (holder == nullptr) holder = &character.GetSceneObject();

    m_FoundStrikers.clear();
    holder->GetComponentsInChildren(m_FoundStrikers);
    for (Striker* striker : m_FoundStrikers) {
        if (skill.Strike().UseStriker(striker->Id())) m_Strikers.emplace_back(striker);
    }
    const TrailOverrides overrides = TrailOverrides::Of(skill.Trail());
    for (const runtime::Ref<Striker>& striker : m_Strikers) {
        // A striker's begin may run designer code that destroys another one.
        if (striker) striker->OnBegin(character, &overrides);
    }
}

void AttackSkill::StopStrikers() {
    for (const runtime::Ref<Striker>& striker : m_Strikers) {
        if (striker) striker->OnStop();
    }
}

}  // namespace riposte::melee
