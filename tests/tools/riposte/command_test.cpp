/*
 * Runs the riposte subcommands inside the test process and checks their exit status, standard
 * output and standard error. Each call goes through one helper that hands the subcommand string
 * streams and returns what it wrote as an Outcome. Tests that need files write them into a
 * temporary folder of their own, while the others use the shipped assets. Many expectations are
 * exact texts, so a change to a message, a usage line or the simulation itself shows up here.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "riposte/command.h"
#include "support/temporary_folder.h"
#include "tools/assets_path.h"
#include "tools/riposte/xml_check.h"

namespace riposte::command {
namespace {

using testing::AssetsPath;
using testing::ScenarioPath;

// One run of a subcommand in process: its exit status and what it wrote.
struct Outcome {
    // Stays -1 until Invoke stores the subcommand's result.
    int status = -1;
    std::string out;
    std::string err;

    // Without a newline, find gives npos and substr returns the whole text, so an unfinished line
    // still counts as the first.
    std::string FirstLine(const std::string& text) const { return text.substr(0, text.find('\n')); }
    std::string OutLine() const { return FirstLine(out); }
    std::string ErrLine() const { return FirstLine(err); }
};

using Subcommand = int (*)(std::span<const std::string_view>, std::ostream&, std::ostream&);

// The views point into args, which is taken by value and so outlives the call. The subcommand gets
// the arguments that follow its name, not the name itself.
Outcome Invoke(Subcommand subcommand, std::vector<std::string> args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    Outcome run;
    run.status = subcommand(views, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Creates missing parent folders first, so a test can write "skills/slash.json" into an empty
// folder. The unnamed stream closes at the end of its statement, and the file is complete on
// return.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as empty text; the caller's checks on the content then fail.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The final state hash of the guard-break scenario at its own rate, as GCC and Clang builds
// compute it (floats are never contracted, so both agree bit for bit).
constexpr std::string_view GUARD_BREAK_HASH = "a23297e45414ed9e";

TEST(DuelCommand, PrintsTheCombatLogOneLinePerEvent) {
    const Outcome run = Invoke(RunDuel, {ScenarioPath("combo_idle.json").string()});
    EXPECT_EQ(run.status, EXIT_OK) << run.err;
    // Frame 1 at 60 Hz ends at 1/60 s, printed as 0.017, while the press itself is stamped with
    // its own time, 0.000.
    EXPECT_EQ(run.OutLine(),
              "f1 t0.017 Attacker press A execute -> combo 0 'Slash 1' (pressed t0.000)");
    EXPECT_NE(run.out.find("Attacker strikes Defender with 'Finisher'"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(DuelCommand, PrintsJsonLinesWithJson) {
    const Outcome run = Invoke(RunDuel, {ScenarioPath("combo_idle.json").string(), "--json"});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    std::istringstream lines(run.out);
    int count = 0;
    // The count goes up in the loop header, so inside the body it is the index of the current
    // record: 0 is the duel's header and 1 the first event.
    for (std::string line; std::getline(lines, line); ++count) {
        const nlohmann::json record = nlohmann::json::parse(line);
        ASSERT_TRUE(record.contains("kind")) << line;
        if (count == 0) {
            EXPECT_EQ(record["kind"], "duel");
            EXPECT_EQ(record["scenario"], "combo_idle");
            EXPECT_EQ(record["fighters"], nlohmann::json({"Attacker", "Defender"}));
        }
        if (count == 1) {
            EXPECT_EQ(record["kind"], "press");
        }
    }
    EXPECT_GT(count, 10);
}

TEST(DuelCommand, HashesAreStableAndMatchTheKeptOne) {
    std::vector<std::string> finals;
    for (int run = 0; run < 2; ++run) {
        const Outcome hashed =
            Invoke(RunDuel, {ScenarioPath("combo_guard_break.json").string(), "--hash"});
        ASSERT_EQ(hashed.status, EXIT_OK) << hashed.err;
        // Searches from the end for the closing line. The text "final hash " is 11 characters
        // long, and the 16 after it are the hash in hexadecimal.
        const std::size_t at = hashed.out.rfind("final hash ");
        ASSERT_NE(at, std::string::npos);
        finals.push_back(hashed.out.substr(at + 11, 16));
        EXPECT_NE(hashed.out.find("f1 hash "), std::string::npos);
    }
    // Two equal runs show that the duel repeats; the comparison with the constant shows that it
    // still plays as it did when that value was kept. A deliberate change to the simulation or to
    // this scenario's content needs a new constant.
    EXPECT_EQ(finals[0], finals[1]);
    EXPECT_EQ(finals[0], GUARD_BREAK_HASH);
}

TEST(DuelCommand, RateChangesTheFrameCount) {
    const Outcome run =
        Invoke(RunDuel, {ScenarioPath("parry.json").string(), "--hash", "--rate", "30"});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    // 60 frames at 30 Hz are 2 s of play. Finding f60 but no f61 pins the exact number of frames.
    EXPECT_NE(run.out.find("f60 hash "), std::string::npos);
    EXPECT_EQ(run.out.find("f61 hash "), std::string::npos);
}

TEST(DuelCommand, DrawsAnSvgWithTheExpectedGroups) {
    const struct {
        const char* scenario;
        std::vector<const char*> classes;
    } cases[] = {
        {"combo_guard_break.json",
         {"path", "sweep", "trail", "hit-marker", "block", "break", "timeline-row", "bar",
          "anticipation", "strike", "recovery", "cancel-window", "press", "mark"}},
        // The parry ends the strike on its first frame: the sweep that met the guard is drawn
        // all the same, and the attacker's recoil is a reaction bar.
        {"parry.json", {"sweep", "hit-marker", "parry", "reaction", "bar", "press", "mark"}},
    };
    for (const auto& [scenario, classes] : cases) {
        const testing::TemporaryFolder folder;
        const std::filesystem::path svg = folder.Path() / "duel.svg";
        const Outcome run =
            Invoke(RunDuel, {ScenarioPath(scenario).string(), "--svg", svg.string()});
        ASSERT_EQ(run.status, EXIT_OK) << run.err;
        const std::string text = ReadFile(svg);
        // The check gathers the ids and classes it meets, so the loops below can look for groups
        // without depending on their order or their coordinates. The ids are required of both
        // scenarios, the classes only of the scenario that lists them.
        const testing::XmlCheck xml = testing::CheckXml(text);
        ASSERT_TRUE(xml.wellFormed) << xml.problem;
        for (const char* group : {"arena", "paths", "sweeps", "trails", "hits", "timeline"}) {
            EXPECT_TRUE(xml.ids.contains(group)) << scenario << ": " << group;
        }
        for (const char* cls : classes) {
            EXPECT_TRUE(xml.classes.contains(cls)) << scenario << ": " << cls;
        }
    }
}

// The page's data is what the command prints with --json --hash, line for line, with a pose
// after each frame's hash.
TEST(DuelCommand, TheReplayPageHoldsThePrintedRecordsAndAPosePerFrame) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path html = folder.Path() / "duel.html";
    const Outcome run = Invoke(RunDuel, {ScenarioPath("combo_guard_break.json").string(), "--json",
                                         "--hash", "--html", html.string()});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    const std::string page = ReadFile(html);
    // Unlike a bare tag, this text includes the line break after it, so the data begins directly
    // with the first record and the loop below does not stop on an empty line.
    const std::string open = "<script id=\"replay-data\" type=\"application/json\">\n";
    const std::size_t begin = page.find(open);
    ASSERT_NE(begin, std::string::npos);
    std::istringstream data(
        page.substr(begin + open.size(), page.find("</script>", begin) - begin - open.size()));
    std::string printed;
    std::size_t poses = 0;
    std::string previous;
    // Stops at the first empty line or at the end of the data. The assignment to previous sits in
    // the loop header so that it also runs after the continue below; otherwise a pose would be
    // compared with an older line than the one before it.
    for (std::string line; std::getline(data, line) && !line.empty(); previous = line) {
        if (nlohmann::json::parse(line)["kind"] != "pose") {
            // Puts back the line break that getline removed, so that the collected text can equal
            // the command's output byte for byte.
            printed += line + '\n';
            continue;
        }
        ++poses;
        EXPECT_EQ(nlohmann::json::parse(previous)["kind"], "hash") << line.substr(0, 40);
    }
    EXPECT_EQ(printed, run.out);
    EXPECT_EQ(poses, 210u);  // the scenario's 3.5 s at 60 Hz
    // The header's frame count must agree with the poses counted on the page.
    EXPECT_EQ(nlohmann::json::parse(run.out.substr(0, run.out.find('\n')))["frames"], poses);
}

struct BadDuel {
    std::vector<std::string> args;
    const char* error;  // how standard error begins, with ${DIR} for the scenario folder
};

class DuelCommandErrors : public ::testing::TestWithParam<BadDuel> {};

// Writes the same set of faulty scenarios for each case, then runs only the one its arguments
// name. The layout of these files matters: the expected messages give line numbers, so moving a
// line break inside a file changes the message.
TEST_P(DuelCommandErrors, ExitWithUsageAndOneLineNamingTheProblem) {
    const testing::TemporaryFolder folder;
    const std::string dir = folder.Path().string();
    WriteFile(folder.Path() / "rate.json",
              "{\n  \"rate\": 0,\n  \"characters\": [{\"name\": \"A\"}]\n}\n");
    WriteFile(
        folder.Path() / "weapon.json",
        "{\n  \"content\": \"" + (AssetsPath() / "content").string() +
            "\",\n  \"characters\": [\n    {\"name\": \"A\",\n     \"weapon\": \"Axe\"}\n  ]\n}\n");
    WriteFile(folder.Path() / "broken.json", "{\"rate\": ");
    // The content path is relative and is looked up from the scenario's own folder, so the
    // expected error names ${DIR}/absent.
    WriteFile(folder.Path() / "nowhere.json",
              "{\"content\": \"absent\", \"characters\": [{\"name\": \"A\"}]}\n");
    WriteFile(folder.Path() / "misspelt.json",
              "{\n  \"lenght\": 2,\n  \"characters\": [{\"name\": \"A\"}]\n}\n");
    WriteFile(folder.Path() / "key.json",
              "{\"characters\": [{\"name\": \"A\"}],\n \"script\": [{\"character\": \"A\", "
              "\"key\": \"Z\"}]}\n");
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.json").c_str(), 0644), 0);  // would block a read
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args) {
        std::string expanded = arg;
        // Replaces the first ${DIR} only, which is enough for these cases; 6 is the length of that
        // text. The folder's name is new on each run, so the parameters cannot hold it directly.
        if (const std::size_t at = expanded.find("${DIR}"); at != std::string::npos)
            expanded.replace(at, 6, dir);
        args.push_back(expanded);
    }
    std::string expected = GetParam().error;
    if (const std::size_t at = expected.find("${DIR}"); at != std::string::npos)
        expected.replace(at, 6, dir);
    const Outcome run = Invoke(RunDuel, args);
    EXPECT_EQ(run.status, EXIT_USAGE);
    EXPECT_TRUE(run.ErrLine().starts_with(expected)) << run.err;
    // The first line break must be the last character, which means exactly one line. Empty output
    // would also pass, as both sides would be npos, but the check above has already ruled that
    // out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(run.out, "");
}

// The cases with a.json expect a complaint about the arguments although no such file is written,
// so options must be checked before the scenario is read. Texts are matched as beginnings, which
// leaves the JSON parser's own wording open after "malformed JSON: ".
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
        BadDuel{{"${DIR}/pipe.json"}, "${DIR}/pipe.json: not a regular file"},
        BadDuel{{"${DIR}/rate.json"},
                "${DIR}/rate.json: rate: expected a frame rate above 0 (line 2)"},
        BadDuel{{"${DIR}/weapon.json"},
                "${DIR}/weapon.json: characters[0].weapon: no MeleeWeapon named \"Axe\" (line 5)"},
        BadDuel{{"${DIR}/broken.json"}, "${DIR}/broken.json: malformed JSON: "},
        BadDuel{{"${DIR}/nowhere.json"}, "${DIR}/absent: is not a folder"},
        BadDuel{{"${DIR}/misspelt.json"},
                "${DIR}/misspelt.json: lenght: unknown member 'lenght' (did you mean 'length'?) "
                "(line 2)"},
        BadDuel{
            {"${DIR}/key.json"},
            "${DIR}/key.json: script[0].key: expected one of A, B, C, D, E, F, G, H (line 2)"}));

TEST(ValidateCommand, ShippedContentHasNoErrors) {
    const Outcome run = Invoke(RunValidate, {(AssetsPath() / "content").string()});
    EXPECT_EQ(run.status, EXIT_OK) << run.err;
    EXPECT_EQ(run.err, "");
    // The leading space keeps a count such as "10 errors" from matching.
    EXPECT_NE(run.out.find(" 0 errors"), std::string::npos) << run.out;
}

TEST(ValidateCommand, ErrorsNameTheFileAndFailWithStatusOne) {
    const testing::TemporaryFolder folder;
    WriteFile(
        folder.Path() / "skills" / "slash.json",
        "{\n  \"type\": \"Skill\",\n  \"m_Name\": \"Slash\",\n  \"m_Animation\": \"Missing\"\n}\n");
    const Outcome run = Invoke(RunValidate, {folder.Path().string()});
    EXPECT_EQ(run.status, EXIT_FAILED);
    // The file is named by its path inside the validated folder, followed by the member and its
    // line. The skill that failed is not counted as an asset, hence "0 assets" below.
    EXPECT_EQ(run.ErrLine(),
              "error: skills/slash.json: /m_Animation: no asset named 'Missing' (line 4)");
    EXPECT_TRUE(run.out.ends_with(": 0 assets, 1 errors, 0 warnings\n")) << run.out;
}

// A skill whose clip is too short for its cancel window loads, so validation passes and says why
// nothing will chain from it.
TEST(ValidateCommand, WarningsArePrintedAndNeverFatal) {
    const testing::TemporaryFolder folder;
    WriteFile(folder.Path() / "clip.json",
              R"({"type": "AnimationClip", "m_Name": "Jab Anim", "m_Length": 0.8})");
    WriteFile(folder.Path() / "jab.json",
              "{\"type\": \"Skill\", \"m_Name\": \"Jab\",\n\"m_Animation\": \"Jab Anim\"}");
    const Outcome run = Invoke(RunValidate, {folder.Path().string()});
    EXPECT_EQ(run.status, EXIT_OK);
    // Warnings go to standard output with the summary, and standard error stays empty, unlike the
    // errors in the test above.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(
        run.OutLine().starts_with("warning: jab.json: /m_Animation: the cancel window opens"))
        << run.out;
    EXPECT_TRUE(run.out.ends_with(": 2 assets, 0 errors, 1 warnings\n")) << run.out;
}

TEST(ValidateCommand, UsageAndHelp) {
    EXPECT_EQ(Invoke(RunValidate, {}).ErrLine(), "riposte validate: expected DIR");
    EXPECT_EQ(Invoke(RunValidate, {}).status, EXIT_USAGE);
    // A folder that does not exist is a usage error; the failed status is kept for content that
    // was found but has errors.
    EXPECT_EQ(Invoke(RunValidate, {"/nonexistent/riposte"}).status, EXIT_USAGE);
    const Outcome help = Invoke(RunValidate, {"--help"});
    EXPECT_EQ(help.status, EXIT_OK);
    EXPECT_EQ(help.OutLine(), "usage: riposte validate DIR");
    EXPECT_EQ(Invoke(RunDuel, {"--help"}).OutLine(),
              "usage: riposte duel SCENARIO.json [--json] [--svg FILE] [--html FILE] [--hash] "
              "[--rate HZ]");
}

// Builds arguments for the customize command and gives each test a save file path in a folder of
// its own. The file does not exist until a test or the command writes it.
class CustomizeCommand : public ::testing::Test {
protected:
    // Puts the seed and the shipped content folder first, then any further options in the given
    // order.
    std::vector<std::string> Seeded(const char* seed, std::vector<std::string> more = {}) const {
        std::vector<std::string> args{"--seed", seed, "--content",
                                      (AssetsPath() / "content").string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    std::string SaveFile() const { return (m_Folder.Path() / "characters.json").string(); }

    testing::TemporaryFolder m_Folder;
};

TEST_F(CustomizeCommand, ASeedRandomizesTheSameCharacterEveryTime) {
    const Outcome first = Invoke(RunCustomize, Seeded("7"));
    ASSERT_EQ(first.status, EXIT_OK) << first.err;
    const nlohmann::json record = nlohmann::json::parse(first.out);
    EXPECT_EQ(record["CharacterName"], "Random 7");
    ASSERT_EQ(record["HairNames"].size(), 2u);  // one per hair table of the content
    ASSERT_EQ(record["ApparelNames"].size(), 4u);
    // The whole output is compared, so the same seed must repeat each choice in the record. Seed 8
    // then shows that the seed really changes the result.
    EXPECT_EQ(Invoke(RunCustomize, Seeded("7")).out, first.out);
    EXPECT_NE(Invoke(RunCustomize, Seeded("8")).out, first.out);
}

TEST_F(CustomizeCommand, SavesThroughTheSaveFileAndLoadsTheRecordBack) {
    const Outcome saved =
        Invoke(RunCustomize, Seeded("3", {"--name", "Rook", "--out", SaveFile()}));
    ASSERT_EQ(saved.status, EXIT_OK) << saved.err;
    // Saves a second character into the same file. Two entries afterwards show that saving adds to
    // the file and does not replace what it held.
    ASSERT_EQ(Invoke(RunCustomize, Seeded("4", {"--name", "Bishop", "--out", SaveFile()})).status,
              EXIT_OK);
    const nlohmann::json document = nlohmann::json::parse(ReadFile(SaveFile()));
    ASSERT_EQ(document["SavedCharacters"].size(), 2u);

    // Loading needs neither a seed nor a content folder. Saving also prints the record, so the two
    // outputs can be compared directly.
    const Outcome loaded = Invoke(RunCustomize, {"--load", SaveFile(), "--name", "Rook"});
    EXPECT_EQ(loaded.status, EXIT_OK) << loaded.err;
    EXPECT_EQ(loaded.out, saved.out);

    const Outcome missing = Invoke(RunCustomize, {"--load", SaveFile(), "--name", "Queen"});
    // The file could be read and only the name is absent, so this is a failure and not a usage
    // error.
    EXPECT_EQ(missing.status, EXIT_FAILED);
    EXPECT_EQ(missing.ErrLine(), SaveFile() + ": no character saved as \"Queen\"");
}

TEST_F(CustomizeCommand, ABadSaveFileIsReportedAndLeftAsItWas) {
    WriteFile(SaveFile(), "{\"SavedCharacters\": [oops");
    // The broken file is met on both paths: once when saving would add to it, once when loading
    // from it. Each must refuse it before printing a record.
    for (const std::vector<std::string>& args :
         {Seeded("3", {"--out", SaveFile()}),
          std::vector<std::string>{"--load", SaveFile(), "--name", "Rook"}}) {
        const Outcome run = Invoke(RunCustomize, args);
        EXPECT_EQ(run.status, EXIT_USAGE);
        EXPECT_TRUE(run.ErrLine().starts_with(SaveFile() + ": malformed JSON")) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Saving must not overwrite a file it cannot parse, since that would lose the characters a
    // user might still recover by hand.
    EXPECT_EQ(ReadFile(SaveFile()), "{\"SavedCharacters\": [oops");
}

TEST_F(CustomizeCommand, BadUsage) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "riposte customize: expected --seed N or --load FILE"},
        {{"--seed", "x"}, "riposte customize: --seed: expected a whole number, got 'x'"},
        {{"--seed"}, "riposte customize: --seed needs a value"},
        {{"--load", "a.json"}, "riposte customize: --load needs --name NAME"},
        {{"--seed", "1", "--load", "a.json"},
         "riposte customize: --seed and --load do not go together"},
        {{"--colour", "red"}, "riposte customize: unknown argument '--colour'"},
        {{"--seed", "1", "--content", "/nonexistent/riposte"},
         "/nonexistent/riposte: is not a folder"},
    };
    for (const auto& [args, error] : cases) {
        const Outcome run = Invoke(RunCustomize, args);
        EXPECT_EQ(run.status, EXIT_USAGE) << error;
        // Compares all of standard error, so a usage text or a second message after the line would
        // fail.
        EXPECT_EQ(run.err, error + "\n");
    }
    EXPECT_TRUE(Invoke(RunCustomize, {"--help"})
                    .OutLine()
                    .starts_with("usage: riposte customize --seed N"));
}

TEST(SchemaCommand, ListsTheTypesThenPrintsOne) {
    const Outcome list = Invoke(RunSchema, {});
    ASSERT_EQ(list.status, EXIT_OK);
    // The line breaks on both sides match a whole line, so a longer name that merely contains
    // "Skill" does not count.
    EXPECT_NE(list.out.find("\nSkill\n"), std::string::npos) << list.out;
    EXPECT_TRUE(list.out.ends_with("\nscenario\n")) << list.out;

    const Outcome skill = Invoke(RunSchema, {"Skill"});
    ASSERT_EQ(skill.status, EXIT_OK) << skill.err;
    const nlohmann::json schema = nlohmann::json::parse(skill.out);
    EXPECT_EQ(schema["$schema"], "https://json-schema.org/draft/2020-12/schema");
    EXPECT_EQ(schema["properties"]["type"]["const"], "Skill");
    EXPECT_TRUE(schema["properties"].contains("m_MeleeSequence"));

    const Outcome scenario = Invoke(RunSchema, {"scenario"});
    ASSERT_EQ(scenario.status, EXIT_OK) << scenario.err;
    EXPECT_TRUE(nlohmann::json::parse(scenario.out)["properties"].contains("characters"));
}

TEST(SchemaCommand, WritesEverySchemaIntoAFolder) {
    testing::TemporaryFolder folder;
    const Outcome run = Invoke(RunSchema, {"--out", folder.Path().string()});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    // Each schema's file is named after its type, with ".schema.json" added.
    const nlohmann::json weapon =
        nlohmann::json::parse(ReadFile(folder.Path() / "MeleeWeapon.schema.json"));
    EXPECT_EQ(weapon["title"], "MeleeWeapon");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "scenario.schema.json"));
}

TEST(SchemaCommand, BadArgumentsAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"NoSuchType"}, "riposte schema: no type 'NoSuchType' (riposte schema lists them)"},
        {{"Skill", "Shield"}, "riposte schema: one type only"},
        {{"--out"}, "riposte schema: --out needs a folder"},
        {{"--bogus"}, "riposte schema: unknown option '--bogus'"},
        {{"Skill", "--out", "x"}, "riposte schema: give a TYPE or --out, not both"},
    };
    // Covers an unknown type, one argument too many, a missing value, an unknown option and two
    // options that exclude each other.
    for (const auto& test : cases) {
        const Outcome run = Invoke(RunSchema, test.args);
        EXPECT_EQ(run.status, EXIT_USAGE) << test.message;
        EXPECT_EQ(run.ErrLine(), test.message);
    }
}

TEST(AuthoringCommand, PrintsTheGuideOfAnAssetsFolder) {
    const Outcome run = Invoke(RunAuthoring, {AssetsPath().string()});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    EXPECT_EQ(run.OutLine(), "# Authoring content");
    EXPECT_NE(run.out.find("(`assets/content/skills/finisher.json`"), std::string::npos);
    EXPECT_EQ(Invoke(RunAuthoring, {}).ErrLine(), "riposte authoring: expected ASSETS");
}

// The simulate command without a progress bar.
int RunSimulateQuietly(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err) {
    // RunSimulate takes a fourth argument, so it does not fit the Subcommand pointer type that
    // Invoke expects; this wrapper has the matching signature.
    return RunSimulate(args, out, err, false);
}

// The simulate command in process on the idle combo.
Outcome Simulate(std::vector<std::string> args) {
    // The scenario goes in front, so callers pass options only. A further file name in a test's
    // arguments is therefore a second scenario.
    args.insert(args.begin(), ScenarioPath("combo_idle.json").string());
    return Invoke(RunSimulateQuietly, std::move(args));
}

// Splits at line breaks; the one that ends the text adds no empty entry, so the size is the number
// of printed lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(SimulateCommand, EachMatchIsALineOfItsSeedAndSeedsDiffer) {
    const Outcome run = Simulate({"--matches", "3", "--seed", "40", "--threads", "1"});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    std::set<std::string> hashes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json record = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(record["match"], i);
        // A match's seed is the base seed plus its index: with --seed 40, match 1 plays seed 41.
        // This is what lets a single match be played again on its own below.
        EXPECT_EQ(record["seed"], 40 + i);
        EXPECT_EQ(record["winner"], "Attacker");
        EXPECT_EQ(record["hits"]["Defender"], 0);
        EXPECT_GT(record["hits"]["Attacker"], 0);
        hashes.insert(record["hash"]);
    }
    EXPECT_EQ(hashes.size(), 3u);  // the variations differ
    // Match 1 (seed 41) again, alone: the same line but for its index.
    const Outcome again = Simulate({"--matches", "1", "--seed", "41"});
    ASSERT_EQ(again.status, EXIT_OK) << again.err;
    nlohmann::json alone = nlohmann::json::parse(again.OutLine());
    // Played alone the match has index 0, so it is set to 1 before the records are compared; the
    // seed, winner, hits and hash must already agree.
    alone["match"] = 1;
    EXPECT_EQ(alone, nlohmann::json::parse(lines[1]));
    // The summary goes to standard error, which keeps standard output to match lines alone. The
    // expected text stops before the elapsed time, as that differs from run to run.
    EXPECT_NE(run.err.find("simulate: 3 of 3 matches (from match 0) on 1 thread in "),
              std::string::npos)
        << run.err;
}

TEST(SimulateCommand, ThreadCountsAndShardsGiveTheSameLines) {
    const Outcome one = Simulate({"--matches", "7", "--threads", "1"});
    const Outcome four = Simulate({"--matches", "7", "--threads", "4"});
    ASSERT_EQ(one.status, EXIT_OK) << one.err;
    ASSERT_EQ(Lines(one.out).size(), 7u);
    // Compared without sorting: the lines must come out in the same order however the matches were
    // shared among the threads.
    EXPECT_EQ(four.out, one.out);
    EXPECT_NE(four.err.find(" on 4 threads in "), std::string::npos) << four.err;
    std::string shards;
    // The shards run out of order on purpose, as separate machines might finish them. Both sets of
    // lines are sorted as text before they are compared, so equality means that the three shards
    // together play each of the 7 matches once, with none missing or repeated.
    for (const char* shard : {"2/3", "0/3", "1/3"}) {
        const Outcome part = Simulate({"--matches", "7", "--threads", "2", "--shard", shard});
        ASSERT_EQ(part.status, EXIT_OK) << part.err;
        shards += part.out;
    }
    std::vector<std::string> sorted = Lines(shards);
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> expected = Lines(one.out);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
}

// The shard cases break the I/K form in two ways: 3/2 has an index that is not below its count,
// and 1 has no count at all. The counts of 0 lie just below the smallest allowed value.
TEST(SimulateCommand, BadUsageIsOneLineAndStatusTwo) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--matches"}, "riposte simulate: --matches needs a value"},
        {{"--matches", "0"},
         "riposte simulate: --matches: expected a count from 1 to "
         "1000000000000, got '0'"},
        {{"--matches", "2", "--shard", "3/2"},
         "riposte simulate: --shard: expected I/K with 0 <= I < K <= 1000000, got '3/2'"},
        {{"--matches", "2", "--shard", "1"},
         "riposte simulate: --shard: expected I/K with 0 <= I < K <= 1000000, got '1'"},
        {{"--matches", "2", "--threads", "0"},
         "riposte simulate: --threads: expected a count from 1 to 1024, got '0'"},
        {{"--matches", "2", "--seed", "-1"},
         "riposte simulate: --seed: expected a whole number, got '-1'"},
        {{"--threads", "2"}, "riposte simulate: expected --matches N"},
        {{"--matches", "2", "--fast"}, "riposte simulate: unknown option '--fast'"},
        {{"--matches", "2", "other.json"}, "riposte simulate: one scenario only"},
    };
    for (const auto& test : cases) {
        const Outcome run = Simulate(test.args);
        EXPECT_EQ(run.status, EXIT_USAGE) << test.message;
        EXPECT_EQ(run.err, std::string(test.message) + "\n");
        EXPECT_EQ(run.out, "");
    }
    // Calls the command directly, because Simulate would put an existing scenario in front.
    const Outcome missing = Invoke(RunSimulateQuietly, {"no-such.json", "--matches", "1"});
    EXPECT_EQ(missing.status, EXIT_USAGE);
    EXPECT_EQ(missing.err, "no-such.json: cannot read the scenario\n");
    // Help succeeds without --matches, which is otherwise required.
    const Outcome help = Simulate({"--help"});
    EXPECT_EQ(help.status, EXIT_OK);
    EXPECT_TRUE(help.OutLine().starts_with("usage: riposte simulate SCENARIO.json --matches N"));
}

}  // namespace
}  // namespace riposte::command
