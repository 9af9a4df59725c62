#pragma once
// A shield and a weapon lending it, for tests of conditions on the guard.

#include <memory>
#include <string>
#include <utility>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/combat/weapon.h"

namespace riposte::melee::test {

// A shield that ends every strike with `outcome`.
class OutcomeShield final : public framework::IShield {
public:
    int Priority() const override { return 1; }
    const std::string& Name() const override { return m_Name; }
    float GetDefense(const framework::ScriptArgs& /*args*/) const override { return 10.0f; }
    float GetCooldown(const framework::ScriptArgs& /*args*/) const override { return 1.0f; }
    float GetRecovery(const framework::ScriptArgs& /*args*/) const override { return 1.0f; }
    float GetAngle(const framework::ScriptArgs& /*args*/) const override { return 180.0f; }
    framework::ShieldResult CanDefend(framework::CharacterHost& /*character*/,
                                      const framework::ScriptArgs& /*args*/,
                                      const framework::ShieldQuery& /*query*/) const override {
        return {true, {}, 0.0f, outcome};
    }
    void OnDefend(const framework::ScriptArgs& /*args*/, const framework::ShieldResult& /*result*/,
                  const framework::HitInput& /*input*/) const override {}
    void OnRaise(framework::CharacterHost& /*character*/) const override {}
    void OnLower(framework::CharacterHost& /*character*/) const override {}

    framework::BlockOutcome outcome = framework::BlockOutcome::Block;

private:
    std::string m_Name = "Buckler";
};

// A weapon whose identifier is "shield-weapon", lending `shield`.
class ShieldWeapon final : public framework::Weapon {
public:
    explicit ShieldWeapon(std::shared_ptr<const framework::IShield> shield)
        : m_Shield(std::move(shield)) {
        SetId("shield-weapon");
    }
    std::shared_ptr<const framework::IShield> GetShield() const override { return m_Shield; }

private:
    std::shared_ptr<const framework::IShield> m_Shield;
};

}  // namespace riposte::melee::test
