/*
 * Runs real strikes between the two fighters of the duel and checks what each contact does to both
 * sides. StrikeOnce carries the attacker to the first strike update, where the blade's contacts
 * are resolved: a struck object is noted in the hits buffer, may receive a trigger command, and
 * may then be hit, blocked, parried or ignored. The outcome is read from recorded instructions,
 * sparks, sounds, commands and the phases of both stances. Parameterized fixtures derive from the
 * common one and vary the victim, the direction or the shield's answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "melee/duel_fixture.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/attacks/states/attack_skill.h"
#include "melee/striker/can_hit.h"
#include "platform/framework/effects/framework_services.h"
#include "platform/framework/effects/sound_effects.h"
#include "platform/framework/scripting/script_condition.h"
#include "platform/framework/triggers/script_event.h"
#include "platform/framework/triggers/trigger.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee::test {
namespace {

using framework::BlockOutcome;

// A condition that never holds.
class Never final : public framework::ScriptCondition {
public:
    // Added to a skill's hit, block or parry conditions, this turns the matching permission off.
    bool Check(const framework::ScriptArgs& /*args*/) const override { return false; }
};

// A trigger event that keeps every command its trigger receives.
class CommandLog final : public framework::ScriptEvent {
public:
    // Keeps a reference to the caller's vector, so that vector must outlive the last command the
    // trigger receives.
    explicit CommandLog(std::vector<framework::TriggerCommand>& commands) : m_Commands(commands) {}
    void OnReceiveCommand(framework::Trigger& /*trigger*/,
                          const framework::TriggerCommand& command) override {
        m_Commands.push_back(command);
    }

private:
    std::vector<framework::TriggerCommand>& m_Commands;
};

// The attacker's sword has no prop, so its strikers are the attacker's: a blade reaching into
// the defender's body from the first strike update on. Hits play a sound, spawn a spark (each
// spark is a new pooled object, kept in m_Sparks) and record "hit"; the hit pause is off so
// that time runs evenly. The defender reacts to plain hits with its default reaction.
class AttackSkillStrikeTest : public DuelFixture {
protected:
    // The members declared further down are initialized before this body runs, so the hit sound
    // and the command list can already be handed out here.
    AttackSkillStrikeTest() {
        AddBody(m_DefenderObject);
        SkillEffects& effects = m_Slash->Effects();
        effects.SetHitPause(false);
        effects.SetSoundHit(AudioGetter::Create(m_HitSound));
        effects.SetHitEffect(FixedGetter<std::shared_ptr<runtime::ObjectTemplate>>::Create(
            std::make_shared<runtime::ObjectTemplate>(
                "Spark", [this](runtime::SceneObject& spark) { m_Sparks.emplace_back(&spark); })));
        m_Slash->OnHitInstructions().Add(std::make_unique<testing::RecordingInstruction>("hit"));
        m_Defender.GetCombat().SetDefaultReaction(MakeReaction());
        m_DefenderObject.AddComponent<framework::Trigger>(std::make_unique<CommandLog>(m_Commands));
    }

    using AudioGetter = FixedGetter<std::shared_ptr<runtime::AudioClip>>;

