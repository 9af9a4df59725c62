/*
 * Tests playing one authored sequence through a pool of runners, so that several characters can
 * use the same skill at once. The first start makes a template and its runners; each run then
 * takes an idle runner, plays a copy of the sequence and gives the runner back at the end. The
 * tests follow this by counting runners and idle runners and by reading the journals, where
 * recording clips note when they start and finish. They cover normal ends, cancelling, a destroyed
 * runner and an error inside a clip.
 */
#include "melee/sequence/run_melee_sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "melee/sequence/cancel_melee_sequence.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "platform/framework/pools/runner_pools.h"
#include "platform/framework/timeline/timeline_clip.h"
#include "platform/framework/timeline/track_instructions.h"
#include "sequence_fixture.h"

namespace riposte::melee {
namespace {

using testing::InstructionJournal;

const AttackSpeed UNIT_SPEED(1.0f, 1.0f, 1.0f);
// With the default phases the strike takes 0.3 / 2 = 0.15 s of a one-second animation, so a run
// lasts 0.3 + 0.15 + 0.4 = 0.85 s.
const AttackSpeed FAST_STRIKE(1.0f, 2.0f, 1.0f);

// A clip whose start fails, for errors inside a run.
class FailingClip final : public framework::TimelineClip {
public:
    FailingClip() : TimelineClip(0.5f, 0.0f) {}

protected:
    void OnStart(framework::TimelineRun& /*run*/) override {
        throw std::runtime_error("clip failed");
    }
};

class RunMeleeSequenceTest : public test::SequenceFixture {
protected:
    RunMeleeSequenceTest() {
        // Registered with the world's types in the constructor, before any test can put the clip
        // into a sequence that is played as a copy.
        m_World.Types().Register<FailingClip, framework::TimelineClip>("FailingClip");
    }

    // Runs the skill's sequence for `self` with a one-second animation (none when
    // `withAnimation` is false) at `speed`, with the durations those give.
    runtime::Task<> Start(runtime::SceneObject& self, const AttackSpeed& speed = UNIT_SPEED,
                          std::shared_ptr<CancelMeleeSequence> token = nullptr,
                          bool withAnimation = true) {
        // The durations are worked out for one second even when no animation is passed, so in that
        // case the missing animation alone decides how the run goes.
        const AttackDuration durations = m_Run.Value().GetPhaseMarks().GetDuration(1.0f, speed);
        return m_Run.Run(m_World, "Slash", runtime::TimeMode::Game, speed, durations,
                         withAnimation ? test::AnAnimation() : nullptr, std::move(token),
                         framework::ScriptArgs(self, nullptr));
    }
    // Steps until `run` is done (at most two seconds); returns the game time it ended at.
    double StepUntilDone(const runtime::Task<>& run) {
        // The limit keeps a run that never ends from hanging the test; callers therefore check the
        // task's state afterwards. A run that is already done takes no step.
        for (int i = 0; i < 128 && !run.IsDone(); ++i)
            Step();
        return Now();
    }
    framework::RunnerPools& Pools() { return framework::RunnerPools::Of(m_World); }
    // Dereferences the template, which is null until the first start, so this and `Idle` may be
    // called only after that.
    std::size_t Runners() { return Pools().RunnerCount(*m_Run.Template()); }
    std::size_t Idle() { return Pools().IdleCount(*m_Run.Template()); }

