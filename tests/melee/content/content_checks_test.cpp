/*
 * Feeds broken or dubious documents to a strict content load and checks that each one gives
 * exactly one diagnostic, with the right wording and severity. A table holds the documents; a loop
 * writes each to a fresh folder beside two clips, loads the folder into an empty database and
 * compares the report. The same loop checks whether assets remained in the database, which depends
 * on the severity. A new kind of problem needs only a new row.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "melee/melee_types.h"
#include "platform/framework/framework_types.h"
#include "platform/runtime/assets/content_folder.h"
#include "support/temporary_folder.h"

namespace riposte::melee::test {
namespace {

using Severity = runtime::Diagnostic::Severity;

// The start of a combo tree document whose nodes follow one per line from line 2.
constexpr const char* TREE =
    "{\"type\": \"Combos\", \"m_Name\": \"Tree\", \"m_Combos\": {\"m_Nodes\": [\n";

// Every kind of problem a strict load reports, each for one document "case.json" beside two
// clips ("Second", 1 s, and "Short", 0.8 s): the diagnostic's text, file, pointer and line.
TEST(ContentChecks, EachKindIsReportedWithFilePointerAndLine) {
    // `text` is the whole diagnostic as ToString() gives it, with file, pointer and line, and for
    // a warning the leading "warning: ". Rewording a message in the loader means changing its row
    // here.
    struct Case {
        std::string document;
        Severity severity;
        std::string text;
    };
    const std::string tree = TREE;
    // Each document must have one problem only, so the lint rows depend on their numbers. "Short"
    // lasts 0.8 s: it ends at 0.8 - 0.25 = 0.55 s, just before its window opens at 0.56 s, which
    // is 0.7 of its length. The limit follows from 0.25 / 0.3 = 0.833 s. "Jab" plays the 1 s clip,
    // whose window at 0.7 s opens before the end at 0.75 s, so only its 0.02 s strike, shorter
    // than 1/30 s, is reported.
    const Case cases[] = {
        // Reading.
        {"{\"type\": \"Skill\", \"m_Name\": \"S\",\n\"m_Strike\": {\"m_Predictons\": 2}}",
         Severity::Error,
         "case.json: /m_Strike/m_Predictons: unknown member 'm_Predictons' (did you mean "
         "'m_Predictions'?) (line 2)"},
        {tree + "{\"m_Id\": 0, \"m_Value\": {\"m_Key\": 12}}\n], \"m_Roots\": [0]}}",
         Severity::Error,
         "case.json: /m_Combos/m_Nodes/0/m_Value/m_Key: enum value 12 is out of range 0\u20137 (A, "
         "B, C, D, E, F, G, H) (line 2)"},
        {tree + "{\"m_Id\": 0, \"m_Value\": {\"m_Key\": \"Z\"}}\n], \"m_Roots\": [0]}}",
         Severity::Error,
         "case.json: /m_Combos/m_Nodes/0/m_Value/m_Key: expected a number or one of A, B, C, D, E, "
         "F, G, H (line 2)"},
        {tree + "{\"m_Id\": 0, \"m_Value\": {\"m_Skill\": \"Nope\"}}\n], \"m_Roots\": [0]}}",
         Severity::Error,
         "case.json: /m_Combos/m_Nodes/0/m_Value/m_Skill: no asset named 'Nope' (line 2)"},
        {"{\"type\": \"Skill\", \"m_Name\": \"S\",\n\"m_Strike\": {\"m_Predictions\": 0}}",
         Severity::Error,
         "case.json: /m_Strike/m_Predictions: 0 is below the minimum of 1 (line 2)"},
        {"{\"type\": \"AnimationClip\", \"m_Name\": \"A\",\n\"m_Length\": -2}", Severity::Error,
         "case.json: /m_Length: -2 is below the minimum of 0 (line 2)"},
        {"{\"type\": \"Skill\", \"m_Name\": \"S\", \"m_MeleeSequence\": {\"m_Sequence\": "
         "{\"m_Tracks\": "
         "[{\"type\": \"TrackMeleeCancel\", \"m_Clips\": [\n{\"type\": \"ClipMeleeCancel\", "
         "\"m_Time\": 1.5}]}]}}}",
         Severity::Error,
         "case.json: /m_MeleeSequence/m_Sequence/m_Tracks/0/m_Clips/0/m_Time: 1.5 is above the "
         "maximum of 1 (line 2)"},
        // Combo-tree integrity.
        {tree +
             "{\"m_Id\": 0, \"m_Children\": [1]},\n{\"m_Id\": 1, \"m_Parent\": 0},\n{\"m_Id\": 1, "
             "\"m_Parent\": 0}\n], \"m_Roots\": [0]}}",
         Severity::Error,
         "case.json: /m_Combos/m_Nodes/2/m_Id: node id 1 is also the id of /m_Combos/m_Nodes/1 "
         "(line 4)"},
        {tree + "{\"m_Id\": 0, \"m_Children\": [1, 5]},\n{\"m_Id\": 1, \"m_Parent\": 0}\n], "
                "\"m_Roots\": [0]}}",
         Severity::Error, "case.json: /m_Combos/m_Nodes/0/m_Children/1: no node has id 5 (line 2)"},
        {tree + "{\"m_Id\": 0}\n],\n\"m_Roots\": [0, 9]}}", Severity::Error,
         "case.json: /m_Combos/m_Roots/1: no node has id 9 (line 4)"},
        {tree + "{\"m_Id\": 0}\n],\n\"m_Roots\": [0, 0]}}", Severity::Error,
         "case.json: /m_Combos/m_Roots/1: node 0 is listed as a root twice (line 4)"},
        {tree +
             "{\"m_Id\": 0, \"m_Children\": [1]},\n{\"m_Id\": 1, \"m_Parent\": 7}\n], \"m_Roots\": "
             "[0]}}",
         Severity::Error,
         "case.json: /m_Combos/m_Nodes/1/m_Parent: node 1 is a child of node 0 but names 7 as its "
         "parent (line 3)"},
        {tree +
             "{\"m_Id\": 0, \"m_Children\": [1]},\n{\"m_Id\": 1, \"m_Parent\": 0, \"m_Children\": "
             "[0]}\n], \"m_Roots\": [0]}}",
         Severity::Error,
         "case.json: /m_Combos/m_Nodes/1/m_Children/0: node 0 is reached twice (a second parent or "
         "a cycle) (line 3)"},
        {tree + "{\"m_Id\": 0},\n{\"m_Id\": 1, \"m_Parent\": 0}\n], \"m_Roots\": [0]}}",
         Severity::Error,
         "case.json: /m_Combos/m_Nodes/1: node 1 is reachable from no root (line 3)"},
        // Designer lints.
        {"{\"type\": \"Skill\", \"m_Name\": \"Quick\",\n\"m_Animation\": \"Short\"}",
         Severity::Warning,
         "warning: case.json: /m_Animation: the cancel window opens at 0.56 s, after the skill has "
         "ended at 0.55 s (its clip's length less the transition out of 0.25 s), so nothing chains "
         "from it; with this cancel clip, clips of 0.833 s or less never chain (line 2)"},
        {"{\"type\": \"Skill\", \"m_Name\": \"Jab\", \"m_Animation\": \"Second\", "
         "\"m_MeleeSequence\": "
         "{\"m_Sequence\": {\"m_Tracks\": [{\"type\": \"TrackMeleePhases\", \"m_Clips\": "
         "[\n{\"type\": "
         "\"ClipMeleePhases\", \"m_Time\": 0.3, \"m_Duration\": 0.02}]}]}}}",
         Severity::Warning,
         "warning: case.json: /m_MeleeSequence/m_Sequence/m_Tracks/0/m_Clips/0: the strike phase "
         "lasts 0.02 s, less than a frame at 30 Hz (0.0333 s), and m_Strike.m_Predictions adds no "
         "samples between frames: at 30 Hz the strikers may never be tested (line 2)"},
        {tree +
             "{\"m_Id\": 0, \"m_Children\": [1]},\n{\"m_Id\": 1, \"m_Parent\": 0, \"m_Value\": "
             "{\"m_HasDelay\": {\"m_IsEnabled\": true, \"m_Value\": 0.8}}}\n], \"m_Roots\": [0]}}",
         Severity::Warning,
         "warning: case.json: /m_Combos/m_Nodes/1/m_Value/m_HasDelay/m_Value: chain delay of 0.8 s "
         "is longer than the input buffer window of 0.5 s: a press buffered ahead of the cancel "
         "window is too soon for the delay, so the follow-up chains only from a late press (line "
         "3)"},
    };
    for (const Case& c : cases) {
        // Folder, registry and database are all made anew for each case, so no asset or file from
        // one row can affect the next.
        testing::TemporaryFolder folder;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the folder is loaded. A named stream would still be open then, perhaps
        // with its text unwritten.
        std::ofstream(folder.Path() / "case.json") << c.document;
        std::ofstream(folder.Path() / "clips.json")
            << R"({"type": "AnimationClip", "m_Name": "Second", "m_Length": 1})";
        std::ofstream(folder.Path() / "short.json")
            << R"({"type": "AnimationClip", "m_Name": "Short", "m_Length": 0.8})";
        runtime::TypeRegistry types;
        // The types must be registered before the load, which looks up the "type" names in the
        // documents through this registry.
        framework::RegisterFrameworkTypes(types);
        RegisterMeleeTypes(types);
        runtime::AssetDatabase assets;

        const runtime::ContentReport report =
            runtime::LoadContentFolder(folder.Path(), assets, types, {.strict = true});

        // Every diagnostic is gathered first, so a failing row shows all that was found and not
        // just a count.
        std::string all;
        for (const runtime::Diagnostic& found : report.diagnostics)
            all += found.ToString() + "\n";
        // None at all is as wrong as several. Skipping the rest of the row keeps the index 0 below
        // valid when the report is empty, and the remaining rows still run.
        if (report.diagnostics.size() != 1) {
            ADD_FAILURE() << "expected only " << c.text << "\nfound:\n" << all;
            continue;
        }
        const runtime::Diagnostic& diagnostic = report.diagnostics[0];
        EXPECT_EQ(diagnostic.ToString(), c.text);
        // The expected text is added to the failure message because the loop would otherwise not
        // tell which row failed.
        EXPECT_EQ(diagnostic.severity, c.severity) << c.text;
        EXPECT_EQ(diagnostic.file, "case.json");
        // Warnings never keep the content from loading; errors leave nothing behind.
        EXPECT_EQ(assets.Assets().empty(), c.severity == Severity::Error) << c.text;
    }
}

}  // namespace
}  // namespace riposte::melee::test
