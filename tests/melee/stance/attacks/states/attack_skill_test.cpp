/*
 * Drives attack skills through a duel and checks their timeline: when each phase begins, when a
 * buffered press may chain or a cancel succeeds, and what a skill changes on the characters and
 * gives back at its end. Changes to the skill come before StartSlash; after it the tests advance
 * by whole frames of 1/64 s and read the state, gestures, journals and transforms. Frame numbers
 * count from the frame the skill starts, so successive Step calls add up. A chain gives the new
 * run its own cancel token, which is how the tests tell one run from the next.
 */
#include "melee/stance/attacks/states/attack_skill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "melee/duel_fixture.h"
#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "melee/stance/attacks/attacks.h"
#include "platform/framework/locations/location_getters.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/physics/physics_world.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee::test {
namespace {

// With a one-second clip, the default phases clip (0.3, 0.3), speeds of 1 and a transition-out
// of 0.25 s, in frames of 1/64 s after the frame the skill starts: anticipation up to frame 19,
// strike from 20 to 38, recovery from 39 to 47 (cancellable from 45, past 0.70000005), over at
// 48 (0.75 s).
constexpr int FIRST_STRIKE = 20;
// A boundary takes effect on the first whole frame at or past it: 0.3 s is 19.2 frames, so the
// strike begins on 20; 0.6 s is 38.4, so recovery begins on 39; 0.7 s is 44.8, so chaining opens
// on 45; 0.75 s is exactly 48.
constexpr int FIRST_RECOVERY = 39;
constexpr int FIRST_CANCELLABLE = 45;
constexpr int FIRST_NONE = 48;

class AttackSkillTest : public DuelFixture {
protected:
    Attacks& Machine() { return m_AttackerStance.GetAttacks(); }
    MeleePhase Phase() const { return m_AttackerStance.CurrentPhase(); }
    int ComboId() { return Machine().ComboId(); }
    // Looks the play up by the skill's animation, which is dereferenced here, so the skill must
    // have one. The result is null when the character has no play of that clip; one that is still
    // blending out is found.
    const framework::GesturePlay* Gesture(const Skill& skill) const {
        return m_Attacker.GetGestures().Find(*skill.Animation());
    }
};

TEST_F(AttackSkillTest, OneTapAttackPlaysItsPhasesChainsInRecoveryAndReturnsToIdle) {
    StartSlash();
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);
    EXPECT_EQ(ComboId(), m_RootId);
    EXPECT_EQ(Machine().ComboSkill(), m_Slash);
    EXPECT_EQ(Machine().Weapon(), m_Weapon);
    EXPECT_TRUE(m_Attacker.IsBusy());
    EXPECT_TRUE(m_Attacker.GetGestures().IsPlaying(*m_Slash->Animation()));

    // Stops on frame 19, the last of anticipation, so that the single step after it pins the
    // boundary exactly.
    Step(FIRST_STRIKE - 1);
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);
    Step();
    EXPECT_EQ(Phase(), MeleePhase::Strike);
    EXPECT_FLOAT_EQ(Gesture(*m_Slash)->Speed(), 1.0f);
    Step(FIRST_RECOVERY - FIRST_STRIKE);
    EXPECT_EQ(Phase(), MeleePhase::Recovery);

    // Pressed inside the cancel clip: it waits until the recovery can be cancelled.
    Step();
    m_AttackerStance.InputExecute(MeleeKey::A);
    // Recovery was reached on frame 39 and one step passed before the press on 40, so these four
    // steps end on 44, the last frame that still refuses to chain. The next one is 45.
    Step(FIRST_CANCELLABLE - FIRST_RECOVERY - 2);
    EXPECT_EQ(ComboId(), m_RootId);
    Step();
    EXPECT_EQ(ComboId(), m_ChildId);
    EXPECT_EQ(Machine().ComboSkill(), m_Slash2);
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);

    // The chained skill starts its own timeline on the frame it chains, so its last recovery frame
    // is again 47 steps on.
    Step(FIRST_NONE - 1);
    EXPECT_EQ(Phase(), MeleePhase::Recovery);
    Step();
    EXPECT_EQ(Phase(), MeleePhase::None);
    EXPECT_EQ(ComboId(), -1);
    // Back in idle, the machine drops the tree along with the combo ID; -1 stands for no combo
    // item.
    EXPECT_EQ(Machine().Combos(), nullptr);
    EXPECT_FALSE(m_Attacker.IsBusy());
}

