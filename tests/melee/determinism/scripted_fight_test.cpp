#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "melee/duel_fixture.h"
#include "melee/shield/shield.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/state_hash.h"

namespace riposte::melee::test {
namespace {

// A scripted fight that every build and platform must simulate bit for bit alike: the attacker
// chains three root-motion slashes (moving forward and turning) into a defender that walks and
// turns through a long poise-armoured skill, raises a default shield part-way and lowers it
// again. The simulation state of both characters (positions, rotations, phases, poise, guard)
// is hashed every frame.
class ScriptedFightTest : public DuelFixture {
protected:
    static constexpr int FRAMES = 320;
    // The hash every build must reproduce (GCC and Clang on x86-64, GCC on ARM64). A change to
    // the simulation that moves it is a change of behaviour: check it, then update it here.
    static constexpr std::uint64_t EXPECTED_HASH = 0x05157935eb6046d7ull;

    ScriptedFightTest() {
        AddStriker(m_AttackerObject, "blade", {0.0f, 0.0f, 1.25f});
        AddBody(m_DefenderObject);
        m_Weapon->Combos().CombosEmbed().AddChild(m_ChildId, TapItem(m_Slash3));
        for (const std::shared_ptr<Skill>& skill : {m_Slash, m_Slash2, m_Slash3}) {
            skill->SetAnimation(RootMotionClip(skill->Name(), 0.9f, {0.05f, 0.0f, 0.3f}, 7.0f));
            skill->SetMotion(MeleeMotion::RootMotion);
            skill->Effects().SetHitPause(false);
            skill->SetPower(framework::GetNumberConstant::Create(3.0));
        }
        m_Weapon->SetParriedReaction(MakeReaction());
        auto buckler = std::make_shared<MeleeWeapon>();
        buckler->SetId("buckler");
        buckler->SetShield(std::make_shared<Shield>());
        buckler->SetHitReaction(MakeReaction(1.25f));
        (void)m_Defender.GetCombat().Equip(buckler);
        m_Heavy->SetAnimation(RootMotionClip("Heavy", 3.0f, {-0.3f, 0.0f, 0.2f}, -31.0f));
        m_Heavy->SetMotion(MeleeMotion::RootMotion);
        m_Heavy->SetPoiseArmor(framework::GetNumberConstant::Create(4.0));
    }

    static std::shared_ptr<runtime::AnimationClip> RootMotionClip(const std::string& name,
                                                                  float length,
                                                                  const glm::vec3& velocity,
                                                                  float degreesPerSecond) {
        auto clip = std::make_shared<runtime::AnimationClip>(name, length);
        clip->SetRootMotionVelocity(velocity);
        clip->SetRootMotionAngularVelocity(degreesPerSecond);
        return clip;
    }

    // The script's inputs for `frame`, given before that frame runs.
    void Script(int frame) {
        if (frame == 2) m_DefenderStance.PlaySkill(nullptr, m_Heavy, nullptr);
        if (frame % 21 == 0 && frame < 130) m_AttackerStance.InputExecute(MeleeKey::A);
        if (frame == 258) m_AttackerStance.InputExecute(MeleeKey::A);
        if (frame == 250) m_Defender.GetCombat().GetGuard().Raise();
        if (frame == 312) m_Defender.GetCombat().GetGuard().Lower();
    }

    void HashState(runtime::StateHash& hash) const {
        for (const framework::CharacterHost* character : {&m_Attacker, &m_Defender}) {
            const runtime::Transform& transform = character->GetSceneObject().GetTransform();
            hash.Add(transform.Position());
            hash.Add(transform.Rotation());
            hash.Add(character->GetCombat().GetPoise().Current());
            hash.Add(character->GetCombat().GetGuard().Defense());
            hash.Add(static_cast<std::uint32_t>(character->GetCombat().GetGuard().IsRaised()));
        }
        hash.Add(static_cast<std::uint32_t>(m_AttackerStance.CurrentPhase()));
        hash.Add(static_cast<std::uint32_t>(m_DefenderStance.CurrentPhase()));
    }