    RunMeleeSequence m_Run;
    // The world owns both characters and their journals; these references rely on it being built
    // first, in the base class. Each journal is declared after the character it is added to.
    runtime::SceneObject& m_First = m_World.CreateObject("first");
    InstructionJournal& m_FirstJournal = m_First.AddComponent<InstructionJournal>();
    runtime::SceneObject& m_Second = m_World.CreateObject("second");
    InstructionJournal& m_SecondJournal = m_Second.AddComponent<InstructionJournal>();
};

TEST_F(RunMeleeSequenceTest, FirstUseMakesTheTemplateAndThreeRunnersAndRunsACopy) {
    test::AddRecordingClip(m_Run.Value(), 0.5f, "swing");
    EXPECT_EQ(m_Run.Template(), nullptr);
    const runtime::Task<> run = Start(m_First);

    ASSERT_NE(m_Run.Template(), nullptr);
    EXPECT_EQ(Runners(), static_cast<std::size_t>(RunMeleeSequence::PREWARM_COUNTER));
    EXPECT_EQ(Idle(), 2u);
    // The authored sequence itself isn't running while its copy plays, which is what leaves it
    // free for another character.
    EXPECT_FALSE(m_Run.Value().IsRunning());

    StepUntilDone(run);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Idle(), 3u);
    EXPECT_EQ(m_FirstJournal.Labels(), (std::vector<std::string>{"swing", "swing done"}));
}

// The same authored point fires at the same point of the animation, which a faster strike
// reaches sooner: with a strike twice as fast the run lasts 0.85 s and the mark at 0.5 fires
// 0.4 s after the start.
TEST_F(RunMeleeSequenceTest, InstructionClipsFireAtTheirDilatedTimes) {
    const struct {
        const char* name;
        AttackSpeed speed;
        double fires, lasts;
    } cases[] = {{"unit speeds", UNIT_SPEED, 0.5, 1.0}, {"fast strike", FAST_STRIKE, 0.4, 0.85}};
    test::AddRecordingClip(m_Run.Value(), 0.5f, "mark");
    for (const auto& c : cases) {
        // Moves the clock on before each case, so times have to be measured from the start of the
        // run and not from zero.
        Step(3);
        const double start = Now();
        // The journal keeps the entries of the earlier case, so this run's two entries, start and
        // finish, begin at this index.
        const std::size_t before = m_FirstJournal.Entries().size();
        const runtime::Task<> run = Start(m_First, c.speed);
        const double end = StepUntilDone(run) - start;

        ASSERT_TRUE(run.IsCompleted()) << c.name;
        ASSERT_EQ(m_FirstJournal.Entries().size(), before + 2) << c.name;
        const double fired = m_FirstJournal.Entries()[before].time - start;
        EXPECT_GE(fired, c.fires - 1e-6) << c.name;
        // A clip fires on the first frame at or after its time, so it may be up to one frame late
        // but not early. With 64 frames a second, 0.4 s falls between frames 25 and 26 and fires
        // at 0.40625 s.
        EXPECT_LE(fired, c.fires + FRAME) << c.name;
        EXPECT_GE(end, c.lasts - 1e-6) << c.name;
        EXPECT_LE(end, c.lasts + FRAME) << c.name;
    }
}

TEST_F(RunMeleeSequenceTest, WithoutAnimationTheRunCompletesOnItsFirstFrame) {
    test::AddRecordingClip(m_Run.Value(), 1.0f, "end");
    const runtime::Task<> run = Start(m_First, UNIT_SPEED, nullptr, false);
    // No frame has been stepped since the start, so the run and the return of its runner both
    // happened within the call.
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(m_FirstJournal.Labels(), (std::vector<std::string>{"end", "end done"}));
    EXPECT_EQ(Idle(), 3u);
}

TEST_F(RunMeleeSequenceTest, SettingTheTokenStopsTheRunAtTheNextFrameAndFiresNoLaterClip) {
    test::AddRecordingClip(m_Run.Value(), 0.1f, "early");
    test::AddRecordingClip(m_Run.Value(), 0.5f, "late");
    auto token = std::make_shared<CancelMeleeSequence>();
    EXPECT_FALSE(token->IsCancelled());
    const runtime::Task<> run = Start(m_First, UNIT_SPEED, token);
    // At 0.25 s the clip at 0.1 has fired and the one at 0.5 has not.
    Step(16);  // a quarter of the run
    token->SetIsCancelled(true);
    Step();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Idle(), 3u);

    // A further full second, well past the time of the late clip, shows that it was dropped and
    // not just delayed.
    Step(64);
    EXPECT_EQ(m_FirstJournal.Labels(), (std::vector<std::string>{"early", "early done"}));
}