TEST_F(AttackSkillTest, PhasesBeginAtTheirBoundariesAndTheSkillBlendsOutAtItsEnd) {
    std::vector<std::string> events;
    AttackSkill& state = Machine().SkillState();
    // Stores the frame count with the name, so the comparison below checks order, timing and that
    // no event is raised twice.
    const auto record = [&](const char* name) {
        events.push_back(std::string(name) + " " + std::to_string(m_World.GetTime().FrameCount()));
    };
    // Subscribed before the slash starts, because the anticipation event is raised during the
    // start itself.
    state.EventAnticipation().Subscribe(this, [&] { record("anticipation"); });
    state.EventStrike().Subscribe(this, [&] { record("strike"); });
    state.EventRecovery().Subscribe(this, [&] { record("recovery"); });

    StartSlash();
    const std::int64_t start = m_World.GetTime().FrameCount();
    // Index 0 holds the phase on the starting frame, which makes the index equal to the frame
    // number; the list ends up with 49 entries.
    std::vector<MeleePhase> phases{Phase()};
    for (int frame = 1; frame <= FIRST_NONE; ++frame) {
        Step();
        phases.push_back(Phase());
    }
    for (int frame = 0; frame <= FIRST_NONE; ++frame) {
        const MeleePhase expected = frame < FIRST_STRIKE     ? MeleePhase::Anticipation
                                    : frame < FIRST_RECOVERY ? MeleePhase::Strike
                                    : frame < FIRST_NONE     ? MeleePhase::Recovery
                                                             : MeleePhase::None;
        EXPECT_EQ(phases[static_cast<std::size_t>(frame)], expected) << "frame " << frame;
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"anticipation " + std::to_string(start),
                                        "strike " + std::to_string(start + FIRST_STRIKE),
                                        "recovery " + std::to_string(start + FIRST_RECOVERY)}));
    // The skill is over, yet its gesture can still be found because it is blending out.
    // StopTransitionOut gives the length of that blend, and it is the same 0.25 s by which the
    // skill ends ahead of its one-second clip.
    const framework::GesturePlay* gesture = Gesture(*m_Slash);
    ASSERT_NE(gesture, nullptr);
    EXPECT_TRUE(gesture->IsStopping());
    EXPECT_FLOAT_EQ(gesture->StopTransitionOut(), 0.25f);
    EXPECT_TRUE(m_Slash->MeleeSequence().Template() != nullptr);
}

// How many frames to step after the start, and whether a cancel should then succeed.
struct CancelCase {
    int frames;
    bool cancels;
};

class AttackSkillCancelTest : public AttackSkillTest,
                              public ::testing::WithParamInterface<CancelCase> {};

TEST_P(AttackSkillCancelTest, TryToCancelSucceedsOnlyOutsideTheCancelClip) {
    StartSlash();
    Step(GetParam().frames);
    const MeleePhase before = Phase();
    // The press is a marker for the buffer check below. It comes after the last Step, so no update
    // can consume it before TryToCancel runs.
    m_AttackerStance.InputExecute(MeleeKey::B);
    m_AttackerStance.TryToCancel();
    EXPECT_EQ(m_AttackerStance.LastCancelSuccessful(), GetParam().cancels);
    EXPECT_EQ(Phase(), GetParam().cancels ? MeleePhase::None : before);
    // A successful cancel empties the buffer; a refused one keeps the press.
    EXPECT_EQ(m_AttackerStance.GetInput().HasExecuteInQueue(), !GetParam().cancels);
}

