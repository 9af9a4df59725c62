#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <vector>

#include "platform/framework/combat/guard.h"
#include "platform/framework/combat/poise.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/reactions/hit_input.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/reactions/reaction_result.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::framework {

class CharacterHost;
class CharacterStance;

// The combat part of a character: its primary target, poise, equipped weapons in equip order
// and its stances by type. Owned by its CharacterHost, which enables the stances with itself,
// disables them with itself and updates them once per frame in its LateUpdate. Pinned.
class Combat {
public:
    explicit Combat(CharacterHost& character);
    Combat(const Combat&) = delete;
    Combat& operator=(const Combat&) = delete;
    ~Combat();

    // The object the character fights; nullptr when none or destroyed.
    runtime::SceneObject* PrimaryTarget() const { return m_PrimaryTarget.Get(); }
    // Changes the target (nullptr for none) and raises EventChangeTarget with the new one when
    // it differs from the current one.
    void SetPrimaryTarget(runtime::SceneObject* target);
    // Raised by SetPrimaryTarget with the new target (nullptr for none).
    runtime::Event<runtime::SceneObject*>& EventChangeTarget() { return m_EventChangeTarget; }

    // The character's poise.
    Poise& GetPoise() { return m_Poise; }
    const Poise& GetPoise() const { return m_Poise; }

    // The character's guard, defence pool and last-outcome times.
    Guard& GetGuard() { return m_Guard; }
    const Guard& GetGuard() const { return m_Guard; }

    // Records `weapon` as equipped, last in the list, with its model instance (may be none) and
    // a new munition value, recomputes the guard's shield, raises EventEquip and returns its
    // equip run (Weapon::RunOnEquip with self = the character's object, target = the model).
    // A none weapon, or one whose identifier is already equipped, changes nothing and returns a
    // completed task.
    runtime::Task<> Equip(std::shared_ptr<Weapon> weapon, runtime::SceneObject* model = nullptr);
    // Removes the weapon with `weapon`'s identifier, lowers the guard, recomputes the guard's
    // shield, raises EventUnequip and returns its unequip run; a completed task when it is not
    // equipped.
    runtime::Task<> Unequip(const Weapon& weapon);
    // Raised by Equip and Unequip with the weapon and its model instance (may be none).
    runtime::Event<const Weapon&, runtime::SceneObject*>& EventEquip() { return m_EventEquip; }
    runtime::Event<const Weapon&, runtime::SceneObject*>& EventUnequip() { return m_EventUnequip; }
    // The scene object that shows the equipped weapon (its model instance); nullptr when the
    // weapon is not equipped or has none.
    runtime::SceneObject* GetProp(const Weapon& weapon) const;
    // The munition value of an equipped weapon; nullptr when it is not equipped.
    Munition* GetMunition(const Weapon& weapon) const;
    // Replaces the munition value of an equipped weapon and raises EventMunitionChange with the
    // weapon; nothing when it is not equipped or `value` is none.
    void SetMunition(const Weapon& weapon, std::unique_ptr<Munition> value);
    runtime::Event<const Weapon&>& EventMunitionChange() { return m_EventMunitionChange; }
    // True when a weapon with that identifier is equipped.
    bool IsEquipped(int weaponId) const { return FindWeapon(weaponId) != m_Weapons.end(); }
    // The equipped weapons, in equip order; valid until the next equip or unequip.
    std::span<const EquippedWeapon> EquippedWeapons() const { return m_Weapons; }

    // Invincible characters ignore strikes: from now for `seconds` of the character's clock
    // (0 or less ends it).
    void SetInvincible(float seconds);
    bool IsInvincible() const;

    // Chooses and runs a hit reaction for `input` and `args` (self = this character, target =
    // the attacker): `requested` when given and it can run, else the first hit reaction of the
    // equipped weapons, in equip order, that can run, else the character's default reaction
    // when it can run. The empty result when none can.
    ReactionResult RunHitReaction(const HitInput& input, const ScriptArgs& args,
                                  const std::shared_ptr<ReactionAsset>& requested);
    // The reaction tried last by RunHitReaction; none by default.
    const std::shared_ptr<ReactionAsset>& DefaultReaction() const { return m_DefaultReaction; }
    void SetDefaultReaction(std::shared_ptr<ReactionAsset> reaction) {
        m_DefaultReaction = std::move(reaction);
    }

    // The character's stance of type T (a CharacterStance with a default constructor and a
    // static int ID; include its header, which completes CharacterStance):
    // on the first request it is created, stored under T::ID and enabled on the character when
    // the character is enabled (else at its next enable). Lives as long as the character. A
    // stance of another type stored under the same ID is an ArgumentError.
    template <class T>
    T& GetStance() {
        static_assert(std::derived_from<T, CharacterStance>);
        CharacterStance* stance = FindStance(T::ID);
        if (stance == nullptr) stance = &AddStance(std::make_unique<T>());
        T* typed = dynamic_cast<T*>(stance);
        if (typed == nullptr) throw runtime::ArgumentError("Combat::GetStance: the id is taken");
        return *typed;
    }
    // The stance stored under `id`, or nullptr.
    CharacterStance* FindStance(int id) const;

    // Called by the character: enable or disable every stance with it, and run every stance's
    // per-frame update in its LateUpdate (the guard's defence pool is updated after them).
    void EnableStances();
    void DisableStances();
    void UpdateStances();

private:
    std::vector<EquippedWeapon>::const_iterator FindWeapon(int weaponId) const;
    std::shared_ptr<ReactionAsset> ChooseHitReaction(
        const HitInput& input, const ScriptArgs& args,
        const std::shared_ptr<ReactionAsset>& requested) const;
    CharacterStance& AddStance(std::unique_ptr<CharacterStance> stance);

    // Read by every frame's UpdateStances: the character, the stances and the guard (whose
    // per-frame fields come first), together so that the frame reads as few lines as possible.
    // The destructor still ends the stances first.
    CharacterHost& m_Character;
    std::vector<std::unique_ptr<CharacterStance>> m_Stances;
    Guard m_Guard;
    // Read when the character targets, is struck or equips.
    runtime::Ref<runtime::SceneObject> m_PrimaryTarget;
    runtime::Event<runtime::SceneObject*> m_EventChangeTarget;
    Poise m_Poise;
    runtime::Event<const Weapon&, runtime::SceneObject*> m_EventEquip;
    runtime::Event<const Weapon&, runtime::SceneObject*> m_EventUnequip;
    runtime::Event<const Weapon&> m_EventMunitionChange;
    double m_InvincibleEnd = -1.0;
    std::shared_ptr<ReactionAsset> m_DefaultReaction;
    std::vector<EquippedWeapon> m_Weapons;
    bool m_StancesEnabled = false;
};

}  // namespace riposte::framework
