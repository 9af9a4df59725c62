#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "melee/combos/combo_item.h"
#include "melee/melee_types.h"
#include "melee/skill/skill.h"
#include "melee/stance/melee_stance.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/timeline/clip_instruction.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/world/world.h"
#include "support/recording_instruction.h"

namespace riposte::melee::test {

// A skill named `name` playing a one-second clip of the same name, with every default.
inline std::shared_ptr<Skill> MakeSkill(const std::string& name) {
    auto skill = std::make_shared<Skill>();
    skill->SetName(name);
    skill->SetAnimation(std::make_shared<runtime::AnimationClip>(name, 1.0f));
    return skill;
}

// Adds an instruction clip at `time` to the skill's sequence that records `label` in the
// journal of the run's self.
inline void AddRecordingClip(Skill& skill, float time, const std::string& label) {
    auto clip = std::make_unique<framework::ClipInstruction>(time);
    clip->Instructions().Add(std::make_unique<testing::RecordingInstruction>(label));
    skill.MeleeSequence().Value().GetTrack<framework::TrackInstructions>()->AddClip(
        std::move(clip));
}

// Two characters facing each other in one World, each with a melee stance (requested from its
// combat part, so enabled on it) and a journal for recording instructions; the attacker's
// primary target is the defender. The weapon's embedded combo tree holds a root tap item of key
// A playing "Slash" with one tap child of key A playing "Slash 2"; both skills play one-second
// clips with default marks. The attacker equips the weapon; the defender does not. Frames are
// 1/64 s, exact in binary.
class DuelFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 64.0f;

    DuelFixture() {
        framework::RegisterFrameworkTypes(m_World.Types());
        RegisterMeleeTypes(m_World.Types());
        m_World.Types().Register<testing::RecordingInstruction, framework::ScriptInstruction>(
            "RecordingInstruction");
        m_Defender.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
        m_Weapon->SetName("Sword");
        m_Weapon->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
        ComboTree& tree = m_Weapon->Combos().CombosEmbed();
        m_RootId = tree.AddRoot(TapItem(m_Slash));
        m_ChildId = tree.AddChild(m_RootId, TapItem(m_Slash2));
        (void)m_Attacker.GetCombat().Equip(m_Weapon);
        m_Attacker.GetCombat().SetPrimaryTarget(&m_DefenderObject);
    }

    // A tap item of key A playing `skill`.
    static ComboItem TapItem(std::shared_ptr<Skill> skill) {
        ComboItem item;
        item.SetSkill(std::move(skill));
        return item;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            m_World.Step(FRAME);
    }
    // Presses A on the attacker and runs the frame that starts the attack; returns its time.
    double StartSlash() {
        m_AttackerStance.InputExecute(MeleeKey::A);
        Step();
        return Now();
    }
    double Now() const { return m_World.GetTime().GameTime(); }

    runtime::World m_World;
    runtime::SceneObject& m_AttackerObject = m_World.CreateObject("attacker");
    runtime::SceneObject& m_DefenderObject = m_World.CreateObject("defender");
    framework::CharacterHost& m_Attacker =
        m_AttackerObject.AddComponent<framework::CharacterHost>();
    framework::CharacterHost& m_Defender =
        m_DefenderObject.AddComponent<framework::CharacterHost>();
    testing::InstructionJournal& m_AttackerJournal =
        m_AttackerObject.AddComponent<testing::InstructionJournal>();
    testing::InstructionJournal& m_DefenderJournal =
        m_DefenderObject.AddComponent<testing::InstructionJournal>();
    MeleeStance& m_AttackerStance = m_Attacker.GetCombat().GetStance<MeleeStance>();
    MeleeStance& m_DefenderStance = m_Defender.GetCombat().GetStance<MeleeStance>();
    std::shared_ptr<Skill> m_Slash = MakeSkill("Slash");
    std::shared_ptr<Skill> m_Slash2 = MakeSkill("Slash 2");
    std::shared_ptr<MeleeWeapon> m_Weapon = std::make_shared<MeleeWeapon>();
    int m_RootId = -1;
    int m_ChildId = -1;
};

}  // namespace riposte::melee::test
