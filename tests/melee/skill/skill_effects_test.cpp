/*
 * Tests what a skill does to sound, time, pooled effects and reactions when it starts, hits or is
 * parried. Cases drive the skill through StartSlash, OnHit and OnParried or call its effects
 * directly, then read the World's services: sound voices, object pools and time scale layers. The
 * hit pause is followed by stepping frames of 1/64 s, which count unscaled time, so the slowdown
 * does not stretch the pause itself. Parries are checked on the attacker's stance, which takes its
 * reaction from the equipped weapons.
 */
#include "melee/skill/skill_effects.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "melee/duel_fixture.h"
#include "melee/stance/attacks/attacks.h"
#include "platform/framework/effects/framework_services.h"
#include "platform/framework/effects/object_pools.h"
#include "platform/framework/effects/sound_effects.h"
#include "platform/framework/effects/time_scale_layers.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee::test {
namespace {

using AudioGetter = FixedGetter<std::shared_ptr<runtime::AudioClip>>;

class SkillEffectsTest : public DuelFixture {
protected:
    // Use and hit get different clips, so the list of played clips tells which event made a sound.
    SkillEffectsTest() {
        m_Slash->Effects().SetSoundUse(AudioGetter::Create(m_Use));
        m_Slash->Effects().SetSoundHit(AudioGetter::Create(m_Hit));
        m_Slash->Effects().SetHitEffect(
            FixedGetter<std::shared_ptr<runtime::ObjectTemplate>>::Create(m_Spark));
    }

    // Self is the attacker and target the defender, the reverse of the args a shield's response
    // gets.
    framework::ScriptArgs Args() { return {&m_AttackerObject, &m_DefenderObject}; }
    framework::SoundEffects& Sounds() {
        return framework::FrameworkServices::Get<framework::SoundEffects>(m_World);
    }
    framework::TimeScaleLayers& Layers() {
        return framework::FrameworkServices::Get<framework::TimeScaleLayers>(m_World);
    }
    // The clips of every voice, in voice order.
    std::vector<std::shared_ptr<runtime::AudioClip>> Played() {
        std::vector<std::shared_ptr<runtime::AudioClip>> clips;
        for (const framework::SoundEffectPlay& voice : Sounds().Voices())
            clips.push_back(voice.Clip());
        return clips;
    }

