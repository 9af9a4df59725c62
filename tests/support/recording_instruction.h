#pragma once
// Needs riposte::framework: include it only from test executables that link the framework.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/scripting/script_instruction.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::testing {

// Where RecordingInstruction writes: a component on the object that runs the instructions (the
// args' self), so copies of an instruction made through JSON still write to the same place.
class InstructionJournal : public runtime::Component {
public:
    struct Entry {
        std::string label;
        std::int64_t frame;
        double time;  // game time
    };

    void Add(std::string label) {
        const runtime::Time& time = GetWorld().GetTime();
        m_Entries.push_back({std::move(label), time.FrameCount(), time.GameTime()});
    }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    // The labels in the order written.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const Entry& entry : m_Entries)
            labels.push_back(entry.label);
        return labels;
    }

private:
    std::vector<Entry> m_Entries;
};

// An instruction that writes "<label>" to the journal of args' self when it starts and, after
// waiting `frames` frames (none by default), "<label> done" when it ends. Registered by tests
// as "RecordingInstruction".
class RecordingInstruction final : public framework::ScriptInstruction {
public:
    RecordingInstruction() = default;
    explicit RecordingInstruction(std::string label, int frames = 0)
        : m_Label(std::move(label)), m_Frames(frames) {}

    runtime::Task<> Run(framework::ScriptArgs args) const override {
        runtime::SceneObject* self = args.Self();
        if (self == nullptr) co_return;
        runtime::World& world = self->GetWorld();
        const std::string label = m_Label;
        const int frames = m_Frames;
        Write(args, label);
        for (int i = 0; i < frames; ++i)
            co_await runtime::NextFrame(world.GetTasks());
        Write(args, label + " done");
    }
    std::string GetTitle() const override { return "Record " + m_Label; }
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Label", m_Label);
        visitor.Visit("m_Frames", m_Frames);
    }

private:
    static void Write(const framework::ScriptArgs& args, std::string label) {
        if (auto* journal = args.ComponentFromSelf<InstructionJournal>())
            journal->Add(std::move(label));
    }

    std::string m_Label;
    int m_Frames = 0;
};

}  // namespace riposte::testing