// The cancel clip starts at 0.2, or 12.8 frames, so 13 is the first frame inside it. Frame 10 lies
// before the clip, 30 in its middle, 44 (0.6875) is the last inside and 45 (0.703125) the first
// past it.
INSTANTIATE_TEST_SUITE_P(Windows, AttackSkillCancelTest,
                         ::testing::Values(CancelCase{10, true}, CancelCase{13, false},
                                           CancelCase{30, false}, CancelCase{44, false},
                                           CancelCase{FIRST_CANCELLABLE, true}));

TEST_F(AttackSkillTest, APressDuringTheStrikeChainsJustAfterSevenTenthsOfTheTimeline) {
    StartSlash();
    Step(30);
    ASSERT_EQ(Phase(), MeleePhase::Strike);
    m_AttackerStance.InputExecute(MeleeKey::A);
    // 30 and 14 make frame 44. By the chain on frame 45 the press is 15 frames old, about 0.23 s,
    // well within the half-second buffer window.
    Step(FIRST_CANCELLABLE - 31);
    EXPECT_EQ(ComboId(), m_RootId);
    EXPECT_TRUE(m_AttackerStance.GetInput().HasExecuteInQueue());
    Step();
    EXPECT_EQ(ComboId(), m_ChildId);
}

TEST_F(AttackSkillTest, APressOlderThanTheBufferWindowIsLost) {
    StartSlash();
    Step(5);
    m_AttackerStance.InputExecute(MeleeKey::A);  // 40 frames before the recovery can chain
    // On frame 45 the press is 40 frames old, which is 0.625 s against a window of 0.5 s, so the
    // recovery finds nothing to chain and runs on to its normal end.
    Step(FIRST_CANCELLABLE - 5);
    EXPECT_EQ(ComboId(), m_RootId);
    Step(FIRST_NONE - FIRST_CANCELLABLE);
    EXPECT_EQ(Phase(), MeleePhase::None);
}

TEST_F(AttackSkillTest, AnUnmatchedPressInCancellableRecoveryEndsTheSkill) {
    StartSlash();
    Step(FIRST_CANCELLABLE - 1);
    // Pressed on frame 44 so that it is read on 45, the first cancellable frame. The tree has no
    // follow-up on B, yet the press is used up and ends the skill three frames before its normal
    // end on 48.
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(Phase(), MeleePhase::None);
    EXPECT_FALSE(m_AttackerStance.GetInput().HasExecuteInQueue());
}

TEST_F(AttackSkillTest, AComboChainFinishesTheFirstRunBeforeAFreshOneStarts) {
    m_Slash->OnStartInstructions().Add(std::make_unique<testing::RecordingInstruction>("start 1"));
    m_Slash->OnFinishInstructions().Add(
        std::make_unique<testing::RecordingInstruction>("finish 1"));
    m_Slash2->OnStartInstructions().Add(std::make_unique<testing::RecordingInstruction>("start 2"));

    StartSlash();
    // Copied as a shared pointer, because the state holds a different token once the second run
    // begins; the copy keeps the first one for the comparison.
    const std::shared_ptr<CancelMeleeSequence> first = Machine().SkillState().Cancel();
    Step(FIRST_CANCELLABLE - 1);
    m_AttackerStance.InputExecute(MeleeKey::A);
    Step();

    // Each recording instruction writes "<label>" and "<label> done" in one go.
    EXPECT_EQ(m_AttackerJournal.Labels(),
              (std::vector<std::string>{"start 1", "start 1 done", "finish 1", "finish 1 done",
                                        "start 2", "start 2 done"}));
    const auto& entries = m_AttackerJournal.Entries();
    // Entry 2 is "finish 1" and entry 4 is "start 2": the old run closes and the new one opens
    // within one frame, with no idle frame between.
    EXPECT_EQ(entries[2].frame, entries[4].frame);
    const std::shared_ptr<CancelMeleeSequence>& second = Machine().SkillState().Cancel();
    EXPECT_NE(second, first);
    // Chaining cancels the old token even though the first skill was not interrupted from outside,
    // while the new token starts out uncancelled.
    EXPECT_TRUE(first->IsCancelled());
    EXPECT_FALSE(second->IsCancelled());
    EXPECT_TRUE(Machine().SkillState().HitsBuffer().empty());
    EXPECT_TRUE(Gesture(*m_Slash)->IsStopping());
    EXPECT_FALSE(Gesture(*m_Slash2)->IsStopping());
    // The new run counts from its own start.
    Step(FIRST_STRIKE - 1);
    // A timeline carried over from the first run would stand at 45 + 19 = 64 frames, past its end
    // at 48; counted afresh, frame 19 is still anticipation.
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);
}

