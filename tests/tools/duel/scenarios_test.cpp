#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/assets_path.h"
#include "duel/duel.h"
#include "melee/combat_log/combat_event_names.h"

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
    const std::unique_ptr<Duel> duel =
        LoadDuel(testing::ScenarioPath(expected.scenario), read);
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
                                            ::testing::Values(30.0f, 60.0f, 144.0f)));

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

}  // namespace
}  // namespace riposte::duel
