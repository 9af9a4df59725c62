#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "melee/melee_types.h"
#include "melee/sequence/melee_sequence.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/timeline/clip_instruction.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/world/world.h"
#include "support/recording_instruction.h"

namespace riposte::melee::test {

// A one-second attack clip.
inline std::shared_ptr<const runtime::AnimationClip> AnAnimation() {
    return std::make_shared<runtime::AnimationClip>("Attack", 1.0f);
}

// Adds an instruction clip at `time` that records `label` in the journal of the run's self.
inline void AddRecordingClip(MeleeSequence& sequence, float time, const std::string& label) {
    auto clip = std::make_unique<framework::ClipInstruction>(time);
    clip->Instructions().Add(std::make_unique<testing::RecordingInstruction>(label));
    sequence.GetTrack<framework::TrackInstructions>()->AddClip(std::move(clip));
}

// A World whose registry knows the framework's and melee's classes and the recording
// instruction, stepped in frames of 1/64 s (exact in binary).
class SequenceFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 64.0f;

    SequenceFixture() {
        framework::RegisterFrameworkTypes(m_World.Types());
        RegisterMeleeTypes(m_World.Types());
        m_World.Types().Register<testing::RecordingInstruction, framework::ScriptInstruction>(
            "RecordingInstruction");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            m_World.Step(FRAME);
    }
    double Now() const { return m_World.GetTime().GameTime(); }
    runtime::SerializationContext Context() { return {&m_World.Types(), &m_World.Assets()}; }

    runtime::World m_World;
};

}  // namespace riposte::melee::test