    std::shared_ptr<Skill> m_Slash3 = MakeSkill("Slash 3");
    std::shared_ptr<Skill> m_Heavy = MakeSkill("Heavy");
};

TEST_F(ScriptedFightTest, EveryFrameHashesAlikeOnEveryBuild) {
    runtime::StateHash hash;
    bool blocked = false;
    std::vector<MeleePhase> attackerPhases;
    std::vector<MeleePhase> defenderPhases;
    for (int frame = 0; frame < FRAMES; ++frame) {
        Script(frame);
        Step();
        HashState(hash);
        const framework::Guard& guard = m_Defender.GetCombat().GetGuard();
        blocked = blocked || (guard.IsRaised() && guard.Defense() < guard.MaxDefense());
        if (attackerPhases.empty() || attackerPhases.back() != m_AttackerStance.CurrentPhase())
            attackerPhases.push_back(m_AttackerStance.CurrentPhase());
        if (defenderPhases.empty() || defenderPhases.back() != m_DefenderStance.CurrentPhase())
            defenderPhases.push_back(m_DefenderStance.CurrentPhase());
    }
    // The fight is not degenerate: both moved and turned, the chain struck, the defender's
    // poise was hit and its raised guard blocked.
    const runtime::Transform& attacker = m_AttackerObject.GetTransform();
    const runtime::Transform& defender = m_DefenderObject.GetTransform();
    EXPECT_GT(attacker.Position().z, 0.5f);
    EXPECT_NE(defender.Position().x, 0.0f);
    EXPECT_LT(std::abs(attacker.Rotation().w), 0.999f);
    EXPECT_GE(std::count(attackerPhases.begin(), attackerPhases.end(), MeleePhase::Strike), 3);
    EXPECT_NE(std::find(defenderPhases.begin(), defenderPhases.end(), MeleePhase::Reaction),
              defenderPhases.end());
    EXPECT_LT(m_Defender.GetCombat().GetPoise().Current(), 4.0f);
    EXPECT_TRUE(blocked);
    EXPECT_EQ(hash.Value(), EXPECTED_HASH) << std::hex << "hash 0x" << hash.Value();
}

// A huge time scale (up to one whose frames are near the largest float) makes every frame's
// fixed steps few and leaves both characters' state finite: no frame runs without end and no
// position, rotation or poise turns into NaN or infinity.
TEST_F(ScriptedFightTest, HugeTimeScalesKeepEveryFrameBoundedAndTheStateFinite) {
    const float scales[] = {1e3f, 1e15f, 1e30f, 1e36f};
    int frame = 0;
    for (const float scale : scales) {
        m_World.GetTime().SetTimeScale(scale);
        for (const int end = frame + FRAMES / 4; frame < end; ++frame) {
            Script(frame);
            Step();
            for (const framework::CharacterHost* character : {&m_Attacker, &m_Defender}) {
                const runtime::Transform& transform = character->GetSceneObject().GetTransform();
                const glm::vec3 position = transform.Position();
                const glm::quat rotation = transform.Rotation();
                const float poise = character->GetCombat().GetPoise().Current();
                ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) &&
                            std::isfinite(position.z))
                    << "scale " << scale << ", frame " << frame;
                ASSERT_TRUE(std::isfinite(rotation.w) && std::isfinite(rotation.x) &&
                            std::isfinite(rotation.y) && std::isfinite(rotation.z))
                    << "scale " << scale << ", frame " << frame;
                ASSERT_TRUE(poise >= 0.0f && poise <= 4.0f) << "scale " << scale;
            }
        }
    }
    EXPECT_EQ(m_World.GetTime().FrameCount(), FRAMES);
}

}  // namespace
}  // namespace riposte::melee::test
