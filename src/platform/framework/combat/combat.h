#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <vector>

#include "platform/framework/combat/poise.h"
#include "platform/framework/combat/weapon.h"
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

    // Records `weapon` as equipped, last in the list, with its model instance (may be none),
    // and returns its equip run (Weapon::RunOnEquip). A none weapon, or one whose identifier
    // is already equipped, changes nothing and returns a completed task.
    runtime::Task<> Equip(std::shared_ptr<Weapon> weapon, runtime::SceneObject* model = nullptr);
    // Removes the weapon with `weapon`'s identifier and returns its unequip run; a completed
    // task when it is not equipped.
    runtime::Task<> Unequip(const Weapon& weapon);
    // True when a weapon with that identifier is equipped.
    bool IsEquipped(int weaponId) const { return FindWeapon(weaponId) != m_Weapons.end(); }
    // The equipped weapons, in equip order; valid until the next equip or unequip.
    std::span<const EquippedWeapon> EquippedWeapons() const { return m_Weapons; }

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
    // per-frame update in its LateUpdate.
    void EnableStances();
    void DisableStances();
    void UpdateStances();

private:
    std::vector<EquippedWeapon>::const_iterator FindWeapon(int weaponId) const;
    CharacterStance& AddStance(std::unique_ptr<CharacterStance> stance);

    CharacterHost& m_Character;
    runtime::Ref<runtime::SceneObject> m_PrimaryTarget;
    runtime::Event<runtime::SceneObject*> m_EventChangeTarget;
    Poise m_Poise;
    std::vector<EquippedWeapon> m_Weapons;
    std::vector<std::unique_ptr<CharacterStance>> m_Stances;
    bool m_StancesEnabled = false;
};

}  // namespace riposte::framework
