#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/timeline/timeline_clip.h"
#include "platform/framework/timeline/timeline_sequence.h"
#include "platform/framework/timeline/timeline_track.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework::test {

// A settable flag: what a game would cancel a run with.
class Flag final : public Cancellable {
public:
    bool IsCancelled() const override { return m_Cancelled; }
    void Set() { m_Cancelled = true; }

private:
    bool m_Cancelled = false;
};

// A range clip that writes "<label>.<Hook>@<frame>" for each hook into a shared journal
// ("Update" carries its ratio), with a settable minimum duration, and may run an edit from one
// of its hooks (after writing it) each time that hook runs.
class RecordingClip final : public TimelineClip {
public:
    enum class Hook { Start, Update, Complete, Cancel };

    RecordingClip() : TimelineClip(0.0f, 0.0f) {}
    RecordingClip(float time, float duration, std::string label = {},
                  std::vector<std::string>* journal = nullptr,
                  const runtime::World* world = nullptr)
        : TimelineClip(time, duration),
          m_Label(std::move(label)),
          m_Journal(journal),
          m_World(world) {}

    const std::string& Label() const { return m_Label; }
    float MinDuration() const override { return m_MinDuration; }
    void SetMinDuration(float minimum) { m_MinDuration = minimum; }
    void SetEdit(Hook hook, std::function<void()> edit) {
        m_EditHook = hook;
        m_Edit = std::move(edit);
    }

protected:
    void OnStart(TimelineRun& /*run*/) override { Write("Start", Hook::Start); }
    void OnUpdate(TimelineRun& /*run*/, float ratio) override {
        std::ostringstream text;
        text << "Update(" << ratio << ")";
        Write(text.str(), Hook::Update);
    }
    void OnComplete(TimelineRun& /*run*/) override { Write("Complete", Hook::Complete); }
    void OnCancel(TimelineRun& /*run*/) override { Write("Cancel", Hook::Cancel); }

private:
    void Write(const std::string& name, Hook hook) {
        if (m_Journal != nullptr && m_World != nullptr)
            m_Journal->push_back(m_Label + "." + name + "@" +
                                 std::to_string(m_World->GetTime().FrameCount()));
        if (m_Edit && hook == m_EditHook) m_Edit();
    }

    std::string m_Label;
    std::vector<std::string>* m_Journal = nullptr;
    const runtime::World* m_World = nullptr;
    float m_MinDuration = 0.0f;
    Hook m_EditHook = Hook::Start;
    std::function<void()> m_Edit;
};

// A range track taking any number of clips, or at most `maxClips`.
class TestTrack final : public TimelineTrack {
public:
    TestTrack() = default;
    explicit TestTrack(std::size_t maxClips, bool canRemove = true)
        : m_MaxClips(maxClips), m_CanRemove(canRemove) {}
    explicit TestTrack(std::unique_ptr<TimelineClip> clip) : TimelineTrack(std::move(clip)) {}

    ClipKind GetClipKind() const override { return ClipKind::Range; }
    std::size_t MaxClips() const override { return m_MaxClips; }
    bool CanRemoveClips() const override { return m_CanRemove; }
    bool HasClipInspector() const override { return false; }

private:
    std::size_t m_MaxClips = UNLIMITED;
    bool m_CanRemove = true;
};

// A sequence with a settable duration, clock, token and dilation, and a test track followed by
// an instruction track.
class TestSequence final : public TimelineSequence {
public:
    TestSequence() {
        AddTrack(std::make_unique<TestTrack>());
        AddTrack(std::make_unique<TrackInstructions>());
    }

    // Open to tests: a clip's hook may add a track while the run walks them.
    using TimelineSequence::AddTrack;

    const Cancellable* CancellationToken() const override { return m_Token.get(); }
    float Duration() const override { return m_Duration; }
    runtime::TimeMode TimeMode() const override { return m_TimeMode; }
    float GetDilated(float t) const override { return m_Squared ? t * t : t; }

    TestTrack& Clips() const { return *GetTrack<TestTrack>(); }
    TrackInstructions& Instructions() const { return *GetTrack<TrackInstructions>(); }

    float m_Duration = 1.0f;
    runtime::TimeMode m_TimeMode = runtime::TimeMode::Game;
    std::shared_ptr<Flag> m_Token = std::make_shared<Flag>();
    bool m_Squared = false;  // dilates t to t²
};

}  // namespace riposte::framework::test