    std::shared_ptr<runtime::AudioClip> m_Use = std::make_shared<runtime::AudioClip>("use", 1.0f);
    std::shared_ptr<runtime::AudioClip> m_Hit = std::make_shared<runtime::AudioClip>("hit", 1.0f);
    std::shared_ptr<runtime::ObjectTemplate> m_Spark =
        std::make_shared<runtime::ObjectTemplate>("Spark", [](runtime::SceneObject&) {});
};

// With the default time setting the voice runs on unscaled time, so a hit pause does not slow it.
// The pitch is held to a range of 0.9 to 1.1 rather than one value.
TEST_F(SkillEffectsTest, StartingASkillPlaysItsUseSoundPositionedOnTheAttacker) {
    StartSlash();
    ASSERT_EQ(Played(), std::vector<std::shared_ptr<runtime::AudioClip>>{m_Use});
    const framework::SoundEffectPlay& play = Sounds().Voices()[0];
    EXPECT_EQ(play.Source(), &m_AttackerObject);
    EXPECT_EQ(play.Config().Mode(), runtime::TimeMode::Unscaled);
    EXPECT_EQ(play.Config().SpatialBlend(), 1.0f);
    EXPECT_EQ(play.Config().Volume(), 1.0f);
    EXPECT_GE(play.Pitch(), 0.9f);
    EXPECT_LE(play.Pitch(), 1.1f);
}

TEST_F(SkillEffectsTest, CasterTimeSoundsPlayOnTheCastersClock) {
    m_Slash->Effects().SetTimeScale(SkillTimeMode::CasterTime);
    // The mode is taken when the sound starts: the first voice stays Unscaled although the
    // character switches to Game before the second.
    m_Attacker.SetTimeMode(runtime::TimeMode::Unscaled);
    m_Slash->Effects().PlaySound(m_Use, Args());
    m_Attacker.SetTimeMode(runtime::TimeMode::Game);
    m_Slash->Effects().PlaySound(m_Use, Args());
    runtime::SceneObject& prop = m_World.CreateObject("prop");
    // The prop has no character to supply a clock, so its sound falls back to Game.
    m_Slash->Effects().PlaySound(m_Use, {&prop, nullptr});
    ASSERT_EQ(Sounds().Voices().size(), 3u);
    EXPECT_EQ(Sounds().Voices()[0].Config().Mode(), runtime::TimeMode::Unscaled);
    EXPECT_EQ(Sounds().Voices()[1].Config().Mode(), runtime::TimeMode::Game);
    EXPECT_EQ(Sounds().Voices()[2].Config().Mode(), runtime::TimeMode::Game);
}

TEST_F(SkillEffectsTest,
       AHitPausesTimeOnItsLayerPlaysItsSoundSpawnsItsEffectAndRunsItsInstructions) {
    m_Slash->OnHitInstructions().Add(std::make_unique<testing::RecordingInstruction>("hit"));
    const glm::vec3 direction(1.0f, 0.0f, 0.0f);
    // Everything but the pause shows without a step: the sound, the pooled instance and the
    // instruction, which finishes within the call and writes to the journal of self, the attacker.
    m_Slash->OnHit(Args(), {1.0f, 2.0f, 3.0f}, direction);

    EXPECT_EQ(Played(), std::vector<std::shared_ptr<runtime::AudioClip>>{m_Hit});
    EXPECT_EQ(m_AttackerJournal.Labels(), (std::vector<std::string>{"hit", "hit done"}));
    auto& pools = framework::FrameworkServices::Get<framework::ObjectPools>(m_World);
    EXPECT_EQ(pools.Count(*m_Spark), 1);

    EXPECT_FALSE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));  // after its 0.1 s delay
    Step(8);                                                    // 0.125 s of unscaled time
    EXPECT_TRUE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));
    // At this scale eight frames of 0.125 s advance game time by only 0.00625 s, so a pause timed
    // in game time would not be over after the next eight.
    EXPECT_FLOAT_EQ(m_World.GetTime().TimeScale(), 0.05f);
    Step(8);
    EXPECT_FALSE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));
    EXPECT_FLOAT_EQ(m_World.GetTime().TimeScale(), 1.0f);
}

TEST_F(SkillEffectsTest, AHitWithoutPauseLeavesTimeAlone) {
    m_Slash->Effects().SetHitPause(false);
    // The hit sound still plays; switching the pause off removes only the time scale change.
    m_Slash->OnHit(Args(), {}, {0.0f, 0.0f, 1.0f});
    Step(8);
    EXPECT_FALSE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));
    EXPECT_EQ(m_World.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(Played(), std::vector<std::shared_ptr<runtime::AudioClip>>{m_Hit});
}

TEST_F(SkillEffectsTest, AParriedAttackerPlaysItsWeaponsParriedReaction) {
    auto reaction = std::make_shared<framework::ReactionAsset>();
    reaction->SetAnimation(std::make_shared<runtime::AnimationClip>("Recoil", 1.0f));
    // The weapon has no parried reaction yet, so the parry leaves the stance without a phase.
    m_Slash->OnParried(Args(), {});
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None);

    m_Weapon->SetParriedReaction(reaction);
    m_Slash->OnParried(Args(), {});
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Reaction);
    // The stance plays the weapon's own asset, not a fallback, and takes the parry's args, so the
    // defender becomes its target.
    EXPECT_EQ(m_AttackerStance.GetAttacks().GetReactionAsset(), reaction);
    EXPECT_FALSE(m_AttackerStance.GetAttacks().ReactionFallback());
    EXPECT_EQ(m_AttackerStance.Args().Target(), &m_DefenderObject);
}

