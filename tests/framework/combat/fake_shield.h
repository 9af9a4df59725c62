/*
 * Test doubles that let a test dictate what a shield answers and see when it is called. FakeShield
 * returns preset numbers and a preset result, and adds its calls to a journal that the test owns.
 * ShieldWeapon carries such a shield, or none, to the combat code through GetShield. The journal
 * is held by reference, so it has to exist whenever a shield is called; several shields can share
 * one, which then shows their calls in order.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/combat/weapon.h"

namespace riposte::testing {

using framework::CharacterHost;
using framework::HitInput;
using framework::IShield;
using framework::ScriptArgs;
using framework::ShieldQuery;
using framework::ShieldResult;
using framework::Weapon;

// A shield with set numbers that answers every defence test with `next` and journals
// "<name>.raise", "<name>.lower" and "<name>.defend(<args' self>)".
class FakeShield final : public IShield {
public:
    FakeShield(std::vector<std::string>& journal, std::string name, int priority)
        : m_Journal(journal), m_Name(std::move(name)), m_Priority(priority) {}

    int Priority() const override { return m_Priority; }
    const std::string& Name() const override { return m_Name; }
    float GetDefense(const ScriptArgs& /*args*/) const override { return defense; }
    float GetCooldown(const ScriptArgs& /*args*/) const override { return cooldown; }
    float GetRecovery(const ScriptArgs& /*args*/) const override { return recovery; }
    float GetAngle(const ScriptArgs& /*args*/) const override { return 180.0f; }

    // Journals before answering, so a strike is recorded whatever `next` holds. A null self is
    // written as "none" instead of being dereferenced.
    ShieldResult CanDefend(CharacterHost& /*character*/, const ScriptArgs& args,
                           const ShieldQuery& /*query*/) const override {
        m_Journal.push_back(m_Name + ".defend(" +
                            (args.Self() != nullptr ? args.Self()->GetName() : "none") + ")");
        return next;
    }
    void OnDefend(const ScriptArgs& /*args*/, const ShieldResult& /*result*/,
                  const HitInput& /*input*/) const override {}
    // Can write from a const method because the journal is a reference member: constness covers
    // the reference, not the vector behind it.
    void OnRaise(CharacterHost& /*character*/) const override {
        m_Journal.push_back(m_Name + ".raise");
    }
    void OnLower(CharacterHost& /*character*/) const override {
        m_Journal.push_back(m_Name + ".lower");
    }

    // Public and mutable, so a test can change the numbers before it equips the shield.
    float defense = 10.0f;
    float cooldown = 1.0f;
    float recovery = 2.0f;
    ShieldResult next;

private:
    std::vector<std::string>& m_Journal;
    std::string m_Name;
    int m_Priority;
};

// A weapon that lends a shield (none allowed).
class ShieldWeapon final : public Weapon {
public:
    ShieldWeapon(std::string id, std::shared_ptr<const IShield> shield)
        : m_Shield(std::move(shield)) {
        SetId(std::move(id));
    }
    std::shared_ptr<const IShield> GetShield() const override { return m_Shield; }

private:
    std::shared_ptr<const IShield> m_Shield;
};

}  // namespace riposte::testing