    AttackSkill& SkillState() { return m_AttackerStance.GetAttacks().SkillState(); }
    // Counts the label in the attacker's journal, so it tells how often the skill's hit
    // instructions ran, not how many contacts there were.
    int Hits() const {
        const std::vector<std::string> labels = m_AttackerJournal.Labels();
        return static_cast<int>(std::count(labels.begin(), labels.end(), "hit"));
    }
    // Gives the buffer expected when this object alone was resolved. Comparing whole vectors also
    // rules out duplicates and other objects.
    std::vector<std::int64_t> Resolved(const runtime::SceneObject& object) const {
        return {object.GetInstanceID()};
    }
    // The clips the sound-effect channel played, in order.
    std::vector<std::shared_ptr<runtime::AudioClip>> Played() {
        std::vector<std::shared_ptr<runtime::AudioClip>> clips;
        auto& sounds = framework::FrameworkServices::Get<framework::SoundEffects>(m_World);
        for (const framework::SoundEffectPlay& voice : sounds.Voices())
            clips.push_back(voice.Clip());
        return clips;
    }
    // Starts "Slash" and runs up to the frame that enters its strike phase (the 20th after the
    // start, with a one-second clip and the default marks), whose update resolves the blade's
    // first contacts.
    void StrikeOnce() {
        StartSlash();
        Step(19);
        ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Anticipation);
        Step();
    }

    // Created with the fixture's members, so it comes before any striker a test adds. Its position
    // is also where sparks and shield queries are expected.
    Striker& m_Blade = AddStriker(m_AttackerObject, "blade", {0.0f, 0.0f, 1.25f});
    std::shared_ptr<runtime::AudioClip> m_HitSound =
        std::make_shared<runtime::AudioClip>("hit", 1.0f);
    std::vector<runtime::Ref<runtime::SceneObject>> m_Sparks;
    std::vector<framework::TriggerCommand> m_Commands;
};

TEST_F(AttackSkillStrikeTest, AnEnemyIsResolvedOncePerRunAtTheFirstStrikersContact) {
    // The fist reaches the same body, yet the single spark must sit at the blade's position, since
    // the blade was added first.
    AddStriker(m_AttackerObject, "fist", {0.25f, 0.0f, 1.5f});
    StrikeOnce();
    EXPECT_EQ(Hits(), 1);
    ASSERT_EQ(m_Sparks.size(), 1u);
    EXPECT_EQ(m_Sparks[0]->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 1.25f));
    EXPECT_EQ(SkillState().HitsBuffer(), Resolved(m_DefenderObject));
    ASSERT_EQ(m_Commands.size(), 1u);
    EXPECT_EQ(m_Commands[0].id, framework::TriggerCommand::IdOf("on-melee-hit"));
    EXPECT_EQ(m_Commands[0].target.Get(), &m_AttackerObject);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Reaction);

    // This is step 28, or 0.4375 s, still inside the strike phase that lasts until 0.6 s. The
    // buffer keeps the continuing contact from counting again.
    Step(8);  // both strikers still touch the defender
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(m_Commands.size(), 1u);

    // Clearing the buffer in mid-run makes the same contact count as new in the next update, with
    // its command and hit instructions.
    m_AttackerStance.ResetHitsBuffer();
    Step();
    EXPECT_EQ(Hits(), 2);
    EXPECT_EQ(m_Commands.size(), 2u);
    EXPECT_EQ(SkillState().HitsBuffer(), Resolved(m_DefenderObject));
}

TEST_F(AttackSkillStrikeTest, TheAttackersOwnCollidersAreNeverStruck) {
    AddBody(m_AttackerObject, 1.0f);
    // The guard is a child placed right at the blade, so the exclusion has to cover the attacker's
    // whole hierarchy and not just its root object.
    runtime::SceneObject& guard = m_World.CreateObject("guard", &m_AttackerObject.GetTransform());
    guard.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.25f});
    AddBody(guard, 0.25f);
    // Moves the defender out of reach so that an empty buffer can only mean the attacker's own
    // colliders were skipped.
    m_DefenderObject.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    StrikeOnce();
    Step(8);
    EXPECT_TRUE(SkillState().HitsBuffer().empty());
    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Strike);
}

TEST_F(AttackSkillStrikeTest, AnObjectTheSkillCannotHitIsMarkedAndHearsNoCommand) {
    m_Slash->CanHitConditions().Add(std::make_unique<Never>());
    StrikeOnce();
    // The refused object still enters the buffer, but the refusal comes before the command is
    // sent. An invincible or dodging defender, by contrast, does receive the command.
    EXPECT_EQ(SkillState().HitsBuffer(), Resolved(m_DefenderObject));
    EXPECT_TRUE(m_Commands.empty());
    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);
}