TEST_F(AttackSkillTest, InstructionClipsFireAtTheirDilatedTimes) {
    // Strike twice as fast: the run lasts 0.85 s and a clip at 0.5 of the animation fires 0.4 s
    // after the start, the first frame at or after it being 26/64 s.
    ReauthorSlash([](Skill& slash) {
        slash.SetSpeeds(framework::GetNumberConstant::Create(1.0),
                        framework::GetNumberConstant::Create(2.0),
                        framework::GetNumberConstant::Create(1.0));
        // Anticipation takes 0.3 s at speed 1, and the 0.2 s of animation from there to the clip
        // takes 0.1 s at speed 2. The sum of 0.4 s is 25.6 frames, so frame 25 is still silent and
        // frame 26 fires.
        AddRecordingClip(slash, 0.5f, "swing");
    });
    const double start = StartSlash();
    Step(25);
    EXPECT_TRUE(m_AttackerJournal.Entries().empty());
    Step();
    ASSERT_EQ(m_AttackerJournal.Labels(), (std::vector<std::string>{"swing", "swing done"}));
    // An exact comparison works because multiples of 1/64 are represented exactly in a double.
    EXPECT_DOUBLE_EQ(m_AttackerJournal.Entries()[0].time - start, 26.0 / 64.0);
}

TEST_F(AttackSkillTest, ACancelledRunFiresNoLaterClips) {
    ReauthorSlash([](Skill& slash) {
        // At normal speed the clips are due on frames 7 and 32. The cancel on frame 20 falls
        // between them, and the 64 frames after it would more than cover the second.
        AddRecordingClip(slash, 0.1f, "early");
        AddRecordingClip(slash, 0.5f, "late");
    });
    StartSlash();
    Step(FIRST_STRIKE);
    m_AttackerStance.ForceCancel();
    EXPECT_EQ(Phase(), MeleePhase::None);
    Step(64);
    EXPECT_EQ(m_AttackerJournal.Labels(), (std::vector<std::string>{"early", "early done"}));
}

TEST_F(AttackSkillTest, TwoCharactersPlayOneSkillThroughTwoRunners) {
    ReauthorSlash([](Skill& slash) { AddRecordingClip(slash, 0.5f, "swing"); });
    (void)m_Defender.GetCombat().Equip(m_Weapon);
    // Queued before StartSlash, so the step taken there reads both presses and the two runs begin
    // on the same frame.
    m_DefenderStance.InputExecute(MeleeKey::A);
    StartSlash();
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Anticipation);
    Step(40);
    // One "swing" in each journal shows that the runs share the skill but not their progress: a
    // shared runner would not fire the clip once for each character.
    ASSERT_EQ(m_AttackerJournal.Labels(), (std::vector<std::string>{"swing", "swing done"}));
    ASSERT_EQ(m_DefenderJournal.Labels(), (std::vector<std::string>{"swing", "swing done"}));
    EXPECT_EQ(m_AttackerJournal.Entries()[0].frame, m_DefenderJournal.Entries()[0].frame);
}

