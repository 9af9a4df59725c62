#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/framework/timeline/timeline_clip.h"
#include "platform/framework/timeline/timeline_run.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

class TimelineSequence;

// Base of one track of a timeline: an ordered list of clips, with the editor rules of its type.
// Tracks are polymorphic values, registered by class name for the base TimelineTrack, written as
// {"type": "<class name>", "m_Clips": [...]}. Owns its clips; pinned (held by unique_ptr).
// Authored data may hold clips of any type on any track: readers of a track check the type.
class TimelineTrack {
public:
    // MaxClips() of a track that takes any number of clips.
    static constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();

    TimelineTrack(const TimelineTrack&) = delete;
    TimelineTrack& operator=(const TimelineTrack&) = delete;
    virtual ~TimelineTrack() = default;

    // Editor data of the track's type: how its clips are drawn, how many it may hold, whether
    // they may be removed and whether they have an inspector of their own.
    virtual ClipKind GetClipKind() const = 0;
    virtual std::size_t MaxClips() const = 0;
    virtual bool CanRemoveClips() const = 0;
    virtual bool HasClipInspector() const = 0;

    // The number of clips, in authored order.
    std::size_t ClipCount() const { return m_Clips.size(); }
    // Clip `index`, or nullptr past the end (or for an empty entry of authored data).
    TimelineClip* GetClip(std::size_t index) const {
        return index < m_Clips.size() ? m_Clips[index].get() : nullptr;
    }
    // The track's first clip when it is a T; nullptr when the track is empty or its first clip
    // is of another type (later clips never count). A final T is matched exactly, without the
    // search of the class hierarchy a dynamic_cast makes: running skills read clips every frame.
    template <class T>
    T* GetFirstClip() const {
        TimelineClip* clip = GetClip(0);
        if constexpr (std::is_final_v<T>) {
            return clip != nullptr && typeid(*clip) == typeid(T) ? static_cast<T*>(clip) : nullptr;
        } else {
            return dynamic_cast<T*>(clip);
        }
    }

    // Appends a clip (authoring); false when the track already holds MaxClips(). A null clip is
    // an ArgumentError.
    bool AddClip(std::unique_ptr<TimelineClip> clip);
    // Removes clip `index`; false when the track's clips may not be removed or there is none.
    // A clip's hook may add or remove clips while the run walks them: the walk goes on over the
    // clips it began with that are still on the track (what is added waits for the next update),
    // and a removed clip lives on, getting no further hook, until the walk ends.
    bool RemoveClip(std::size_t index);

    // Written as {"m_Clips": [...]}; a type with data of its own calls this first.
    virtual void Fields(runtime::FieldVisitor& visitor);

protected:
    // No clips.
    TimelineTrack() = default;
    // One clip (a track's default clip); a null clip is an ArgumentError.
    explicit TimelineTrack(std::unique_ptr<TimelineClip> clip);

private:
    friend class TimelineClip;
    friend class TimelineSequence;

    // Where a walk over the clips that calls their hooks stands, while one is on: the index of
    // the next clip and the end, the count when the walk began. Removing a clip before either
    // moves it back one.
    struct Walk {
        std::size_t next = 0;
        std::size_t end = 0;
        bool on = false;
    };

    // Run side, called by the sequence only, so that no walk of a track's clips starts inside
    // another: forget the previous run; advance every clip to elapsed ratio `t`, comparing with
    // its dilated start and end; cancel the clips that are running.
    // While `t` stays below IdleUntil() an update would change nothing (every clip waits for a
    // later start, runs without per-frame updates towards a later end, or is done), so the
    // clips are left alone; adding or editing a clip ends that.
    void Reset();
    void Update(TimelineRun& run, float t);
    void Cancel(TimelineRun& run);
    float IdleUntil() const { return m_IdleUntil; }

    // Calls `visit` with each clip the track holds now and still holds when reached, in order,
    // then frees the clips removed meanwhile.
    template <class Visit>
    void WalkClips(Visit visit);
    // A clip was added, removed or edited: the next update advances every clip, and the
    // sequence is told.
    void ClipEdited();
    // Every clip maps its run marks again at its next advance.
    void ForgetRunMarks();
    // Makes the track the owner of its clips' edits.
    void Adopt(TimelineClip& clip) { clip.m_Track = this; }

    std::vector<std::unique_ptr<TimelineClip>> m_Clips;
    // The walk in progress, if any, and the clips removed during it.
    Walk m_Walk;
    std::vector<std::unique_ptr<TimelineClip>> m_Removed;
    // The sequence holding the track, told of its edits; none outside a sequence.
    TimelineSequence* m_Sequence = nullptr;
    float m_IdleUntil = -std::numeric_limits<float>::infinity();
    // Every clip (none for an empty track) is done in the current run.
    bool m_Finished = false;
    // A clip was edited during the current update.
    bool m_Edited = false;
};

}  // namespace riposte::framework
