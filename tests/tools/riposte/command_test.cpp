#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assets_path.h"
#include "riposte/command.h"
#include "support/temporary_folder.h"
#include "tools/riposte/xml_check.h"

namespace riposte::command {
namespace {

using testing::AssetsPath;
using testing::ScenarioPath;

// One run of a subcommand in process: its exit status and what it wrote.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;

    std::string FirstLine(const std::string& text) const { return text.substr(0, text.find('\n')); }
    std::string OutLine() const { return FirstLine(out); }
    std::string ErrLine() const { return FirstLine(err); }
};

using Subcommand = int (*)(std::span<const std::string_view>, std::ostream&, std::ostream&);

Outcome Invoke(Subcommand subcommand, std::vector<std::string> args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    Outcome run;
    run.status = subcommand(views, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The final state hash of the guard-break scenario at its own rate, as GCC and Clang builds
// compute it (floats are never contracted, so both agree bit for bit).
constexpr std::string_view GUARD_BREAK_HASH = "a9f1d4b5bb8e9555";

TEST(DuelCommand, PrintsTheCombatLogOneLinePerEvent) {
    const Outcome run = Invoke(RunDuel, {ScenarioPath("combo_idle.json").string()});
    EXPECT_EQ(run.status, EXIT_OK) << run.err;
    EXPECT_EQ(run.OutLine(), "f1 t0.017 Attacker press A execute -> combo 0 'Slash 1' (pressed t0.000)");
    EXPECT_NE(run.out.find("Attacker strikes Defender with 'Finisher'"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(DuelCommand, PrintsJsonLinesWithJson) {
    const Outcome run = Invoke(RunDuel, {ScenarioPath("combo_idle.json").string(), "--json"});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    std::istringstream lines(run.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const nlohmann::json record = nlohmann::json::parse(line);
        ASSERT_TRUE(record.contains("kind")) << line;
        if (count == 0) {
            EXPECT_EQ(record["kind"], "press");
        }
    }
    EXPECT_GT(count, 10);
}

TEST(DuelCommand, HashesAreStableAndMatchTheKeptOne) {
    std::vector<std::string> finals;
    for (int run = 0; run < 2; ++run) {
        const Outcome hashed = Invoke(RunDuel, {ScenarioPath("combo_guard_break.json").string(), "--hash"});
        ASSERT_EQ(hashed.status, EXIT_OK) << hashed.err;
        const std::size_t at = hashed.out.rfind("final hash ");
        ASSERT_NE(at, std::string::npos);
        finals.push_back(hashed.out.substr(at + 11, 16));
        EXPECT_NE(hashed.out.find("f1 hash "), std::string::npos);
    }
    EXPECT_EQ(finals[0], finals[1]);
    EXPECT_EQ(finals[0], GUARD_BREAK_HASH);
}

TEST(DuelCommand, RateChangesTheFrameCount) {
    const Outcome run = Invoke(RunDuel, {ScenarioPath("parry.json").string(), "--hash", "--rate", "30"});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    EXPECT_NE(run.out.find("f60 hash "), std::string::npos);
    EXPECT_EQ(run.out.find("f61 hash "), std::string::npos);
}

TEST(DuelCommand, DrawsAnSvgWithTheExpectedGroups) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path svg = folder.Path() / "duel.svg";
    const Outcome run = Invoke(RunDuel, {ScenarioPath("combo_guard_break.json").string(), "--svg", svg.string()});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    const std::string text = ReadFile(svg);
    const testing::XmlCheck xml = testing::CheckXml(text);
    ASSERT_TRUE(xml.wellFormed) << xml.problem;
    for (const char* group : {"arena", "paths", "sweeps", "trails", "hits", "timeline"}) {
        EXPECT_TRUE(xml.ids.contains(group)) << group;
    }
    for (const char* cls : {"path", "sweep", "trail", "hit-marker", "block", "break", "timeline-row", "bar",
                            "anticipation", "strike", "recovery", "cancel-window", "press", "mark"}) {
        EXPECT_TRUE(xml.classes.contains(cls)) << cls;
    }
}

struct BadDuel {
    std::vector<std::string> args;
    const char* error;  // how standard error begins, with ${DIR} for the scenario folder
};

class DuelCommandErrors : public ::testing::TestWithParam<BadDuel> {};

TEST_P(DuelCommandErrors, ExitWithUsageAndOneLineNamingTheProblem) {
    const testing::TemporaryFolder folder;
    const std::string dir = folder.Path().string();
    WriteFile(folder.Path() / "rate.json", "{\n  \"rate\": 0,\n  \"characters\": [{\"name\": \"A\"}]\n}\n");
    WriteFile(folder.Path() / "weapon.json",
              "{\n  \"content\": \"" + (AssetsPath() / "content").string() +
                  "\",\n  \"characters\": [\n    {\"name\": \"A\",\n     \"weapon\": \"Axe\"}\n  ]\n}\n");
    WriteFile(folder.Path() / "broken.json", "{\"rate\": ");
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args) {
        std::string expanded = arg;
        if (const std::size_t at = expanded.find("${DIR}"); at != std::string::npos) expanded.replace(at, 6, dir);
        args.push_back(expanded);
    }
    std::string expected = GetParam().error;
    if (const std::size_t at = expected.find("${DIR}"); at != std::string::npos) expected.replace(at, 6, dir);
    const Outcome run = Invoke(RunDuel, args);
    EXPECT_EQ(run.status, EXIT_USAGE);
    EXPECT_TRUE(run.ErrLine().starts_with(expected)) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuelCommandErrors,
    ::testing::Values(
        BadDuel{{}, "riposte duel: expected SCENARIO.json"},
        BadDuel{{"a.json", "b.json"}, "riposte duel: one scenario only"},
        BadDuel{{"a.json", "--colour"}, "riposte duel: unknown option '--colour'"},
        BadDuel{{"a.json", "--rate"}, "riposte duel: --rate needs a value"},
        BadDuel{{"a.json", "--rate", "fast"},
                "riposte duel: --rate: expected frames per second above 0, got 'fast'"},
        BadDuel{{"${DIR}/missing.json"}, "${DIR}/missing.json: cannot read the scenario"},
        BadDuel{{"${DIR}/rate.json"}, "${DIR}/rate.json: rate: expected a frame rate above 0 (line 2)"},
        BadDuel{{"${DIR}/weapon.json"},
                "${DIR}/weapon.json: characters[0].weapon: no MeleeWeapon named \"Axe\" (line 5)"},
        BadDuel{{"${DIR}/broken.json"},
                "${DIR}/broken.json: malformed JSON: "}));

TEST(ValidateCommand, ShippedContentHasNoErrors) {
    const Outcome run = Invoke(RunValidate, {(AssetsPath() / "content").string()});
    EXPECT_EQ(run.status, EXIT_OK) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find(" 0 errors"), std::string::npos) << run.out;
}

TEST(ValidateCommand, ErrorsNameTheFileAndFailWithStatusOne) {
    const testing::TemporaryFolder folder;
    WriteFile(folder.Path() / "skills" / "slash.json",
              "{\n  \"type\": \"Skill\",\n  \"m_Name\": \"Slash\",\n  \"m_Animation\": \"Missing\"\n}\n");
    const Outcome run = Invoke(RunValidate, {folder.Path().string()});
    EXPECT_EQ(run.status, EXIT_FAILED);
    EXPECT_EQ(run.ErrLine(), "error: skills/slash.json: /m_Animation: no asset named 'Missing' (line 4)");
    EXPECT_TRUE(run.out.ends_with(": 0 assets, 1 errors, 0 warnings\n")) << run.out;
}

TEST(ValidateCommand, UsageAndHelp) {
    EXPECT_EQ(Invoke(RunValidate, {}).ErrLine(), "riposte validate: expected DIR");
    EXPECT_EQ(Invoke(RunValidate, {}).status, EXIT_USAGE);
    EXPECT_EQ(Invoke(RunValidate, {"/nonexistent/riposte"}).status, EXIT_USAGE);
    const Outcome help = Invoke(RunValidate, {"--help"});
    EXPECT_EQ(help.status, EXIT_OK);
    EXPECT_EQ(help.OutLine(), "usage: riposte validate DIR");
    EXPECT_EQ(Invoke(RunDuel, {"--help"}).OutLine(),
              "usage: riposte duel SCENARIO.json [--json] [--svg FILE] [--hash] [--rate HZ]");
}

}  // namespace
}  // namespace riposte::command
