/*
 * Tests that an instruction list runs its entries one after another as a task driven by World
 * steps. Recording instructions log their label on starting and again with "done" on finishing,
 * and the journal sits on the self object that the args carry. The cases then end a run in
 * different ways: by completion, by cancelling the task, by cancelling a token, and by an
 * exception. The last one covers saving by class name and loading a list with a null entry.
 */
#include "platform/framework/scripting/script_instructions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/type_registry.h"
#include "platform/runtime/world/world.h"
#include "support/recording_instruction.h"

namespace riposte::framework {
namespace {

using testing::InstructionJournal;
using testing::RecordingInstruction;

// An instruction whose run fails at once.
class FailingInstruction final : public ScriptInstruction {
public:
    runtime::Task<> Run(ScriptArgs /*args*/) const override {
        throw std::runtime_error("broken instruction");
        // Not reached, but its presence makes Run a coroutine, so the exception is stored in the
        // returned task instead of escaping to the caller.
        co_return;
    }
    std::string GetTitle() const override { return "Fail"; }
};

class ScriptInstructionsTest : public ::testing::Test {
protected:
    ScriptInstructions Recording(std::vector<std::pair<std::string, int>> steps) {
        ScriptInstructions list;
        for (auto& [label, frames] : steps)
            list.Add(std::make_unique<RecordingInstruction>(label, frames));
        return list;
    }
    std::vector<std::string> Labels() const { return m_Journal.Labels(); }

    // The order of these members matters: the self object comes from the world, and the journal
    // and args are built from the self object.
    runtime::World m_World;
    runtime::SceneObject& m_Self = m_World.CreateObject("self");
    InstructionJournal& m_Journal = m_Self.AddComponent<InstructionJournal>();
    ScriptArgs m_Args{m_Self, nullptr};
};

TEST_F(ScriptInstructionsTest, EmptyListCompletesAtOnce) {
    const ScriptInstructions list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.Run(m_Args).IsCompleted());
}

TEST_F(ScriptInstructionsTest, InstructionsRunInOrderEachAwaitedBeforeTheNext) {
    const ScriptInstructions list = Recording({{"first", 2}, {"second", 0}, {"third", 1}});
    const runtime::Task<> run = list.Run(m_Args);

    // Run starts the first instruction before any Step, so its label is already logged.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"first"}));
    m_World.Step(0.1f);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"first"}));
    m_World.Step(0.1f);
    // "first" waits two frames and ends in the second Step. "second" waits for none, so it starts
    // and ends in that same frame, and "third" starts there too, leaving its one-frame wait to end
    // in frame 3.
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"first", "first done", "second", "second done", "third"}));
    EXPECT_FALSE(run.IsDone());
    m_World.Step(0.1f);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Labels().back(), "third done");
    EXPECT_EQ(m_Journal.Entries().back().frame, 3);
}

TEST_F(ScriptInstructionsTest, CancellingTheTaskStopsTheInstructionInProgress) {
    const ScriptInstructions list = Recording({{"first", 3}, {"second", 0}});
    const runtime::Task<> run = list.Run(m_Args);
    m_World.Step(0.1f);
    // "first" needs three frames and has had one. The five further steps would be enough to finish
    // it, so a missing "first done" shows that it was stopped midway.
    run.Cancel();
    for (int i = 0; i < 5; ++i)
        m_World.Step(0.1f);

    EXPECT_TRUE(run.IsCancelled());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"first"}));
}

TEST_F(ScriptInstructionsTest, TokenStopsTheListBeforeItsNextInstruction) {
    const ScriptInstructions list = Recording({{"first", 2}, {"second", 0}});
    runtime::CancellationSource source;
    const runtime::Task<> run = list.Run(m_Args, source.Token());
    m_World.Step(0.1f);
    // Unlike cancelling the task, the token lets the instruction in progress finish: "first" still
    // ends in frame 2, and the list stops before "second".
    source.Cancel();
    m_World.Step(0.1f);

    EXPECT_TRUE(run.IsCancelled());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"first", "first done"}));

    // A token cancelled beforehand ends the run before its first instruction, so the label count
    // stays at two.
    const runtime::Task<> again = list.Run(m_Args, source.Token());
    EXPECT_TRUE(again.IsCancelled());
    EXPECT_EQ(Labels().size(), 2u);
}

TEST_F(ScriptInstructionsTest, AFailingInstructionEndsTheRunWithItsErrorAndNothingAfterRuns) {
    ScriptInstructions list;
    list.Add(std::make_unique<FailingInstruction>());
    list.Add(std::make_unique<RecordingInstruction>("after"));

    const runtime::Task<> run = list.Run(m_Args);
    // The run has faulted without a Step, and the error is kept in the task until it is rethrown
    // from there.
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(run.Error()), std::runtime_error);
    EXPECT_TRUE(Labels().empty());
    EXPECT_THROW(list.Add(nullptr), runtime::ArgumentError);
}

TEST_F(ScriptInstructionsTest, InstructionsAreWrittenAndReadByClassNameAndEmptyEntriesAreSkipped) {
    runtime::TypeRegistry types;
    types.Register<RecordingInstruction, ScriptInstruction>("RecordingInstruction");
    const runtime::SerializationContext context{&types, nullptr};

    const ScriptInstructions list = Recording({{"swing", 1}});
    const runtime::WriteResult written = runtime::WriteJson(list, context);
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(written.value, runtime::Json::parse(R"({"m_List": [
        {"type": "RecordingInstruction", "m_Label": "swing", "m_Frames": 1}]})"));

    ScriptInstructions read;
    ASSERT_TRUE(runtime::ReadJson(runtime::Json::parse(R"({"m_List": [null,
        {"type": "RecordingInstruction", "m_Label": "read", "m_Frames": 0}]})"),
                                  read, {context, {}, {}}));
    // The null entry keeps its place in the list, giving a size of 2, but the run passes over it
    // and goes on to "read".
    EXPECT_EQ(read.Size(), 2u);
    EXPECT_TRUE(read.Run(m_Args).IsCompleted());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"read", "read done"}));
}

}  // namespace
}  // namespace riposte::framework