TEST_F(AttackSkillStrikeTest, TheStrikersSweepAsManySamplesAsTheSkillPredicts) {
    // The defender stands halfway along a 4 m jump of the blade: only inner samples reach it.
    m_Slash->Strike().SetPredictions(4);
    m_DefenderObject.GetTransform().SetPosition({2.0f, 0.0f, 1.25f});
    StrikeOnce();
    // The blade rests 2 m short of the defender here, and after the jump it is 2 m beyond, so
    // neither end of the sweep touches.
    EXPECT_EQ(Hits(), 0);
    m_AttackerObject.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(Hits(), 1);
}

// The defender parries and the attacker recoils: a barrel the blade also touches in that
// update is not struck by a skill that no longer plays.
TEST_F(AttackSkillStrikeTest, ARunEndedByAParryStrikesNothingElse) {
    auto shield = std::make_shared<ScriptedShield>();
    shield->outcome = BlockOutcome::Parry;
    (void)m_Defender.GetCombat().Equip(std::make_shared<ShieldBearer>(shield));
    // Without a parried reaction on the weapon there would be no recoil set up to end the run.
    m_Weapon->SetParriedReaction(MakeReaction());
    runtime::SceneObject& barrel = m_World.CreateObject("barrel");
    barrel.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    AddBody(barrel, 0.25f);
    // The marker makes the barrel a valid target, so a run that went on after the parry would
    // record a hit and spawn a spark.
    barrel.AddComponent<CanHit>();
    StrikeOnce();
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_EQ(Hits(), 0);
    EXPECT_TRUE(m_Sparks.empty());
}

struct IgnoredCase {
    const char* name;
    // A plain function pointer, so a case can only use a lambda without captures and must do its
    // work through the host it is given.
    void (*setUp)(framework::CharacterHost& defender);
    int dodges;
};

// The common fixture is already a test fixture, so the parameter is mixed in through
// WithParamInterface instead of a second fixture base.
class AttackSkillIgnoredStrikeTest : public AttackSkillStrikeTest,
                                     public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(AttackSkillIgnoredStrikeTest, LeavesTheAttackerWithoutEffects) {
    GetParam().setUp(m_Defender);
    int dodges = 0;
    // The handler counts into a local variable by reference. The arguments name the attacker as
    // self and the defender as target, even though the event belongs to the defender's dash.
    m_Defender.GetDash().EventDodge().Subscribe(this, [&](const framework::ScriptArgs& args) {
        EXPECT_EQ(args.Self(), &m_AttackerObject);
        EXPECT_EQ(args.Target(), &m_DefenderObject);
        ++dodges;
    });
    StrikeOnce();
    EXPECT_EQ(dodges, GetParam().dodges);
    // Ignoring happens late: the defender is already in the buffer and has received its command,
    // but the effects, sounds and reaction are withheld.
    EXPECT_EQ(SkillState().HitsBuffer(), Resolved(m_DefenderObject));
    EXPECT_EQ(m_Commands.size(), 1u);
    EXPECT_EQ(Hits(), 0);
    EXPECT_TRUE(m_Sparks.empty());
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);
}

// The ten-second windows far outlast the 0.3125 s until contact. The last argument names each test
// after its case, so names must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackSkillIgnoredStrikeTest,
    ::testing::Values(
        IgnoredCase{"Invincible",
                    [](framework::CharacterHost& c) { c.GetCombat().SetInvincible(10.0f); }, 0},
        IgnoredCase{"Dodging", [](framework::CharacterHost& c) { c.GetDash().StartDodge(10.0f); },
                    1}),
    [](const auto& param) { return std::string(param.param.name); });

// None means the component is absent, which is a different case from a component that is present
// but disabled.
enum class Marker { None, Enabled, Disabled };

