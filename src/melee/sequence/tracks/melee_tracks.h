#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "melee/sequence/clips/melee_clips.h"
#include "platform/framework/timeline/timeline_track.h"

// The five mark tracks of a melee sequence. Each holds at most one clip of its own type,
// created with the default clip; designers may remove it, and an emptied track counts as a
// track without a clip. Registered by class name for framework::TimelineTrack
// (RegisterMeleeTypes).
namespace riposte::melee {

// What the five tracks share: one clip of type TClip at most, drawn as KIND, with an inspector
// for its clip when INSPECTOR.
template <class TClip, framework::ClipKind KIND, bool INSPECTOR>
class TTrackMelee : public framework::TimelineTrack {
public:
    // Holding the default clip.
    TTrackMelee() : TimelineTrack(std::make_unique<TClip>()) {}
    // Holding `clip` instead of the default one; a null clip is an ArgumentError.
    explicit TTrackMelee(std::unique_ptr<TClip> clip) : TimelineTrack(std::move(clip)) {}

    // Editor data: KIND, one clip at most, removable, an inspector when INSPECTOR.
    framework::ClipKind GetClipKind() const override { return KIND; }
    std::size_t MaxClips() const override { return 1; }
    bool CanRemoveClips() const override { return true; }
    bool HasClipInspector() const override { return INSPECTOR; }
};

// The phases clip (anticipation end and strike length).
class TrackMeleePhases final
    : public TTrackMelee<ClipMeleePhases, framework::ClipKind::Range, false> {
public:
    using TTrackMelee::TTrackMelee;
};

// The span in which the skill cannot be cancelled.
class TrackMeleeCancel final
    : public TTrackMelee<ClipMeleeCancel, framework::ClipKind::Range, false> {
public:
    using TTrackMelee::TTrackMelee;
};

// The point from which root motion moves the character.
class TrackMeleeRootMotionPosition final
    : public TTrackMelee<ClipMeleeRootMotionPosition, framework::ClipKind::SinglePoint, false> {
public:
    using TTrackMelee::TTrackMelee;
};

// The point from which root motion turns the character.
class TrackMeleeRootMotionRotation final
    : public TTrackMelee<ClipMeleeRootMotionRotation, framework::ClipKind::SinglePoint, false> {
public:
    using TTrackMelee::TTrackMelee;
};

// The motion-warping span.
class TrackMeleeMotionWarping final
    : public TTrackMelee<ClipMeleeMotionWarping, framework::ClipKind::Range, true> {
public:
    using TTrackMelee::TTrackMelee;
};

}  // namespace riposte::melee
