#include "platform/framework/combat/combat.h"

#include <algorithm>
#include <utility>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/characters/character_stance.h"

namespace riposte::framework {

Combat::Combat(CharacterHost& character) : m_Character(character), m_Guard(character) {}

Combat::~Combat() = default;

void Combat::SetPrimaryTarget(runtime::SceneObject* target) {
    if (m_PrimaryTarget.Get() == target) return;
    m_PrimaryTarget = target;
    m_EventChangeTarget.Invoke(m_PrimaryTarget.Get());
}

std::vector<EquippedWeapon>::const_iterator Combat::FindWeapon(int weaponId) const {
    return std::find_if(
        m_Weapons.begin(), m_Weapons.end(),
        [weaponId](const EquippedWeapon& entry) { return entry.Asset()->Id() == weaponId; });
}

runtime::Task<> Combat::Equip(std::shared_ptr<Weapon> weapon, runtime::SceneObject* model) {
    if (weapon == nullptr || IsEquipped(weapon->Id())) return runtime::Task<>::Completed();
    Weapon& equipped = *weapon;
    m_Weapons.emplace_back(std::move(weapon), model);
    return equipped.RunOnEquip(m_Character, ScriptArgs(&m_Character.GetSceneObject(), model));
}

runtime::Task<> Combat::Unequip(const Weapon& weapon) {
    const auto found = FindWeapon(weapon.Id());
    if (found == m_Weapons.end()) return runtime::Task<>::Completed();
    const EquippedWeapon entry = *found;
    m_Weapons.erase(found);
    return entry.Asset()->RunOnUnequip(m_Character,
                                       ScriptArgs(&m_Character.GetSceneObject(), entry.Model()));
}

CharacterStance* Combat::FindStance(int id) const {
    for (const auto& stance : m_Stances) {
        if (stance->Id() == id) return stance.get();
    }
    return nullptr;
}

CharacterStance& Combat::AddStance(std::unique_ptr<CharacterStance> stance) {
    CharacterStance& added = *m_Stances.emplace_back(std::move(stance));
    if (m_StancesEnabled) added.OnEnable(m_Character);
    return added;
}

// Stances requested from a hook below are enabled (or not) by AddStance, so each loop stops
// at the count it started with.
void Combat::EnableStances() {
    m_StancesEnabled = true;
    const std::size_t count = m_Stances.size();
    for (std::size_t i = 0; i < count; ++i)
        m_Stances[i]->OnEnable(m_Character);
}

void Combat::DisableStances() {
    m_StancesEnabled = false;
    const std::size_t count = m_Stances.size();
    for (std::size_t i = 0; i < count; ++i)
        m_Stances[i]->OnDisable(m_Character);
}

void Combat::UpdateStances() {
    const std::size_t count = m_Stances.size();
    for (std::size_t i = 0; i < count; ++i)
        m_Stances[i]->OnUpdate();
}

}  // namespace riposte::framework
