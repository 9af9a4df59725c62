#include "platform/framework/timeline/timeline_sequence.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/timeline/clip_instruction.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"
#include "support/recording_instruction.h"
#include "timeline_test_types.h"

namespace riposte::framework {
namespace {

using Journal = std::vector<std::string>;
using testing::InstructionJournal;
using testing::RecordingInstruction;

// A World stepped in quarter seconds and a one-second test sequence run by `m_Self`.
class TimelineSequenceTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.25f;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            m_World.Step(FRAME);
    }
    void AddClip(float time, float duration, const std::string& label) {
        m_Sequence.Clips().AddClip(
            std::make_unique<test::RecordingClip>(time, duration, label, &m_Journal, &m_World));
    }
    // An instruction clip at `time` running one RecordingInstruction that lasts `frames`.
    void AddInstruction(float time, const std::string& label, int frames = 0) {
        auto clip = std::make_unique<ClipInstruction>(time);
        clip->Instructions().Add(std::make_unique<RecordingInstruction>(label, frames));
        m_Sequence.Instructions().AddClip(std::move(clip));
    }
    runtime::Task<> Run() { return m_Sequence.Run(m_World.GetTasks(), m_Args); }

    runtime::World m_World;
    runtime::SceneObject& m_Self = m_World.CreateObject("self");
    InstructionJournal& m_Instructions = m_Self.AddComponent<InstructionJournal>();
    ScriptArgs m_Args{m_Self, nullptr};
    test::TestSequence m_Sequence;
    Journal m_Journal;
};

TEST_F(TimelineSequenceTest, ClipsStartUpdateAndCompleteAtTheirPointsOfTheRun) {
    AddClip(0.0f, 0.0f, "mark");
    AddClip(0.25f, 0.5f, "span");
    const runtime::Task<> run = Run();
    EXPECT_EQ(m_Journal, (Journal{"mark.Start@0", "mark.Complete@0"}));
    EXPECT_TRUE(m_Sequence.IsRunning());

    Step(3);
    EXPECT_EQ(m_Journal, (Journal{"mark.Start@0", "mark.Complete@0", "span.Start@1",
                                  "span.Update(0)@1", "span.Update(0.5)@2", "span.Complete@3"}));
    EXPECT_FALSE(run.IsDone());
    Step();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(m_Sequence.IsRunning());
}

TEST_F(TimelineSequenceTest, RunWithoutDurationCompletesAtOnceFiringEveryClip) {
    m_Sequence.m_Duration = 0.0f;
    AddClip(1.0f, 0.0f, "last");
    const runtime::Task<> run = Run();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(m_Journal, (Journal{"last.Start@0", "last.Complete@0"}));
}

TEST_F(TimelineSequenceTest, ClipPointsAreComparedAfterDilation) {
    m_Sequence.m_Squared = true;
    AddClip(0.5f, 0.0f, "half");  // dilated to 0.25: one frame in
    const runtime::Task<> run = Run();
    Step();
    EXPECT_EQ(m_Journal, (Journal{"half.Start@1", "half.Complete@1"}));
}

// A run keeps each clip's dilated points between frames and skips a track whose clips are all
// done; editing a clip, or adding one to a finished track, still takes effect in the same run.
TEST_F(TimelineSequenceTest, ClipsEditedOrAddedDuringARunTakeEffectInThatRun) {
    AddClip(0.0f, 0.0f, "mark");
    AddClip(0.25f, 0.5f, "span");
    const runtime::Task<> run = Run();
    Step();
    ASSERT_EQ(m_Journal.back(), "span.Update(0)@1");
    m_Sequence.Clips().GetClip(1)->SetDuration(0.25f);  // now ends at 0.5
    Step();
    EXPECT_EQ(m_Journal.back(), "span.Complete@2");

    m_Journal.clear();
    AddClip(0.75f, 0.0f, "late");  // on a track whose clips have all completed
    Step();
    EXPECT_EQ(m_Journal, (Journal{"late.Start@3", "late.Complete@3"}));
}

