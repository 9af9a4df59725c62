#include "platform/framework/combat/combat.h"

#include <algorithm>
#include <utility>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/characters/character_stance.h"
#include "platform/runtime/tasks/keep_alive.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {

Combat::Combat(CharacterHost& character) : m_Character(character), m_Guard(character) {}

// The stances go first: they hold subscriptions to the events declared after them.
Combat::~Combat() { m_Stances.clear(); }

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
    const runtime::Ref<runtime::SceneObject> prop = model;
    m_Weapons.emplace_back(weapon, prop, weapon->CreateMunition());
    m_Guard.ChooseShield(m_Weapons);
    m_EventEquip.Invoke(*weapon, prop.Get());
    runtime::Task<> run =
        weapon->RunOnEquip(m_Character, ScriptArgs(&m_Character.GetSceneObject(), prop));
    // An unequipped weapon may lose its last owner while its run still reads it.
    return runtime::KeepAlive(std::move(weapon), std::move(run));
}

runtime::Task<> Combat::Unequip(const Weapon& weapon) {
    const auto found = FindWeapon(weapon.Id());
    if (found == m_Weapons.end()) return runtime::Task<>::Completed();
    // `weapon` may be the entry's own asset: only these copies are used from here on.
    std::shared_ptr<Weapon> asset = found->Asset();
    const runtime::Ref<runtime::SceneObject> prop = found->Model();
    m_Weapons.erase(found);
    m_Guard.Lower();
    m_Guard.ChooseShield(m_Weapons);
    m_EventUnequip.Invoke(*asset, prop.Get());
    runtime::Task<> run =
        asset->RunOnUnequip(m_Character, ScriptArgs(&m_Character.GetSceneObject(), prop));
    return runtime::KeepAlive(std::move(asset), std::move(run));
}

runtime::SceneObject* Combat::GetProp(const Weapon& weapon) const {
    const auto found = FindWeapon(weapon.Id());
    return found != m_Weapons.end() ? found->Model() : nullptr;
}

Munition* Combat::GetMunition(const Weapon& weapon) const {
    const auto found = FindWeapon(weapon.Id());
    return found != m_Weapons.end() ? found->GetMunition() : nullptr;
}

void Combat::SetMunition(const Weapon& weapon, std::unique_ptr<Munition> value) {
    const auto found = FindWeapon(weapon.Id());
    if (found == m_Weapons.end() || value == nullptr) return;
    const std::shared_ptr<Weapon> asset = found->Asset();
    m_Weapons[static_cast<std::size_t>(found - m_Weapons.cbegin())].SetMunition(std::move(value));
    m_EventMunitionChange.Invoke(*asset);
}

void Combat::SetInvincible(float seconds) {
    m_InvincibleEnd = seconds > 0.0f ? m_Character.CurrentTime() + seconds : -1.0;
}

bool Combat::IsInvincible() const { return m_Character.CurrentTime() < m_InvincibleEnd; }

ReactionResult Combat::RunHitReaction(const HitInput& input, const ScriptArgs& args,
                                      const std::shared_ptr<ReactionAsset>& requested) {
    // Held for the run: playing it may run code that changes the equipped list.
    const std::shared_ptr<ReactionAsset> reaction = ChooseHitReaction(input, args, requested);
    return reaction != nullptr ? reaction->Run(m_Character, args, input) : ReactionResult();
}

std::shared_ptr<ReactionAsset> Combat::ChooseHitReaction(
    const HitInput& input, const ScriptArgs& args,
    const std::shared_ptr<ReactionAsset>& requested) const {
    const auto runs = [&](const std::shared_ptr<ReactionAsset>& reaction) {
        return reaction != nullptr && reaction->CanRun(m_Character, args, input);
    };
    if (runs(requested)) return requested;
    for (const EquippedWeapon& entry : m_Weapons) {
        if (runs(entry.Asset()->HitReaction())) return entry.Asset()->HitReaction();
    }
    return runs(m_DefaultReaction) ? m_DefaultReaction : nullptr;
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

// The defence pool follows the frame's strikes and guard changes, so it is updated last, with
// the character's own frame time.
void Combat::UpdateStances() {
    const std::size_t count = m_Stances.size();
    for (std::size_t i = 0; i < count; ++i)
        m_Stances[i]->OnUpdate();
    m_Guard.Update(m_Character.GetWorld().GetTime().Delta(m_Character.GetTimeMode()));
}

}  // namespace riposte::framework
