#pragma once

#include <cstddef>

#include "platform/framework/timeline/timeline_track.h"

namespace riposte::framework {

// The instruction track: any number of instruction clips (ClipInstruction), marks at single
// points that start their instructions as a run reaches them. Empty when created. Registered as
// "TrackInstructions".
class TrackInstructions final : public TimelineTrack {
public:
    TrackInstructions() = default;

    ClipKind GetClipKind() const override { return ClipKind::SinglePoint; }
    std::size_t MaxClips() const override { return UNLIMITED; }
    bool CanRemoveClips() const override { return true; }
    bool HasClipInspector() const override { return true; }
};

}  // namespace riposte::framework