// While every clip waits for a later point the run leaves the tracks alone; moving a waiting
// clip earlier wakes them.
TEST_F(TimelineSequenceTest, AClipMovedEarlierWhileTheRunWaitsStartsAtItsNewPoint) {
    AddClip(0.0f, 0.0f, "mark");
    AddClip(0.75f, 0.0f, "moved");
    const runtime::Task<> run = Run();
    Step();
    m_Sequence.Clips().GetClip(1)->SetTime(0.25f);
    Step();
    EXPECT_EQ(m_Journal,
              (Journal{"mark.Start@0", "mark.Complete@0", "moved.Start@2", "moved.Complete@2"}));
}

TEST_F(TimelineSequenceTest, RunReadsItsOwnClock) {
    m_World.GetTime().SetTimeScale(0.0f);
    const runtime::Task<> game = Run();
    Step(8);
    EXPECT_FALSE(game.IsDone());
    game.Cancel();

    test::TestSequence unscaled;
    unscaled.m_TimeMode = runtime::TimeMode::Unscaled;
    const runtime::Task<> run = unscaled.Run(m_World.GetTasks(), m_Args);
    Step(4);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(TimelineSequenceTest, EveryWayOfCancellingEndsTheRunAndCancelsWhatItStarted) {
    struct Case {
        const char* name;
        std::function<void(test::TestSequence&, const runtime::Task<>&)> cancel;
        int cancelFrame;  // the frame in which the running clip is cancelled
    };
    const std::vector<Case> cases{
        {"token", [](test::TestSequence& s, const runtime::Task<>&) { s.m_Token->Set(); }, 2},
        {"Cancel", [](test::TestSequence& s, const runtime::Task<>&) { s.Cancel(); }, 2},
        {"task", [](test::TestSequence&, const runtime::Task<>& run) { run.Cancel(); }, 1},
    };
    for (const Case& c : cases) {
        runtime::World world;
        runtime::SceneObject& self = world.CreateObject("self");
        InstructionJournal& instructions = self.AddComponent<InstructionJournal>();
        test::TestSequence sequence;
        Journal journal;
        sequence.Clips().AddClip(
            std::make_unique<test::RecordingClip>(0.25f, 0.5f, "span", &journal, &world));
        sequence.Clips().AddClip(
            std::make_unique<test::RecordingClip>(0.9f, 0.0f, "late", &journal, &world));
        auto clip = std::make_unique<ClipInstruction>(0.25f);
        clip->Instructions().Add(std::make_unique<RecordingInstruction>("long", 10));
        sequence.Instructions().AddClip(std::move(clip));

        const runtime::Task<> run = sequence.Run(world.GetTasks(), ScriptArgs(self, nullptr));
        world.Step(FRAME);
        c.cancel(sequence, run);
        for (int i = 0; i < 12; ++i)
            world.Step(FRAME);

        EXPECT_TRUE(run.IsCancelled()) << c.name;
        EXPECT_FALSE(sequence.IsRunning()) << c.name;
        EXPECT_EQ(journal, (Journal{"span.Start@1", "span.Update(0)@1",
                                    "span.Cancel@" + std::to_string(c.cancelFrame)}))
            << c.name;
        EXPECT_EQ(instructions.Labels(), (std::vector<std::string>{"long"})) << c.name;
    }
}

// A fresh World and test sequence for one case of a table, stepped in quarter seconds.
struct EditRig {
    using Hook = test::RecordingClip::Hook;

    std::unique_ptr<test::RecordingClip> Clip(float time, float duration,
                                              const std::string& label) {
        return std::make_unique<test::RecordingClip>(time, duration, label, &journal, &world);
    }
    // Appends a clip to `track` and returns it.
    test::RecordingClip& Add(TimelineTrack& track, float time, float duration,
                             const std::string& label) {
        track.AddClip(Clip(time, duration, label));
        return static_cast<test::RecordingClip&>(*track.GetClip(track.ClipCount() - 1));
    }
    // Point clips "new" at 0, enough to move the test track's list to new memory.
    void AddMany() {
        for (int i = 0; i < 4; ++i)
            sequence.Clips().AddClip(Clip(0.0f, 0.0f, "new"));
    }
    void AddTrack() {
        sequence.AddTrack(std::make_unique<test::TestTrack>(Clip(0.0f, 0.0f, "track")));
    }
    runtime::Task<> Run() { return sequence.Run(world.GetTasks(), ScriptArgs(self, nullptr)); }
    void Step() { world.Step(0.25f); }
    // The labels of the test track's clips, in order.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (std::size_t i = 0; i < sequence.Clips().ClipCount(); ++i)
            labels.push_back(
                static_cast<test::RecordingClip*>(sequence.Clips().GetClip(i))->Label());
        return labels;
    }

    runtime::World world;
    runtime::SceneObject& self = world.CreateObject("self");
    test::TestSequence sequence;
    Journal journal;
};

