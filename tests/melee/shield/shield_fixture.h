#pragma once

#include <memory>
#include <utility>

#include <glm/vec3.hpp>

#include "melee/shield/shield.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/combat/guard.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/animation/animation_clip.h"
#include "support/character_fixture.h"
#include "support/fixed_getter.h"
#include "support/recording_instruction.h"

namespace riposte::melee::test {

using testing::FixedGetter;

// The fixture's character defends with a default shield (whose guard pose plays the clip
// "Guard") lent by its one equipped weapon; its pool is full. An attacker object stands by.
// Frames are a quarter second.
class ShieldFixture : public testing::CharacterFixture {
protected:
    static constexpr glm::vec3 FACE{0.0f, 0.0f, -1.0f};  // a strike coming at the face
    static constexpr glm::vec3 POINT{1.0f, 2.0f, 3.0f};

    ShieldFixture() {
        m_Shield->SetState(framework::StateData::FromClip(m_Pose));
        m_Weapon->SetShield(m_Shield);
        (void)m_Character.GetCombat().Equip(m_Weapon);
        Step();  // the pool takes the shield's maximum
        Guard().SetDefense(Guard().MaxDefense());
    }

    framework::Guard& Guard() { return m_Character.GetCombat().GetGuard(); }
    // One strike on the guard, as the attacker's strike resolution asks it.
    framework::ShieldResult Strike(const glm::vec3& direction, float power, bool canParry = true) {
        return Guard()
            .Evaluate({direction, POINT, power}, {&m_Attacker, &m_Object}, true, canParry)
            .result;
    }
    // The args of the defender's response: self the defender, target the attacker.
    framework::ScriptArgs DefenderArgs() { return {&m_Object, &m_Attacker}; }

    runtime::SceneObject& m_Attacker = m_World.CreateObject("attacker");
    testing::InstructionJournal& m_Journal = m_Object.AddComponent<testing::InstructionJournal>();
    std::shared_ptr<runtime::AnimationClip> m_Pose =
        std::make_shared<runtime::AnimationClip>("Guard", 1.0f);
    std::shared_ptr<Shield> m_Shield = std::make_shared<Shield>();
    std::shared_ptr<MeleeWeapon> m_Weapon = std::make_shared<MeleeWeapon>();
};

}  // namespace riposte::melee::test
