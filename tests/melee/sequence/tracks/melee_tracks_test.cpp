/*
 * Checks the melee timeline tracks alone, with no World or character. Tracks are built directly,
 * then asked about the limits an editor works within, about the clip they hold after construction,
 * and about adding and removing clips. The cases rest on one rule: a track starts with one clip
 * and has room for no second.
 */
#include "melee/sequence/tracks/melee_tracks.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/core/errors.h"

namespace riposte::melee {
namespace {

using framework::ClipKind;
using framework::TimelineTrack;

TEST(MeleeTracks, EditorDataOfEachTrack) {
    const TrackMeleePhases phases;
    const TrackMeleeCancel cancel;
    const TrackMeleeRootMotionPosition position;
    const TrackMeleeRootMotionRotation rotation;
    const TrackMeleeMotionWarping warping;
    // The table holds references, so the tracks declared above have to outlive it.
    const struct {
        const char* name;
        const TimelineTrack& track;
        ClipKind kind;
        bool inspector;
    } cases[] = {
        {"phases", phases, ClipKind::Range, false},
        {"cancel", cancel, ClipKind::Range, false},
        {"position", position, ClipKind::SinglePoint, false},
        {"rotation", rotation, ClipKind::SinglePoint, false},
        {"warping", warping, ClipKind::Range, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.track.GetClipKind(), c.kind) << c.name;
        EXPECT_EQ(c.track.HasClipInspector(), c.inspector) << c.name;
        EXPECT_EQ(c.track.MaxClips(), 1u) << c.name;
        EXPECT_TRUE(c.track.CanRemoveClips()) << c.name;
        EXPECT_EQ(c.track.ClipCount(), 1u) << c.name;
    }
}

TEST(MeleeTracks, AClipGivenAtConstructionReplacesTheDefault) {
    const TrackMeleeCancel cancel(std::make_unique<ClipMeleeCancel>(0.5f, 0.25f));
    ASSERT_EQ(cancel.ClipCount(), 1u);
    const ClipMeleeCancel* clip = cancel.GetFirstClip<ClipMeleeCancel>();
    ASSERT_NE(clip, nullptr);
    // The end is start plus duration, 0.5 + 0.25 = 0.75, exact in binary, so plain equality works.
    EXPECT_EQ(clip->Time(), 0.5f);
    EXPECT_EQ(clip->End(), 0.75f);
    // A null clip is refused, not replaced by the default one.
    EXPECT_THROW(TrackMeleePhases{std::unique_ptr<ClipMeleePhases>()}, runtime::ArgumentError);
}

TEST(MeleeTracks, AtMostOneClipAndAnEmptiedTrackHasNone) {
    TrackMeleeRootMotionPosition track;
    // The default clip already takes the only place. Once it is removed, a clip with the same time
    // is accepted.
    EXPECT_FALSE(track.AddClip(std::make_unique<ClipMeleeRootMotionPosition>(0.8f)));
    EXPECT_TRUE(track.RemoveClip(0));
    EXPECT_EQ(track.GetFirstClip<ClipMeleeRootMotionPosition>(), nullptr);
    EXPECT_TRUE(track.AddClip(std::make_unique<ClipMeleeRootMotionPosition>(0.8f)));
    EXPECT_EQ(track.GetFirstClip<ClipMeleeRootMotionPosition>()->Time(), 0.8f);
}

}  // namespace
}  // namespace riposte::melee