// "<label>.Start@<frame>", "<label>.Complete@<frame>" for each point clip of `labels`.
Journal Fired(const std::vector<std::string>& labels, int frame) {
    Journal journal;
    for (const std::string& label : labels) {
        journal.push_back(label + ".Start@" + std::to_string(frame));
        journal.push_back(label + ".Complete@" + std::to_string(frame));
    }
    return journal;
}

Journal operator+(Journal head, const Journal& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A hook may add or remove clips, or add tracks, while the run walks them: the walk goes on over
// the clips and tracks it began with, leaving out those removed (a removed clip gets no further
// hook, its own included), and what was added is first reached in the next frame.
TEST(TimelineSequenceEdits, AStartHookMayEditTheClipsAndTracksBeingWalked) {
    struct Case {
        const char* name;
        std::function<void(EditRig&)> edit;
        Journal frames1And2;  // after "first" fired in frame 0
        std::vector<std::string> clips;
    };
    const std::vector<Case> cases{
        {"adds clips",
         [](EditRig& r) { r.AddMany(); },
         Fired({"editor", "after"}, 1) + Fired({"new", "new", "new", "new"}, 2),
         {"first", "editor", "after", "new", "new", "new", "new"}},
        {"removes itself",
         [](EditRig& r) { r.sequence.Clips().RemoveClip(1); },
         Journal{"editor.Start@1"} + Fired({"after"}, 1),
         {"first", "after"}},
        {"removes a clip passed",
         [](EditRig& r) { r.sequence.Clips().RemoveClip(0); },
         Fired({"editor", "after"}, 1),
         {"editor", "after"}},
        {"removes a clip ahead",
         [](EditRig& r) { r.sequence.Clips().RemoveClip(2); },
         Fired({"editor"}, 1),
         {"first", "editor"}},
        {"adds a track",
         [](EditRig& r) { r.AddTrack(); },
         Fired({"editor", "after"}, 1) + Fired({"track"}, 2),
         {"first", "editor", "after"}},
    };
    for (const Case& c : cases) {
        EditRig rig;
        rig.Add(rig.sequence.Clips(), 0.0f, 0.0f, "first");
        rig.Add(rig.sequence.Clips(), 0.25f, 0.0f, "editor")
            .SetEdit(EditRig::Hook::Start, [&rig, &c] { c.edit(rig); });
        rig.Add(rig.sequence.Clips(), 0.25f, 0.0f, "after");

        const runtime::Task<> run = rig.Run();
        rig.Step();
        rig.Step();
        EXPECT_EQ(rig.journal, Fired({"first"}, 0) + c.frames1And2) << c.name;
        EXPECT_EQ(rig.Labels(), c.clips) << c.name;
        EXPECT_TRUE(rig.sequence.IsRunning()) << c.name;
    }
}

// A clip's cancel hook may edit the clips and tracks while the ending run cancels them: every
// other clip that was running is still cancelled once, and nothing added is started.
TEST(TimelineSequenceEdits, ACancelHookMayEditTheClipsAndTracksBeingCancelled) {
    struct Case {
        const char* name;
        std::function<void(EditRig&)> edit;
        std::vector<std::string> clips;
        std::size_t tracks;
    };
    const std::vector<Case> cases{
        {"adds clips", [](EditRig& r) { r.AddMany(); }, {"a", "b", "new", "new", "new", "new"}, 2},
        {"removes itself", [](EditRig& r) { r.sequence.Clips().RemoveClip(0); }, {"b"}, 2},
        {"adds a track", [](EditRig& r) { r.AddTrack(); }, {"a", "b"}, 3},
    };
    for (const Case& c : cases) {
        EditRig rig;
        rig.Add(rig.sequence.Clips(), 0.25f, 0.5f, "a").SetEdit(EditRig::Hook::Cancel, [&rig, &c] {
            c.edit(rig);
        });
        rig.Add(rig.sequence.Clips(), 0.25f, 0.5f, "b");
        rig.Add(rig.sequence.Instructions(), 0.25f, 0.5f, "c");

        const runtime::Task<> run = rig.Run();
        rig.Step();
        rig.sequence.Cancel();
        rig.Step();
        rig.Step();
        EXPECT_TRUE(run.IsCancelled()) << c.name;
        EXPECT_EQ(rig.journal,
                  (Journal{"a.Start@1", "a.Update(0)@1", "b.Start@1", "b.Update(0)@1", "c.Start@1",
                           "c.Update(0)@1", "a.Cancel@2", "b.Cancel@2", "c.Cancel@2"}))
            << c.name;
        EXPECT_EQ(rig.Labels(), c.clips) << c.name;
        EXPECT_EQ(rig.sequence.TrackCount(), c.tracks) << c.name;
    }
}

TEST_F(TimelineSequenceTest, InstructionClipsStartWithTheRunsArgsAndAreNotAwaited) {
    AddInstruction(0.5f, "swing", 10);
    const runtime::Task<> run = Run();
    Step();
    EXPECT_TRUE(m_Instructions.Labels().empty());
    Step();
    EXPECT_EQ(m_Instructions.Labels(), (std::vector<std::string>{"swing"}));
    EXPECT_EQ(m_Instructions.Entries()[0].frame, 2);

    Step(2);
    EXPECT_TRUE(run.IsCompleted());
    Step(10);
    EXPECT_EQ(m_Instructions.Labels(), (std::vector<std::string>{"swing", "swing done"}));
}

TEST_F(TimelineSequenceTest, ASequenceRunsOnceAtATimeAndCanRunAgainAfterwards) {
    AddInstruction(0.0f, "start");
    const runtime::Task<> first = Run();
    EXPECT_THROW(Run(), runtime::ArgumentError);
    Step(4);
    ASSERT_TRUE(first.IsCompleted());

    const runtime::Task<> second = Run();
    EXPECT_EQ(m_Instructions.Labels(),
              (std::vector<std::string>{"start", "start done", "start", "start done"}));
    second.Cancel();
}

TEST_F(TimelineSequenceTest, DestroyingTheSequenceCancelsItsRun) {
    auto sequence = std::make_unique<test::TestSequence>();
    const runtime::Task<> run = sequence->Run(m_World.GetTasks(), m_Args);
    Step();
    sequence.reset();
    Step();
    EXPECT_TRUE(run.IsCancelled());
}

TEST_F(TimelineSequenceTest, TracksAreFoundByIndexAndByType) {
    EXPECT_EQ(m_Sequence.TrackCount(), 2u);
    EXPECT_EQ(m_Sequence.GetTrack(1), m_Sequence.GetTrack<TrackInstructions>());
    EXPECT_EQ(m_Sequence.GetTrack(0), m_Sequence.GetTrack<TimelineTrack>());
    EXPECT_EQ(m_Sequence.GetTrack(2), nullptr);
}

}  // namespace
}  // namespace riposte::framework
