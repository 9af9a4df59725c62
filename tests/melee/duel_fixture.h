#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include <gtest/gtest.h>

#include "melee/combos/combo_item.h"
#include "melee/melee_types.h"
#include "melee/skill/skill.h"
#include "melee/stance/melee_stance.h"
#include "melee/striker/striker.h"
#include "melee/striker/striker_shapes.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/timeline/clip_instruction.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"
#include "support/fixed_getter.h"
#include "support/recording_instruction.h"

namespace riposte::melee::test {

using testing::FixedGetter;

// A reaction of a one-second clip played at `speed`, blending out over 0.1 s, cancellable
// after `cancelTime` seconds, with gravity 0.5.
inline std::shared_ptr<framework::ReactionAsset> MakeReaction(float speed = 1.0f,
                                                              float cancelTime = 0.0f) {
    auto reaction = std::make_shared<framework::ReactionAsset>();
    reaction->SetAnimation(std::make_shared<runtime::AnimationClip>("Flinch", 1.0f));
    reaction->SetSpeed(speed);
    reaction->SetTransitionOut(0.1f);
    reaction->SetCancelTime(cancelTime);
    reaction->SetGravity(0.5f);
    return reaction;
}

// A shield that reports a chosen outcome for every strike and keeps what it is asked and told.
class ScriptedShield final : public framework::IShield {
public:
    struct Defence {
        runtime::SceneObject* self;
        runtime::SceneObject* target;
        framework::BlockOutcome type;
        framework::HitInput input;
    };

    framework::BlockOutcome outcome = framework::BlockOutcome::None;
    mutable std::vector<framework::ShieldQuery> queries;
    mutable std::vector<Defence> defences;

    int Priority() const override { return 1; }
    const std::string& Name() const override { return m_Name; }
    float GetDefense(const framework::ScriptArgs& /*args*/) const override { return 10.0f; }
    float GetCooldown(const framework::ScriptArgs& /*args*/) const override { return 1.0f; }
    float GetRecovery(const framework::ScriptArgs& /*args*/) const override { return 1.0f; }
    float GetAngle(const framework::ScriptArgs& /*args*/) const override { return 180.0f; }
    framework::ShieldResult CanDefend(framework::CharacterHost& /*character*/,
                                      const framework::ScriptArgs& /*args*/,
                                      const framework::ShieldQuery& query) const override {
        queries.push_back(query);
        return {outcome != framework::BlockOutcome::None, query.point, 0.0f, outcome};
    }
    void OnDefend(const framework::ScriptArgs& args, const framework::ShieldResult& result,
                  const framework::HitInput& input) const override {
        defences.push_back({args.Self(), args.Target(), result.type, input});
    }
    void OnRaise(framework::CharacterHost& /*character*/) const override {}
    void OnLower(framework::CharacterHost& /*character*/) const override {}

private:
    std::string m_Name = "Scripted";
};

// A weapon that lends its wielder a shield.
class ShieldBearer final : public framework::Weapon {
public:
    explicit ShieldBearer(std::shared_ptr<const framework::IShield> shield)
        : m_Shield(std::move(shield)) {
        SetId("shield-bearer");
    }
    std::shared_ptr<const framework::IShield> GetShield() const override { return m_Shield; }

private:
    std::shared_ptr<const framework::IShield> m_Shield;
};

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

// Two characters facing each other in one World (the attacker at the origin facing +Z, the
// defender 2 m ahead turned towards it), each with a melee stance (requested from its combat
// part, so enabled on it) and a journal for recording instructions; the attacker's primary
// target is the defender. The weapon's embedded combo tree holds a root tap item of key A
// playing "Slash" with one tap child of key A playing "Slash 2"; both skills play one-second
// clips with default marks. The attacker equips the weapon; the defender does not. Neither has
// colliders or strikers until a test adds them. Frames are 1/64 s, exact in binary. A plain class,
// so a World of its own can be built on any thread; DuelFixture is its GoogleTest fixture.
class DuelScene {
protected:
    static constexpr float FRAME = 1.0f / 64.0f;

    DuelScene() {
        framework::RegisterFrameworkTypes(m_World.Types());
        RegisterMeleeTypes(m_World.Types());
        m_World.Types().Register<testing::RecordingInstruction, framework::ScriptInstruction>(
            "RecordingInstruction");
        m_Defender.GetTransform().SetPositionAndRotation(
            {0.0f, 0.0f, 2.0f}, runtime::AngleAxis(180.0f, {0.0f, 1.0f, 0.0f}));
        m_Weapon->SetName("Sword");
        m_Weapon->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
        ComboTree& tree = m_Weapon->Combos().CombosEmbed();
        m_RootId = tree.AddRoot(TapItem(m_Slash));
        m_ChildId = tree.AddChild(m_RootId, TapItem(m_Slash2));
        (void)m_Attacker.GetCombat().Equip(m_Weapon);
        m_Attacker.GetCombat().SetPrimaryTarget(&m_DefenderObject);
    }

    // Gives the root item a new "Slash" that `author` edits, and equips the weapon again: a
    // skill's runners copy its sequence when its pool is made, on the equip of its weapon, so
    // instruction clips must be in place by then (the constructor's equip made the first
    // Slash's pool).
    template <class Author>
    void ReauthorSlash(const Author& author) {
        (void)m_Attacker.GetCombat().Unequip(*m_Weapon);
        m_Slash = MakeSkill("Slash");
        author(*m_Slash);
        m_Weapon->Combos().CombosEmbed().Get(m_RootId)->SetSkill(m_Slash);
        (void)m_Attacker.GetCombat().Equip(m_Weapon);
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
    // Steps until the attacker's phase reads `phase`, for at most two seconds.
    void StepUntil(MeleePhase phase) {
        for (int i = 0; i < 128 && m_AttackerStance.CurrentPhase() != phase; ++i)
            Step();
        ASSERT_EQ(m_AttackerStance.CurrentPhase(), phase);
    }

    // A child of `parent` at `localPosition` carrying a Striker whose sphere has `radius`. Add
    // strikers before the first step: a striker reads its section once it has started.
    Striker& AddStriker(runtime::SceneObject& parent, const std::string& name,
                        const glm::vec3& localPosition, float radius = 0.5f) {
        runtime::SceneObject& object = m_World.CreateObject(name, &parent.GetTransform());
        object.GetTransform().SetLocalPosition(localPosition);
        auto& striker = object.AddComponent<Striker>();
        auto sphere = std::make_unique<StrikerSphere>();
        sphere->SetRadius(radius);
        striker.SetShape(std::move(sphere));
        return striker;
    }
    // A sphere collider of `radius` centred on `object`.
    runtime::SphereCollider& AddBody(runtime::SceneObject& object, float radius = 0.5f) {
        auto& collider = object.AddComponent<runtime::SphereCollider>();
        collider.SetRadius(radius);
        return collider;
    }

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

// The scene as a GoogleTest fixture.
class DuelFixture : public ::testing::Test, public DuelScene {};

}  // namespace riposte::melee::test