TEST_F(AttackSkillTest, RootMotionPermissionsSwitchAtTheirMarks) {
    m_Slash->SetMotion(MeleeMotion::RootMotion);
    // Gives the clip a forward velocity, so that permitted root motion shows up as a change in z.
    m_Slash->Animation()->SetRootMotionVelocity({0.0f, 0.0f, 2.0f});
    auto* rotation = m_Slash->MeleeSequence()
                         .Value()
                         .GetTrack<TrackMeleeRootMotionRotation>()
                         ->GetFirstClip<ClipMeleeRootMotionRotation>();
    // 0.5 s is exactly 32 frames, so a frame lands on the mark itself and can show that permission
    // begins after it, not at it.
    rotation->SetTime(0.5f);

    StartSlash();
    EXPECT_FALSE(m_Attacker.RootMotionPosition());
    Step(FIRST_STRIKE - 1);
    EXPECT_FALSE(m_Attacker.RootMotionPosition());
    // The velocity is there from the start, so an unchanged position shows that the permission is
    // what holds the character back.
    EXPECT_EQ(m_Attacker.GetTransform().Position(), glm::vec3(0.0f));
    Step();
    EXPECT_TRUE(m_Attacker.RootMotionPosition());
    EXPECT_FALSE(m_Attacker.RootMotionRotation());
    Step(2);
    EXPECT_GT(m_Attacker.GetTransform().Position().z, 0.0f);
    Step(10);  // 0.5 s: the rotation mark itself still forbids
    EXPECT_FALSE(m_Attacker.RootMotionRotation());
    Step();
    EXPECT_TRUE(m_Attacker.RootMotionRotation());
}

TEST_F(AttackSkillTest, MotionWarpingPlacesBothCharactersAtTheEndLocationsOnce) {
    m_Slash->SetMotion(MeleeMotion::MotionWarp);
    auto* track = m_Slash->MeleeSequence().Value().GetTrack<TrackMeleeMotionWarping>();
    auto* clip = track->GetFirstClip<ClipMeleeMotionWarping>();
    // The window runs from 0.2 to 0.5. The attacker starts at z 0 and the defender at z 2, and
    // each is to be moved forward by 1.
    clip->SetTime(0.2f);
    clip->SetDuration(0.3f);
    clip->SetSelf(framework::GetLocationConstant::Create({true, {0.0f, 0.0f, 1.0f}}, {}));
    clip->SetTarget(framework::GetLocationConstant::Create({true, {0.0f, 0.0f, 3.0f}}, {}));

    StartSlash();
    Step(12);  // 0.1875: before the window
    EXPECT_EQ(m_Attacker.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(m_Defender.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 2.0f));
    EXPECT_TRUE(m_Attacker.RootMotionPosition());
    Step(8);  // 0.3125: inside
    const float self = m_Attacker.GetTransform().Position().z;
    const float target = m_Defender.GetTransform().Position().z;
    EXPECT_GT(self, 0.0f);
    EXPECT_LT(self, 1.0f);
    EXPECT_GT(target, 2.0f);
    EXPECT_LT(target, 3.0f);
    // Root motion is withheld from both characters inside the window, since it would compete with
    // the warp for their positions. Outside the window it is permitted again.
    EXPECT_FALSE(m_Attacker.RootMotionPosition());
    EXPECT_FALSE(m_Defender.RootMotionPosition());

    Step(13);  // 0.515625: the first update after the window
    EXPECT_FLOAT_EQ(m_Attacker.GetTransform().Position().z, 1.0f);
    EXPECT_FLOAT_EQ(m_Defender.GetTransform().Position().z, 3.0f);
    // Moves the defender away by hand. If the warp kept placing it after the window, the next step
    // would pull it back to z 3.
    m_Defender.GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
    Step();
    EXPECT_EQ(m_Defender.GetTransform().Position(), glm::vec3(5.0f, 0.0f, 5.0f));
    EXPECT_TRUE(m_Attacker.RootMotionPosition());
    EXPECT_TRUE(m_Defender.RootMotionPosition());
}

