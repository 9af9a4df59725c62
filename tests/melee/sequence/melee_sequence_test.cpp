/*
 * Tests the melee sequence directly, without the runner pool: its default tracks, the way the
 * phases clip and the attack speeds move points of the timeline, one run at a time, and saving,
 * loading and copying. Authored points are fractions of the animation, and dilation turns them
 * into fractions of a run whose phases may play at different speeds. The run tests start a
 * sequence in the fixture's world and step it frame by frame. Several tests edit the tracks first,
 * since ratios and points are expected to follow the clips as they are at that moment.
 */
#include "melee/sequence/melee_sequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../unit_speed.h"
#include "melee/sequence/cancel_melee_sequence.h"
#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/deep_copy.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "sequence_fixture.h"

namespace riposte::melee {
namespace {

using framework::TimelineClip;
using framework::TimelineTrack;

// Ratios go through sums and divisions in single precision, so they are compared within this
// margin; authored clip times are compared exactly.
constexpr float SEQUENCE_TOLERANCE = 1e-6f;
using test::UNIT_SPEED;

// GoogleTest builds a new fixture for each test, so a test may edit or run this sequence without
// affecting the next. As a member of the derived class it is destroyed before the world in the
// base.
class MeleeSequenceTest : public test::SequenceFixture {
protected:
    MeleeSequence m_Sequence;
};

// The track constants are used as indexes, so the order of the tracks is part of what is checked.
// Five tracks start with one clip each and the instructions track starts empty.
TEST_F(MeleeSequenceTest, SixTracksInOrderWithTheirDefaultClips) {
    ASSERT_EQ(m_Sequence.TrackCount(), 6u);
    const struct {
        int index;
        const std::type_info& track;
        float time, duration;
    } expected[] = {
        {MeleeSequence::TRACK_PHASES, typeid(TrackMeleePhases), 0.3f, 0.3f},
        {MeleeSequence::TRACK_CANCEL, typeid(TrackMeleeCancel), 0.20000002f, 0.5f},
        {MeleeSequence::TRACK_ROOT_MOTION_POSITION, typeid(TrackMeleeRootMotionPosition), 0.3f,
         0.0f},
        {MeleeSequence::TRACK_ROOT_MOTION_ROTATION, typeid(TrackMeleeRootMotionRotation), 0.3f,
         0.0f},
        {MeleeSequence::TRACK_MOTION_WARPING, typeid(TrackMeleeMotionWarping), 0.0f, 0.3f},
    };
    for (const auto& e : expected) {
        const TimelineTrack* track = m_Sequence.GetTrack(static_cast<std::size_t>(e.index));
        // Stops here on a missing track, because the `typeid` below dereferences the pointer to
        // get the track's dynamic type.
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(typeid(*track), e.track) << e.index;
        ASSERT_EQ(track->ClipCount(), 1u) << e.index;
        EXPECT_EQ(track->GetClip(0)->Time(), e.time) << e.index;
        EXPECT_EQ(track->GetClip(0)->Duration(), e.duration) << e.index;
    }
    const TimelineTrack* instructions = m_Sequence.GetTrack(MeleeSequence::TRACK_INSTRUCTIONS);
    EXPECT_EQ(typeid(*instructions), typeid(framework::TrackInstructions));
    EXPECT_EQ(instructions->ClipCount(), 0u);
}

// The default start is the next float after 0.2f. Adding 0.5 rounds to 0.70000005f, one step above
// 0.7f, so a comparison with exactly 0.2f or 0.7f falls just outside the clip.
TEST_F(MeleeSequenceTest, DefaultCancelClipStartsJustAboveTwoTenthsInSinglePrecision) {
    const TimelineClip& cancel = *m_Sequence.GetTrack<TrackMeleeCancel>()->GetClip(0);
    EXPECT_GT(cancel.Time(), 0.2f);
    EXPECT_EQ(cancel.Time(), std::nextafter(0.2f, 1.0f));
    EXPECT_EQ(cancel.End(), 0.70000005f);
    EXPECT_GT(cancel.End(), 0.7f);
}

// The clip starts at 0.3 and lasts 0.3, which gives anticipation 0.3, strike 0.3 and the remaining
// 0.4 as recovery.
TEST_F(MeleeSequenceTest, PhasesRatiosComeFromTheFirstPhasesClipOnly) {
    const AttackRatio ratios = m_Sequence.GetPhasesRatios();
    EXPECT_NEAR(ratios.Anticipation(), 0.3f, SEQUENCE_TOLERANCE);
    EXPECT_NEAR(ratios.Strike(), 0.3f, SEQUENCE_TOLERANCE);
    EXPECT_NEAR(ratios.Recovery(), 0.4f, SEQUENCE_TOLERANCE);

    TrackMeleePhases& phases = *m_Sequence.GetTrack<TrackMeleePhases>();
    ASSERT_TRUE(phases.RemoveClip(0));
    // With no phases clip the whole timeline counts as anticipation. Doubling the strike speed
    // then changes nothing, as the strike has no length to shorten.
    for (const AttackRatio& emptied :
         {m_Sequence.GetPhasesRatios(), m_Sequence.GetPhasesDilatedRatios(AttackSpeed(1, 2, 1))}) {
        EXPECT_EQ(emptied.Anticipation(), 1.0f);
        EXPECT_EQ(emptied.Strike(), 0.0f);
        EXPECT_EQ(emptied.Recovery(), 0.0f);
    }

    // A clip of another type in first place does not count either.
    phases.AddClip(std::make_unique<ClipMeleeCancel>(0.1f, 0.1f));
    EXPECT_EQ(m_Sequence.GetPhasesRatios().Anticipation(), 1.0f);
}

TEST_F(MeleeSequenceTest, DilationUsesThePhasesClipAndTheSpeeds) {
    // At unit speeds every point maps to itself, on the phase borders and at both ends too.
    for (float t : {0.0f, 0.2f, 0.45f, 0.7f, 1.0f})
        EXPECT_NEAR(m_Sequence.GetDilated(t, UNIT_SPEED), t, SEQUENCE_TOLERANCE) << t;

    // Strike twice as fast: (0.3, 0.15, 0.4) seconds of a 0.85 s run.
    const AttackSpeed fastStrike(1.0f, 2.0f, 1.0f);
    const AttackRatio dilated = m_Sequence.GetPhasesDilatedRatios(fastStrike);
    EXPECT_NEAR(dilated.Anticipation(), 0.3f / 0.85f, SEQUENCE_TOLERANCE);
    EXPECT_NEAR(dilated.Strike(), 0.15f / 0.85f, SEQUENCE_TOLERANCE);
    // Point 0.6 is the end of the strike: 0.3 of anticipation plus 0.3 / 2 of strike is 0.45,
    // divided by the total of 0.85.
    EXPECT_NEAR(m_Sequence.GetDilated(0.6f, fastStrike), 0.45f / 0.85f, SEQUENCE_TOLERANCE);
    // Point 0.5 lies 0.2 into the strike, which takes 0.1 at double speed: 0.3 + 0.1 = 0.4, again
    // over 0.85.
    EXPECT_NEAR(m_Sequence.GetDilated(0.5f, fastStrike), 0.4f / 0.85f, SEQUENCE_TOLERANCE);
}

TEST_F(MeleeSequenceTest, RunTimeOverridesComeFromTheFieldsOfTheRun) {
    // Before the first run there is no duration and no token; both are set by `Run`.
    EXPECT_EQ(m_Sequence.Duration(), 0.0f);
    EXPECT_EQ(m_Sequence.CancellationToken(), nullptr);

    auto token = std::make_shared<CancelMeleeSequence>();
    const AttackSpeed fastStrike(1.0f, 2.0f, 1.0f);
    const runtime::Task<> run = m_Sequence.Run(m_World.GetTasks(), runtime::TimeMode::Unscaled,
                                               fastStrike, AttackDuration(0.3f, 0.15f, 0.4f),
                                               test::AnAnimation(), token, framework::ScriptArgs());
    // The sum of the three phase durations: 0.3 + 0.15 + 0.4.
    EXPECT_FLOAT_EQ(m_Sequence.Duration(), 0.85f);
    EXPECT_EQ(m_Sequence.TimeMode(), runtime::TimeMode::Unscaled);
    EXPECT_EQ(m_Sequence.CancellationToken(), token.get());
    // Seen as its base class, the sequence takes just the point, so the speeds have to come from
    // the current run.
    const framework::TimelineSequence& timeline = m_Sequence;
    EXPECT_FLOAT_EQ(timeline.GetDilated(0.6f), m_Sequence.GetDilated(0.6f, fastStrike));
    // The first run is still in progress, so a second one is refused. The missing animation isn't
    // the reason: a later test starts a run without one. The time mode checked afterwards is still
    // that of the first run, so a refused call must not overwrite its fields.
    EXPECT_THROW(m_Sequence.Run(m_World.GetTasks(), runtime::TimeMode::Game, UNIT_SPEED,
                                AttackDuration(1, 1, 1), nullptr, nullptr, framework::ScriptArgs()),
                 runtime::ArgumentError);
    EXPECT_EQ(m_Sequence.TimeMode(), runtime::TimeMode::Unscaled);

    token->SetIsCancelled(true);
    Step();
    // A sequence run directly ends as cancelled when its token is set, whereas a run started
    // through `RunMeleeSequence` ends as completed.
    EXPECT_TRUE(run.IsCancelled());
}

// Removing a clip is an edit like any other: without its phases clip the running sequence maps
// its points without dilation from the next frame.
TEST_F(MeleeSequenceTest, RemovingThePhasesClipDuringARunMapsThePointsAgain) {
    runtime::SceneObject& self = m_World.CreateObject("self");
    auto& journal = self.AddComponent<testing::InstructionJournal>();
    test::AddRecordingClip(m_Sequence, 0.6f, "swing");
    const runtime::Task<> run =
        m_Sequence.Run(m_World.GetTasks(), runtime::TimeMode::Game, AttackSpeed(1.0f, 2.0f, 1.0f),
                       AttackDuration(0.3f, 0.15f, 0.4f), test::AnAnimation(), nullptr,
                       framework::ScriptArgs(self, nullptr));
    // One frame with the phases clip in place, so that the removal below happens during the run
    // and not before it.
    Step();
    ASSERT_TRUE(m_Sequence.GetTrack<TrackMeleePhases>()->RemoveClip(0));
    Step(40);
    ASSERT_FALSE(journal.Entries().empty());
    // 0.6 of the 0.85 s run is 0.51 s, reached in frame 33; dilated by the phases clip the point
    // would have been reached at 0.45 s, in frame 29.
    EXPECT_EQ(journal.Entries()[0].frame, 33);
}

// The phase durations passed in add up to one second, yet without an animation the duration is 0.
// The clip at the very end of the timeline must still start and finish, and all of it happens
// inside `Run`, as no frame is stepped here.
TEST_F(MeleeSequenceTest, WithoutAnAnimationARunTakesNoTime) {
    MeleeSequence sequence;
    runtime::SceneObject& self = m_World.CreateObject("self");
    auto& journal = self.AddComponent<testing::InstructionJournal>();
    test::AddRecordingClip(sequence, 1.0f, "end");
    const runtime::Task<> run = sequence.Run(m_World.GetTasks(), runtime::TimeMode::Game,
                                             UNIT_SPEED, AttackDuration(0.3f, 0.3f, 0.4f), nullptr,
                                             nullptr, framework::ScriptArgs(self, nullptr));
    EXPECT_EQ(sequence.Duration(), 0.0f);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(journal.Labels(), (std::vector<std::string>{"end", "end done"}));
}

// The three edits make the sequence differ from a new one in an added clip, a removed clip and a
// changed field. A reader that left any default in place would be noticed.
TEST_F(MeleeSequenceTest, JsonRoundTripKeepsTracksClipsAndTheirOrder) {
    test::AddRecordingClip(m_Sequence, 0.5f, "swing");
    m_Sequence.GetTrack<TrackMeleeCancel>()->RemoveClip(0);
    m_Sequence.GetTrack<TrackMeleeMotionWarping>()
        ->GetFirstClip<ClipMeleeMotionWarping>()
        ->SetEasing(framework::Easing::Type::BounceOut);

    const runtime::WriteResult written = runtime::WriteJson(m_Sequence, Context());
    ASSERT_TRUE(written) << written.message;
    const runtime::Json& tracks = written.value.at("m_Tracks");
    ASSERT_EQ(tracks.size(), 6u);
    const std::vector<std::string> names{"TrackMeleePhases",
                                         "TrackMeleeCancel",
                                         "TrackMeleeRootMotionPosition",
                                         "TrackMeleeRootMotionRotation",
                                         "TrackMeleeMotionWarping",
                                         "TrackInstructions"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(tracks[i].at("type"), names[i]);
    EXPECT_EQ(
        tracks[0].at("m_Clips")[0],
        runtime::Json::parse(R"({"type": "ClipMeleePhases", "m_Time": 0.3, "m_Duration": 0.3})"));
    EXPECT_TRUE(tracks[1].at("m_Clips").empty());

    // Starts with the default tracks, including a cancel clip. Reading has to replace them, or the
    // empty cancel track would come back with that clip.
    MeleeSequence read;
    const runtime::ReadResult result = runtime::ReadJson(written.value, read, {Context(), {}, {}});
    ASSERT_TRUE(result) << result.message;
    // Writing the result again compares the whole document at once. A field lost by both the
    // writer and the reader would pass unnoticed, which is why the edited values are also checked
    // directly below.
    EXPECT_EQ(runtime::WriteJson(read, Context()).value, written.value);
    EXPECT_EQ(read.GetTrack<TrackMeleeCancel>()->ClipCount(), 0u);
    EXPECT_EQ(
        read.GetTrack<TrackMeleeMotionWarping>()->GetFirstClip<ClipMeleeMotionWarping>()->Easing(),
        framework::Easing::Type::BounceOut);
    EXPECT_EQ(read.GetTrack<framework::TrackInstructions>()->ClipCount(), 1u);

    MeleeSequence copy;
    ASSERT_TRUE(runtime::DeepCopy(m_Sequence, copy, Context()));
    EXPECT_EQ(runtime::WriteJson(copy, Context()).value, written.value);
}

// The mark tracks a running skill reads every frame are the first of each type in the tracks as
// read, whatever their order, none for a type that is missing, and a copy's own.
TEST_F(MeleeSequenceTest, MarkTracksFollowTheTracksAsReadAndCopied) {
    // The rotation track appears twice, so the first one, at index 0, must be found and not the
    // one at index 2. Position and motion warping are left out although a new sequence has both,
    // so a pointer kept from the default tracks would show up as not null.
    const runtime::Json tracks = runtime::Json::parse(R"({"m_Tracks": [
        {"type": "TrackMeleeRootMotionRotation", "m_Clips": []},
        {"type": "TrackMeleePhases", "m_Clips": []},
        {"type": "TrackMeleeRootMotionRotation", "m_Clips": []},
        {"type": "TrackMeleeCancel", "m_Clips": []}]})");
    MeleeSequence read;
    const runtime::ReadResult result = runtime::ReadJson(tracks, read, {Context(), {}, {}});
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(read.GetMarkTrack<TrackMeleeRootMotionRotation>(), read.GetTrack(0));
    EXPECT_EQ(read.GetMarkTrack<TrackMeleePhases>(), read.GetTrack(1));
    EXPECT_EQ(read.GetMarkTrack<TrackMeleeCancel>(), read.GetTrack(3));
    EXPECT_EQ(read.GetMarkTrack<TrackMeleeRootMotionPosition>(), nullptr);
    EXPECT_EQ(read.GetMarkTrack<TrackMeleeMotionWarping>(), nullptr);

    MeleeSequence copy;
    ASSERT_TRUE(runtime::DeepCopy(read, copy, Context()));
    // Compared with the copy's own tracks, because a pointer taken over from the source would
    // refer to an object the copy doesn't own.
    EXPECT_EQ(copy.GetMarkTrack<TrackMeleeRootMotionRotation>(), copy.GetTrack(0));
    EXPECT_EQ(copy.GetMarkTrack<TrackMeleeCancel>(), copy.GetTrack(3));
    EXPECT_EQ(copy.GetMarkTrack<TrackMeleeMotionWarping>(), nullptr);
}

}  // namespace
}  // namespace riposte::melee