struct BodyCase {
    const char* name;
    bool prop;  // a prop without a character stands in the defender's place
    Marker marker;
    bool hit;
};

class AttackSkillBodyStrikeTest : public AttackSkillStrikeTest,
                                  public ::testing::WithParamInterface<BodyCase> {};

TEST_P(AttackSkillBodyStrikeTest, TakesAHitOnlyWhenItCarriesAnEnabledCanHit) {
    runtime::SceneObject* body = &m_DefenderObject;
    if (GetParam().prop) {
        // The living defender would take the hit itself, so it is moved away and the prop stands 2
        // m in front of the attacker.
        m_DefenderObject.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        body = &m_World.CreateObject("barrel");
        body->GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
        AddBody(*body);
    } else {
        m_Defender.SetDead(true);
    }
    if (GetParam().marker != Marker::None) {
        body->AddComponent<CanHit>().SetEnabled(GetParam().marker == Marker::Enabled);
    }
    StrikeOnce();
    // The body is noted as resolved whether or not it takes the hit, so the marker decides the
    // effects and not the bookkeeping.
    EXPECT_EQ(SkillState().HitsBuffer(), Resolved(*body));
    EXPECT_EQ(Hits(), GetParam().hit ? 1 : 0);
    EXPECT_EQ(m_Sparks.size(), GetParam().hit ? 1u : 0u);
    // Holds for both kinds of body: a dead defender does not react, and in the prop cases the
    // defender is out of reach.
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttackSkillBodyStrikeTest,
    ::testing::Values(BodyCase{"DeadWithoutCanHit", false, Marker::None, false},
                      BodyCase{"DeadWithCanHit", false, Marker::Enabled, true},
                      BodyCase{"DeadWithDisabledCanHit", false, Marker::Disabled, false},
                      BodyCase{"PropWithCanHit", true, Marker::Enabled, true},
                      BodyCase{"PropWithoutCanHit", true, Marker::None, false}),
    [](const auto& param) { return std::string(param.param.name); });

struct DirectionCase {
    const char* name;
    MeleeDirection direction;
    float attackerYaw;
    float defenderYaw;
    glm::vec3 local;  // the direction in the defender's frame
};

class AttackSkillDirectionTest : public AttackSkillStrikeTest,
                                 public ::testing::WithParamInterface<DirectionCase> {};

// The direction starts in the attacker's frame, is turned into the world by the attacker's
// rotation and then into the defender's frame by the inverse of the defender's rotation.
TEST_P(AttackSkillDirectionTest, TurnsTheSkillsDirectionIntoTheStruckFrame) {
    const DirectionCase& param = GetParam();
    m_Slash->Strike().SetDirection(param.direction);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    m_AttackerObject.GetTransform().SetRotation(runtime::AngleAxis(param.attackerYaw, up));
    // Placing the defender through the attacker's transform keeps it 2 m ahead at any yaw, so the
    // blade always reaches it and only the direction varies.
    m_DefenderObject.GetTransform().SetPositionAndRotation(
        m_AttackerObject.GetTransform().TransformPoint({0.0f, 0.0f, 2.0f}),
        runtime::AngleAxis(param.defenderYaw, up));
    StrikeOnce();
    ASSERT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Reaction);
    const glm::vec3 direction = m_DefenderStance.GetAttacks().ReactionInput().direction;
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(direction[axis], param.local[axis], 1e-5f) << axis;
    EXPECT_FLOAT_EQ(m_DefenderStance.GetAttacks().ReactionInput().power, 1.0f);
    ASSERT_EQ(m_Sparks.size(), 1u);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1. The spark's rotation comes from the direction in the defender's frame.
    const glm::quat expected = SkillEffects::GetRotation(param.local);
    EXPECT_NEAR(std::abs(glm::dot(m_Sparks[0]->GetTransform().Rotation(), expected)), 1.0f, 1e-5f);
}