TEST(SkillEffectsRotationTest, HitEffectsLookAgainstTheStrike) {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    // A zero direction gives nothing to look along, so the result is identity.
    EXPECT_EQ(SkillEffects::GetRotation(glm::vec3(0.0f)), identity);
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(SkillEffects::GetRotation(right), runtime::LookRotation(-right, up));
    // Straight up cannot use up as its hint: world right stands in.
    EXPECT_EQ(SkillEffects::GetRotation(up), runtime::LookRotation(-up, right));
    // The direction has length 2, showing that it need not be normalized. The effect's forward
    // axis turns to -z, back along the strike.
    const glm::vec3 forward = SkillEffects::GetRotation({0.0f, 0.0f, 2.0f}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, -1.0f, 1e-6f);
}

TEST_F(SkillEffectsTest, TheHitPauseWaitsItsDelayThenLastsItsDuration) {
    m_Slash->Effects().SetHitPauseDelay(0.25f);
    m_Slash->Effects().SetHitPauseDuration(0.5f);
    m_Slash->OnHit(Args(), {}, {0.0f, 0.0f, 1.0f});
    // The steps stop just short of and just past each threshold: 15 and 17 frames around the start
    // at 0.25 s, 47 and 49 around the end at 0.25 + 0.5 = 0.75 s. Landing on a threshold exactly,
    // as 16 frames would, is avoided.
    Step(15);  // 0.234375 s of unscaled time
    EXPECT_FALSE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));
    Step(2);  // 0.265625
    EXPECT_TRUE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));
    Step(30);  // 0.734375
    EXPECT_TRUE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));
    Step(2);  // 0.765625
    EXPECT_FALSE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));
}

// Authored pause figures that are negative, NaN or infinite count as 0: the pause neither
// waits nor lasts for ever, and time runs on at its own scale.
TEST_F(SkillEffectsTest, ABadHitPauseDelayOrDurationCountsAsZero) {
    // NaN needs its own entry because it compares false with everything, so a plain test for less
    // than zero would let it through.
    const float bad[] = {-1.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (const float value : bad) {
        SCOPED_TRACE(value);
        m_Slash->Effects().SetHitPauseDelay(value);
        m_Slash->Effects().SetHitPauseDuration(value);
        EXPECT_EQ(m_Slash->Effects().HitPauseDelay(), 0.0f);
        EXPECT_EQ(m_Slash->Effects().HitPauseDuration(), 0.0f);
        m_Slash->OnHit(Args(), {}, {0.0f, 0.0f, 1.0f});
        const double before = m_World.GetTime().GameTime();
        // Two frames are enough for a pause with no delay and no duration to have come and gone.
        // Game time must have advanced, so time is not left frozen.
        Step(2);
        EXPECT_FALSE(Layers().IsRunning(Skill::LAYER_TIME_SCALE));
        EXPECT_FLOAT_EQ(m_World.GetTime().TimeScale(), 1.0f);
        EXPECT_GT(m_World.GetTime().GameTime(), before);
    }
}

TEST_F(SkillEffectsTest, TheParriedReactionIsThatOfTheFirstWeaponThatHasOne) {
    // The sword, equipped first, has none.
    const auto MakeWeapon = [](const char* id, std::shared_ptr<framework::ReactionAsset> recoil) {
        auto weapon = std::make_shared<MeleeWeapon>();
        weapon->SetId(id);
        weapon->SetParriedReaction(std::move(recoil));
        return weapon;
    };
    // Kept in a variable so that the played reaction can be compared by pointer with the dagger's.
    const auto first = MakeReaction();
    (void)m_Attacker.GetCombat().Equip(MakeWeapon("dagger", first));
    (void)m_Attacker.GetCombat().Equip(MakeWeapon("club", MakeReaction()));
    // The search follows equip order: the sword has no reaction and is passed over, the dagger's
    // is taken, and the club's is not reached.
    m_Slash->OnParried(Args(), {});
    EXPECT_EQ(m_AttackerStance.GetAttacks().GetReactionAsset(), first);
}

}  // namespace
}  // namespace riposte::melee::test