// However a run ends, its restored runner keeps nothing of it: the caller's token is the only
// reference left (an idle runner holding finished runs' tokens would keep them alive).
TEST_F(RunMeleeSequenceTest, AnEndedRunLeavesNoReferenceToItsToken) {
    for (const bool cancelled : {false, true}) {
        auto token = std::make_shared<CancelMeleeSequence>();
        const runtime::Task<> run = Start(m_First, UNIT_SPEED, token);
        Step(16);
        EXPECT_GT(token.use_count(), 1) << cancelled;  // the run holds it meanwhile
        // In the first pass this sets the token to false, which changes nothing, and the run plays
        // to its end; in the second pass it cancels the run. Both ways of ending must release the
        // token.
        token->SetIsCancelled(cancelled);
        StepUntilDone(run);
        ASSERT_TRUE(run.IsCompleted()) << cancelled;
        EXPECT_EQ(Idle(), 3u) << cancelled;
        EXPECT_EQ(token.use_count(), 1) << cancelled;
    }
}

TEST_F(RunMeleeSequenceTest, TwoCharactersPlayTheSameSkillOnTwoRunnersWithTheirOwnTiming) {
    test::AddRecordingClip(m_Run.Value(), 0.5f, "mark");
    const double firstStart = Now();
    const runtime::Task<> first = Start(m_First);
    Step(16);
    const double secondStart = Now();
    const runtime::Task<> second = Start(m_Second);
    EXPECT_EQ(Runners(), 3u);
    EXPECT_EQ(Idle(), 1u);

    // The second run started 16 frames later with the same length, so when it is done the first
    // one is done too.
    StepUntilDone(second);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(Idle(), 3u);
    ASSERT_EQ(m_FirstJournal.Labels(), (std::vector<std::string>{"mark", "mark done"}));
    ASSERT_EQ(m_SecondJournal.Labels(), (std::vector<std::string>{"mark", "mark done"}));
    // Half a second is exactly 32 frames of 1/64 s, and such times have no rounding error in
    // binary, so no tolerance of a frame is needed.
    EXPECT_DOUBLE_EQ(m_FirstJournal.Entries()[0].time - firstStart, 0.5);
    EXPECT_DOUBLE_EQ(m_SecondJournal.Entries()[0].time - secondStart, 0.5);
}

TEST_F(RunMeleeSequenceTest, ARunnerDestroyedMidRunEndsTheWaitAndThePoolGoesOn) {
    const runtime::Task<> run = Start(m_First);
    Step();
    std::vector<RunnerMeleeSequence*> busy;
    framework::RunnerPools::Of(m_World).GetSceneObject().GetComponentsInChildren(busy);
    // The list holds idle runners as well, despite its name; the check in the loop picks out the
    // one that is playing.
    for (RunnerMeleeSequence* runner : busy) {
        if (!runner->IsIdle()) m_World.Destroy(runner->GetSceneObject());
    }
    Step();
    // Losing the runner counts as a normal end for the caller: the task completes instead of
    // staying unfinished.
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Runners(), 2u);

    // Two runners are left and both are idle, so the next start can use one of them.
    const runtime::Task<> next = Start(m_Second);
    StepUntilDone(next);
    EXPECT_TRUE(next.IsCompleted());
}

TEST_F(RunMeleeSequenceTest, AnErrorInsideTheRunEndsItWithThatErrorAndKeepsTheRunnerOut) {
    m_Run.Value().GetTrack<framework::TrackInstructions>()->AddClip(
        std::make_unique<FailingClip>());
    const runtime::Task<> run = Start(m_First);
    StepUntilDone(run);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(run.Error()), std::runtime_error);
    // The runner that failed isn't handed back, so of the three only the two unused ones are idle.
    EXPECT_EQ(Idle(), 2u);
    EXPECT_TRUE(m_World.GetLog().Contains(runtime::LogLevel::Error, "Task failed: clip failed"));
}

// Nothing is started here, so no template exists yet; the answers have to come from the authored
// sequence itself.
TEST_F(RunMeleeSequenceTest, QueriesForwardToTheAuthoredSequence) {
    EXPECT_EQ(m_Run.GetTrack<TrackMeleeCancel>(),
              m_Run.Value().GetTrack(MeleeSequence::TRACK_CANCEL));
    EXPECT_FLOAT_EQ(m_Run.GetDilated(0.6f, FAST_STRIKE),
                    m_Run.Value().GetDilated(0.6f, FAST_STRIKE));
    EXPECT_FLOAT_EQ(m_Run.GetPhasesDilatedRatios(FAST_STRIKE).Strike(),
                    m_Run.Value().GetPhasesDilatedRatios(FAST_STRIKE).Strike());
}

}  // namespace
}  // namespace riposte::melee