// For TurnedAttacker, forward (0, 0, 1) turned by 90 degrees becomes (1, 0, 0) in the world, and
// undoing the defender's 180 degrees gives (-1, 0, 0). Upwards lies on the yaw axis, so no turn
// changes it, and None stays a zero vector.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackSkillDirectionTest,
    ::testing::Values(
        DirectionCase{"None", MeleeDirection::None, 90.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
        DirectionCase{
            "FacingEachOther", MeleeDirection::Forward, 0.0f, 180.0f, {0.0f, 0.0f, -1.0f}},
        DirectionCase{
            "TurnedAttacker", MeleeDirection::Forward, 90.0f, 180.0f, {-1.0f, 0.0f, 0.0f}},
        DirectionCase{
            "RightOfATurnedAttacker", MeleeDirection::Right, 90.0f, 0.0f, {0.0f, 0.0f, -1.0f}},
        DirectionCase{"UpwardsIntoATurnedDefender",
                      MeleeDirection::Upwards,
                      0.0f,
                      90.0f,
                      {0.0f, 1.0f, 0.0f}}),
    [](const auto& param) { return std::string(param.param.name); });

// The values index the sounds array in the outcome test, so both must keep the same order.
enum class Sound { Hit, Blocked, Parried };

struct OutcomeCase {
    const char* name;
    // What the shield answers when queried. It can differ from the outcome below when the skill
    // forbids blocking or parrying.
    BlockOutcome shieldSays;
    bool canBlock;
    bool canParry;
    BlockOutcome outcome;  // BlockOutcome::None: the shield is not asked to defend
    Sound sound;
    bool defenderReacts;
    bool attackerRecoils;
};

// The defender carries a scripted shield; the skill strikes with power 4 and the attacker's
// sword recoils the attacker when parried.
class AttackSkillOutcomeTest : public AttackSkillStrikeTest,
                               public ::testing::WithParamInterface<OutcomeCase> {
protected:
    // The base constructor has already given the defender a default reaction, so a defender that
    // stays still in a case shows that the reaction was withheld and not missing.
    AttackSkillOutcomeTest() {
        (void)m_Defender.GetCombat().Equip(std::make_shared<ShieldBearer>(m_Shield));
        m_Slash->SetPower(framework::GetNumberConstant::Create(4.0));
        m_Slash->Effects().SetSoundBlocked(AudioGetter::Create(m_BlockedSound));
        m_Slash->Effects().SetSoundParried(AudioGetter::Create(m_ParriedSound));
        m_Weapon->SetParriedReaction(MakeReaction());
    }

    std::shared_ptr<ScriptedShield> m_Shield = std::make_shared<ScriptedShield>();
    std::shared_ptr<runtime::AudioClip> m_BlockedSound =
        std::make_shared<runtime::AudioClip>("blocked", 1.0f);
    std::shared_ptr<runtime::AudioClip> m_ParriedSound =
        std::make_shared<runtime::AudioClip>("parried", 1.0f);
};

