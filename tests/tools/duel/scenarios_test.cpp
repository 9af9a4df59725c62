#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "duel/duel.h"
#include "melee/combat_log/combat_event_names.h"
#include "support/temporary_folder.h"
#include "tools/assets_path.h"

namespace riposte::duel {
namespace {

// What a scenario must show in its combat log, whatever the frame rate.
struct Expected {
    const char* scenario;
    std::vector<std::string> strikes;    // "attacker skill outcome", in order
    std::vector<std::string> reactions;  // "character reaction", in start order
};

class ScenarioTest : public ::testing::TestWithParam<std::tuple<Expected, float>> {
protected:
    static std::vector<std::string> Strikes(const Duel& duel) {
        std::vector<std::string> out;
        const melee::CombatLog& log = duel.Log();
        for (const melee::CombatEvent& event : log.Events()) {
            if (event.kind != melee::CombatEventKind::Strike) continue;
            out.push_back(std::string(log.Name(event.characterName)) + " " +
                          std::string(log.Name(event.skill)) + " " +
                          std::string(melee::StrikeOutcomeName(event.strike)));
        }
        return out;
    }
    static std::vector<std::string> Reactions(const Duel& duel) {
        std::vector<std::string> out;
        const melee::CombatLog& log = duel.Log();
        for (const melee::CombatEvent& event : log.Events()) {
            if (event.kind != melee::CombatEventKind::ReactionStart) continue;
            out.push_back(std::string(log.Name(event.characterName)) + " " +
                          std::string(log.Name(event.reaction)));
        }
        return out;
    }
};

TEST_P(ScenarioTest, LandsTheSameStrikesAndReactionsAtEveryRate) {
    const auto& [expected, rate] = GetParam();
    runtime::ReadResult read;
    const std::unique_ptr<Duel> duel = LoadDuel(testing::ScenarioPath(expected.scenario), read);
    ASSERT_NE(duel, nullptr) << read.message;
    duel->SetRate(rate);
    duel->Run();
    EXPECT_EQ(Strikes(*duel), expected.strikes);
    EXPECT_EQ(Reactions(*duel), expected.reactions);
}

const std::vector<Expected> SCENARIOS = {
    {"combo_idle.json",
     {"Attacker Slash 1 hit", "Attacker Slash 2 hit", "Attacker Finisher hit"},
     {"Defender Flinch", "Defender Flinch", "Defender Flinch"}},
    // Each block costs the skill's power; the finisher's 6 points empty the pool of 2. The
    // break's stagger is the shield's response, played outside the reaction state.
    {"combo_guard_break.json",
     {"Attacker Slash 1 block", "Attacker Slash 2 block", "Attacker Finisher break"},
     {}},
    // The guard went up 0.18 s before the strike, inside the 0.25 s parry window.
    {"parry.json", {"Attacker Slash 1 parry"}, {"Attacker Recoil"}},
    {"charged_heavy.json", {"Attacker Heavy Slash hit"}, {"Defender Flinch"}},
};

INSTANTIATE_TEST_SUITE_P(Rates, ScenarioTest,
                         ::testing::Combine(::testing::ValuesIn(SCENARIOS),
                                            ::testing::Values(30.0f, 60.0f, 144.0f)),
                         [](const ::testing::TestParamInfo<ScenarioTest::ParamType>& tested) {
                             const std::string file = std::get<0>(tested.param).scenario;
                             return file.substr(0, file.find('.')) + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(tested.param))) +
                                    "Hz";
                         });

TEST(DuelScenario, TheChargedHeavyIsReleasedAfterItsHold) {
    runtime::ReadResult read;
    const std::unique_ptr<Duel> duel = LoadDuel(testing::ScenarioPath("charged_heavy.json"), read);
    ASSERT_NE(duel, nullptr) << read.message;
    duel->Run();
    std::vector<float> held;
    for (const melee::CombatEvent& event : duel->Log().Events()) {
        if (event.kind == melee::CombatEventKind::ChargeRelease) held.push_back(event.held);
    }
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NEAR(held[0], 0.8f, 1.0f / 60.0f);
}