TEST_F(AttackSkillTest, ASyncedSkillPutsItsTargetIntoItsReactionAndIgnoresTheirCollision) {
    // Both colliders exist before the skill starts, because the pair is set to be ignored during
    // the start.
    auto& own = m_AttackerObject.AddComponent<runtime::SphereCollider>();
    auto& theirs = m_DefenderObject.AddComponent<runtime::SphereCollider>();
    auto reaction = std::make_shared<framework::ReactionAsset>();
    reaction->SetAnimation(std::make_shared<runtime::AnimationClip>("Grabbed", 2.0f));
    m_Slash->SetMotion(MeleeMotion::MotionWarp);
    m_Slash->SetSyncReaction(reaction);
    m_Slash->SetPower(framework::GetNumberConstant::Create(4.0));

    StartSlash();
    const Attacks& defence = m_DefenderStance.GetAttacks();
    // The reaction is already running when StartSlash returns, without a strike having landed. The
    // skill's start hands it to the target together with the power of 4 and a zero direction.
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_EQ(defence.GetReactionAsset(), reaction);
    EXPECT_FLOAT_EQ(defence.ReactionInput().power, 4.0f);
    EXPECT_EQ(defence.ReactionInput().direction, glm::vec3(0.0f));
    EXPECT_TRUE(defence.ReactionFallback());
    EXPECT_EQ(m_DefenderStance.Args().Target(), &m_AttackerObject);
    EXPECT_TRUE(m_World.GetPhysics().GetIgnoreCollision(own, theirs));

    // Leaving the skill has to undo the ignored pair; otherwise the two characters would go on
    // passing through each other.
    m_AttackerStance.ForceCancel();
    EXPECT_FALSE(m_World.GetPhysics().GetIgnoreCollision(own, theirs));
}

TEST_F(AttackSkillTest, ACancelClipCoveringTheRecoveryNeverChains) {
    m_Slash->MeleeSequence()
        .Value()
        .GetTrack<TrackMeleeCancel>()
        ->GetFirstClip<ClipMeleeCancel>()
        ->SetDuration(0.7f);  // 0.2 to 0.9: past the skill's end at 0.75
    StartSlash();
    Step(FIRST_RECOVERY);
    // Pressed on frame 39 and still waiting on 47. It is then nine frames old when the idle state
    // reads it, so the buffer window plays no part here.
    m_AttackerStance.InputExecute(MeleeKey::A);
    Step(FIRST_NONE - FIRST_RECOVERY - 1);
    EXPECT_EQ(ComboId(), m_RootId);
    EXPECT_EQ(Phase(), MeleePhase::Recovery);
    // The skill ends normally; the idle state then reads the press at once, as a root.
    const std::shared_ptr<CancelMeleeSequence> first = Machine().SkillState().Cancel();
    Step();
    // The combo ID is the root's before and after, so the cancelled token is what proves that a
    // second run has replaced the first.
    EXPECT_TRUE(first->IsCancelled());
    EXPECT_EQ(ComboId(), m_RootId);
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);
}

TEST_F(AttackSkillTest, AMotionOutsideItsMembersFailsOnUpdate) {
    // A value outside the enumerators. StartSlash stands outside the EXPECT_THROW, so the start
    // must accept it and the first update is what rejects it.
    m_Slash->SetMotion(static_cast<MeleeMotion>(9));
    StartSlash();
    EXPECT_THROW(Step(), runtime::ArgumentOutOfRangeError);
}

