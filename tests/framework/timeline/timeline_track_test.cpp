/*
 * Exercises clip tracks from the outside: how many clips a track takes, whether it gives them
 * back, which clip counts as the first, and how clips travel through JSON. The limits are tested
 * on TestTrack, whose rules come from its constructor arguments, the point clips and the JSON on
 * TrackInstructions. Clips are stored under a class name, so the JSON case fills a TypeRegistry
 * before it writes or reads.
 */
#include "platform/framework/timeline/timeline_track.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/framework_types.h"
#include "platform/framework/timeline/clip_instruction.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "timeline_test_types.h"

namespace riposte::framework {
namespace {

using runtime::Json;

TEST(TimelineTrack, AddRuleLimitsTheClipsAndRemoveRuleMayForbidRemoval) {
    test::TestTrack single(1);
    EXPECT_TRUE(single.AddClip(std::make_unique<test::RecordingClip>(0.1f, 0.1f)));
    // The track already holds its one clip, so the second is turned down with false, not with an
    // exception.
    EXPECT_FALSE(single.AddClip(std::make_unique<test::RecordingClip>(0.5f, 0.1f)));
    EXPECT_EQ(single.ClipCount(), 1u);
    // Index 1 is one past the only clip. A bad index is answered with false here and with null by
    // GetClip below.
    EXPECT_FALSE(single.RemoveClip(1));
    EXPECT_TRUE(single.RemoveClip(0));
    EXPECT_EQ(single.ClipCount(), 0u);
    EXPECT_EQ(single.GetClip(0), nullptr);

    test::TestTrack fixed(2, false);
    EXPECT_TRUE(fixed.AddClip(std::make_unique<test::RecordingClip>()));
    EXPECT_FALSE(fixed.RemoveClip(0));
    EXPECT_EQ(fixed.ClipCount(), 1u);
    // A null clip throws instead of returning false, even though this track still has room for one
    // more.
    EXPECT_THROW(fixed.AddClip(nullptr), runtime::ArgumentError);
    EXPECT_THROW(test::TestTrack{std::unique_ptr<TimelineClip>()}, runtime::ArgumentError);
}

TEST(TimelineTrack, OnlyTheFirstClipCountsAndOnlyWhenOfTheAskedType) {
    test::TestTrack track;
    track.AddClip(std::make_unique<ClipInstruction>(0.2f));
    track.AddClip(std::make_unique<test::RecordingClip>(0.4f, 0.1f));
    EXPECT_NE(track.GetFirstClip<ClipInstruction>(), nullptr);
    // A RecordingClip sits at index 1, but the lookup checks the type of clip 0 alone and does not
    // search on.
    EXPECT_EQ(track.GetFirstClip<test::RecordingClip>(), nullptr);
    EXPECT_NE(track.GetFirstClip<TimelineClip>(), nullptr);
    EXPECT_EQ(test::TestTrack().GetFirstClip<TimelineClip>(), nullptr);
}

TEST(TimelineTrack, InstructionTrackTakesAnyNumberOfPointClips) {
    TrackInstructions track;
    EXPECT_EQ(track.ClipCount(), 0u);
    EXPECT_EQ(track.GetClipKind(), ClipKind::SinglePoint);
    EXPECT_TRUE(track.CanRemoveClips());
    EXPECT_TRUE(track.HasClipInspector());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(
            track.AddClip(std::make_unique<ClipInstruction>(0.25f * static_cast<float>(i))));
    EXPECT_EQ(track.ClipCount(), 3u);
    EXPECT_FLOAT_EQ(track.GetClip(2)->Duration(), 0.0f);
}

TEST(TimelineTrack, ClipsAreWrittenAndReadByClassName) {
    runtime::TypeRegistry types;
    RegisterFrameworkTypes(types);
    const runtime::SerializationContext context{&types, nullptr};

    TrackInstructions track;
    track.AddClip(std::make_unique<ClipInstruction>(0.5f));
    const runtime::WriteResult written = runtime::WriteJson(track, context);
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(written.value, Json::parse(R"({"m_Clips": [{"type": "ClipInstruction",
        "m_Time": 0.5, "m_Duration": 0.0, "m_Instructions": {"m_List": []}}]})"));

    // Clips keep the order of the JSON and are not sorted by time, so 0.75 stays ahead of 0.25.
    // Leaving out m_Duration and m_Instructions does not fail the read.
    TrackInstructions read;
    ASSERT_TRUE(runtime::ReadJson(Json::parse(R"({"m_Clips": [
        {"type": "ClipInstruction", "m_Time": 0.75},
        {"type": "ClipInstruction", "m_Time": 0.25}]})"),
                                  read, {context, {}, {}}));
    ASSERT_EQ(read.ClipCount(), 2u);
    EXPECT_FLOAT_EQ(read.GetClip(0)->Time(), 0.75f);
    EXPECT_FLOAT_EQ(read.GetClip(1)->Time(), 0.25f);
}

}  // namespace
}  // namespace riposte::framework