TEST_P(AttackSkillOutcomeTest, PlaysTheAttackersSideByOutcomeAndTheDefendersThroughItsShield) {
    const OutcomeCase& param = GetParam();
    m_Shield->outcome = param.shieldSays;
    if (!param.canBlock) m_Slash->CanBlockConditions().Add(std::make_unique<Never>());
    if (!param.canParry) m_Slash->CanParryConditions().Add(std::make_unique<Never>());
    StrikeOnce();

    // The shield is queried exactly once in every case, even when the skill cannot be blocked. The
    // query carries the contact point, the skill's power and the direction in the defender's
    // frame, where an attack from the front points to negative z.
    ASSERT_EQ(m_Shield->queries.size(), 1u);
    EXPECT_EQ(m_Shield->queries[0].point, glm::vec3(0.0f, 0.0f, 1.25f));
    EXPECT_FLOAT_EQ(m_Shield->queries[0].power, 4.0f);
    EXPECT_NEAR(m_Shield->queries[0].direction.z, -1.0f, 1e-5f);

    const std::shared_ptr<runtime::AudioClip> sounds[] = {m_HitSound, m_BlockedSound,
                                                          m_ParriedSound};
    // Comparing with a one-element vector proves that the chosen sound plays and that neither of
    // the other two does.
    EXPECT_EQ(Played(), std::vector{sounds[static_cast<int>(param.sound)]});
    // Hit instructions and sparks go with the hit sound, so a broken guard counts as a full hit on
    // the attacker's side.
    const bool hit = param.sound == Sound::Hit;
    EXPECT_EQ(Hits(), hit ? 1 : 0);
    EXPECT_EQ(m_Sparks.size(), hit ? 1u : 0u);

    // When the shield does not defend, the strike goes on as a plain hit. Otherwise the shield
    // receives the final outcome, not its own first answer.
    if (param.outcome == BlockOutcome::None) {
        EXPECT_TRUE(m_Shield->defences.empty());
    } else {
        ASSERT_EQ(m_Shield->defences.size(), 1u);
        const ScriptedShield::Defence& defence = m_Shield->defences[0];
        EXPECT_EQ(defence.self, &m_DefenderObject);
        EXPECT_EQ(defence.target, &m_AttackerObject);
        EXPECT_EQ(defence.type, param.outcome);
        EXPECT_FLOAT_EQ(defence.input.power, 4.0f);
    }
    // Once the shield defends, the default reaction is not played, not even on a break: the
    // response is left to the shield, and the scripted one plays none.
    EXPECT_EQ(m_DefenderStance.CurrentPhase(),
              param.defenderReacts ? MeleePhase::Reaction : MeleePhase::None);
    EXPECT_EQ(m_AttackerStance.CurrentPhase(),
              param.attackerRecoils ? MeleePhase::Reaction : MeleePhase::Strike);
}

// A forbidden defence turns into a break: in Unblockable the shield answers Block, the skill's
// block condition fails, and the shield is told Break while the attacker gets the hit sound. Only
// a parry that is allowed makes the attacker recoil.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackSkillOutcomeTest,
    ::testing::Values(OutcomeCase{"NotDefended", BlockOutcome::None, true, true, BlockOutcome::None,
                                  Sound::Hit, true, false},
                      OutcomeCase{"Blocked", BlockOutcome::Block, true, true, BlockOutcome::Block,
                                  Sound::Blocked, false, false},
                      OutcomeCase{"Parried", BlockOutcome::Parry, true, true, BlockOutcome::Parry,
                                  Sound::Parried, false, true},
                      OutcomeCase{"Broken", BlockOutcome::Break, true, true, BlockOutcome::Break,
                                  Sound::Hit, false, false},
                      OutcomeCase{"Unblockable", BlockOutcome::Block, false, true,
                                  BlockOutcome::Break, Sound::Hit, false, false},
                      OutcomeCase{"Unparriable", BlockOutcome::Parry, true, false,
                                  BlockOutcome::Break, Sound::Hit, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AttackSkillStrikeTest, TheStrikeSoundPlaysOnceAsTheStrikeBegins) {
    const auto swing = std::make_shared<runtime::AudioClip>("swing", 1.0f);
    m_Slash->Effects().SetSoundStrike(AudioGetter::Create(swing));
    // With nobody in reach, the sound has to come from entering the strike phase and not from a
    // contact.
    m_DefenderObject.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});  // out of reach
    StartSlash();
    Step(19);
    EXPECT_TRUE(Played().empty());
    Step();
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Strike);
    EXPECT_EQ(Played(), std::vector{swing});
    // Eight more updates stay within the strike phase, so a sound started per update would show up
    // as further entries.
    Step(8);
    EXPECT_EQ(Played(), std::vector{swing});
}

}  // namespace
}  // namespace riposte::melee::test