TEST_F(AttackSkillTest, ASkillWithoutAnAnimationEndsOnItsFirstUpdate) {
    m_Slash->SetAnimation(nullptr);
    std::vector<std::string> events;
    // Watches for a strike because the skill must go straight from anticipation to its end,
    // without raising the events of the phases it skips.
    Machine().SkillState().EventStrike().Subscribe(this, [&] { events.push_back("strike"); });
    StartSlash();
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);
    Step();
    EXPECT_EQ(Phase(), MeleePhase::None);
    EXPECT_TRUE(events.empty());
}

TEST_F(AttackSkillTest, TheAnimationPlaysEachPhaseAtItsOwnSpeed) {
    // At these speeds anticipation lasts 0.3 / 2 = 0.15 s and the strike 0.3 / 1.5 = 0.2 s, so the
    // frame constants above do not apply and the test steps until each phase instead.
    m_Slash->SetSpeeds(framework::GetNumberConstant::Create(2.0),
                       framework::GetNumberConstant::Create(1.5),
                       framework::GetNumberConstant::Create(0.5));
    StartSlash();
    ASSERT_NE(Gesture(*m_Slash), nullptr);
    EXPECT_FLOAT_EQ(Gesture(*m_Slash)->Speed(), 2.0f);
    // A fatal failure inside a helper only returns from that helper; the macro makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(StepUntil(MeleePhase::Strike));
    EXPECT_FLOAT_EQ(Gesture(*m_Slash)->Speed(), 1.5f);
    ASSERT_NO_FATAL_FAILURE(StepUntil(MeleePhase::Recovery));
    EXPECT_FLOAT_EQ(Gesture(*m_Slash)->Speed(), 0.5f);
}

TEST_F(AttackSkillTest, TheSkillsGravityHoldsWhileItRunsAndGoesWithIt) {
    m_Slash->SetGravity(0.25f);
    StartSlash();
    EXPECT_FLOAT_EQ(m_Attacker.GetMotion().GravityInfluence(), 0.25f);
    ASSERT_NO_FATAL_FAILURE(StepUntil(MeleePhase::None));
    // 1 is the influence without a skill, so the skill's 0.25 must not outlive it.
    EXPECT_FLOAT_EQ(m_Attacker.GetMotion().GravityInfluence(), 1.0f);
}

TEST_F(AttackSkillTest, AWarpWindowEndingBetweenTwoFramesStillEndsAtTheWarpLocations) {
    m_Slash->SetMotion(MeleeMotion::MotionWarp);
    auto* clip = m_Slash->MeleeSequence()
                     .Value()
                     .GetTrack<TrackMeleeMotionWarping>()
                     ->GetFirstClip<ClipMeleeMotionWarping>();
    clip->SetTime(0.2f);
    clip->SetDuration(0.29f);  // ends at 0.49, between frames 31 and 32
    // Linear easing makes the progress predictable: on frame 31 it is (0.484375 - 0.2) / 0.29,
    // about 0.98. That leaves the characters near z 0.98 and 2.98, just under the bounds below.
    clip->SetEasing(framework::Easing::Type::Linear);
    clip->SetSelf(framework::GetLocationConstant::Create({true, {0.0f, 0.0f, 1.0f}}, {}));
    clip->SetTarget(framework::GetLocationConstant::Create({true, {0.0f, 0.0f, 3.0f}}, {}));

    StartSlash();
    Step(31);  // 0.484375: the last update inside
    EXPECT_LT(m_Attacker.GetTransform().Position().z, 0.99f);
    EXPECT_LT(m_Defender.GetTransform().Position().z, 2.99f);
    // Frame 32 is at 0.5, already past the window. No update fell on its end, so this one has to
    // make the final placement; otherwise both would stay about 0.02 short.
    Step();
    EXPECT_FLOAT_EQ(m_Attacker.GetTransform().Position().z, 1.0f);
    EXPECT_FLOAT_EQ(m_Defender.GetTransform().Position().z, 3.0f);
}

}  // namespace
}  // namespace riposte::melee::test
