#pragma once
// An instruction that journals the name of its run's target, for tests of trigger events.
// Needs riposte::framework: include it only from test executables that link the framework.

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/scripting/script_instructions.h"

namespace riposte::testing {

class TargetJournalInstruction final : public framework::ScriptInstruction {
public:
    explicit TargetJournalInstruction(std::vector<std::string>& journal) : m_Journal(&journal) {}
    runtime::Task<> Run(framework::ScriptArgs args) const override {
        m_Journal->push_back(args.Target() != nullptr ? args.Target()->GetName() : "none");
        return runtime::Task<>::Completed();
    }
    std::string GetTitle() const override { return "Journal target"; }

    // A list of just this instruction.
    static framework::ScriptInstructions List(std::vector<std::string>& journal) {
        framework::ScriptInstructions list;
        list.Add(std::make_unique<TargetJournalInstruction>(journal));
        return list;
    }

private:
    std::vector<std::string>* m_Journal;
};

}  // namespace riposte::testing