TEST(DuelScenario, TheSameScenarioHashesTheSameTwice) {
    std::vector<std::uint64_t> finals;
    for (int run = 0; run < 2; ++run) {
        runtime::ReadResult read;
        const std::unique_ptr<Duel> duel =
            LoadDuel(testing::ScenarioPath("combo_guard_break.json"), read);
        ASSERT_NE(duel, nullptr) << read.message;
        duel->Run();
        finals.push_back(duel->StateHash());
        EXPECT_EQ(duel->Samples().back().hash, finals.back());
    }
    EXPECT_EQ(finals[0], finals[1]);
}

// Writes a scenario on the shipped content, `members` following its "content", and plays it
// whole; none (and a test failure) when it does not load.
std::unique_ptr<Duel> PlayScenario(const std::string& members) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "scenario.json";
    std::ofstream(path) << R"({"content": ")" << (testing::AssetsPath() / "content").string()
                        << "\", " << members << '}';
    runtime::ReadResult read;
    std::unique_ptr<Duel> duel = LoadDuel(path, read);
    EXPECT_NE(duel, nullptr) << read.message;
    if (duel != nullptr) duel->Run();
    return duel;
}

TEST(DuelScenario, ScriptsPlaySkillsAndLowerGuards) {
    const std::unique_ptr<Duel> duel = PlayScenario(R"("length": 2.5, "characters": [
        {"name": "Attacker", "weapon": "Sword"},
        {"name": "Defender", "position": {"x": 0, "y": 0, "z": 1.6}, "facing": 180,
         "weapon": "Sword", "shield": "Buckler"}],
      "script": [
        {"time": 0.0, "character": "Defender", "action": "raise-guard"},
        {"time": 0.5, "character": "Defender", "action": "lower-guard"},
        {"time": 0.0, "character": "Attacker", "action": "play-skill", "skill": "Heavy Slash"}])");
    ASSERT_NE(duel, nullptr);
    std::vector<std::string> kinds;
    for (const melee::CombatEvent& event : duel->Log().Events()) {
        if (event.kind == melee::CombatEventKind::GuardRaise ||
            event.kind == melee::CombatEventKind::GuardLower ||
            event.kind == melee::CombatEventKind::Strike) {
            kinds.emplace_back(melee::CombatEventKindName(event.kind));
        }
    }
    // The heavy strikes 0.56 s in, after the guard went down: a plain hit.
    EXPECT_EQ(kinds, (std::vector<std::string>{"guard-raise", "guard-lower", "strike"}));
    ASSERT_EQ(duel->AppliedSteps().size(), 3u);
    EXPECT_EQ(duel->AppliedSteps()[2].step.action, ScriptAction::LowerGuard);
}

// A scenario's poise and defence replace what the assets give. A guard left 3 of the buckler's
// 10 points (regaining 1 a second until the strike, 0.383 s in) breaks on the first slash, of
// power 4, where a full one blocks it. An idle defender's poise of 2.5 is what the strike finds;
// poise only spares a defender who is mid-skill, so this one flinches and keeps it.
TEST(DuelScenario, PoiseAndDefenceComeFromTheScenario) {
    const struct {
        const char* defender;  // the defender's members past its name and position
        const char* strike;
    } cases[] = {
        {R"("shield": "Buckler", "defence": 3)", "break, defence 3.37 -> 0.00, poise 0.00 -> 0.00"},
        {R"("poise": 2.5)", "hit, defence 0.00 -> 0.00, poise 2.50 -> 2.50"},
    };
    for (const auto& [defender, strike] : cases) {
        const std::string members = R"("length": 1.0, "characters": [
            {"name": "Attacker", "weapon": "Sword"},
            {"name": "Defender", "position": {"x": 0, "y": 0, "z": 1.6}, "facing": 180,
             "weapon": "Sword", )" + std::string(defender) +
                                    R"(}],
          "script": [
            {"time": 0.0, "character": "Defender", "action": "raise-guard"},
            {"time": 0.0, "character": "Attacker", "action": "press", "key": "A"}])";
        const std::unique_ptr<Duel> duel = PlayScenario(members);
        ASSERT_NE(duel, nullptr);
        std::vector<std::string> strikes;
        const melee::CombatLog& log = duel->Log();
        for (const melee::CombatEvent& event : log.Events()) {
            if (event.kind != melee::CombatEventKind::Strike) continue;
            const std::string line = log.FormatLine(event);
            strikes.push_back(line.substr(line.find(": ") + 2));
        }
        EXPECT_EQ(strikes, std::vector<std::string>{strike}) << defender;
    }
}

}  // namespace
}  // namespace riposte::duel
