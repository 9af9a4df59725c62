#pragma once

#include <memory>
#include <utility>

#include "melee/duel_fixture.h"
#include "melee/shield/shield.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/input/player_registry.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee::test {

// A weapon getter yielding one weapon of any kind (melee or not).
using FixedWeapon = FixedGetter<std::shared_ptr<framework::Weapon>>;

// The duel, a "button" object that runs instructions as designers' triggers do (self = the
// button), and the defender registered as the player, so the instructions' default character
// is the defender.
class InstructionFixture : public DuelFixture {
protected:
    InstructionFixture() { framework::PlayerRegistry::Get(m_World).SetPlayer(&m_DefenderObject); }

    // A new instruction of type T aimed at `character` (its m_Character picks that object).
    template <class T>
    static std::unique_ptr<T> On(runtime::SceneObject& character) {
        auto instruction = std::make_unique<T>();
        instruction->m_Character = framework::GetSceneObjectInstance::Create(&character);
        return instruction;
    }
    // Runs `instruction` from the button.
    runtime::Task<> Run(const framework::ScriptInstruction& instruction) {
        return instruction.Run(framework::ScriptArgs(&m_Button, nullptr));
    }
    // Equips the defender with a melee weapon lending a shield of default numbers (10 points).
    void GiveDefenderAShield() {
        auto weapon = std::make_shared<MeleeWeapon>();
        weapon->SetId("buckler");
        weapon->SetShield(std::make_shared<Shield>());
        (void)m_Defender.GetCombat().Equip(std::move(weapon));
    }

    runtime::SceneObject& m_Button = m_World.CreateObject("button");
    framework::Guard& m_DefenderGuard = m_Defender.GetCombat().GetGuard();
};

}  // namespace riposte::melee::test
