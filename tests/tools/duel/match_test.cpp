/*
 * Checks how a scenario is varied by a seed and how one match of it is played and reported. The
 * variation tests compare a small authored scenario with its varied copies, index by index, over
 * many seeds. The match test plays a shipped scenario, then repeats the duel by hand from the same
 * seed and expects the same final hash, so it depends on equal seeds giving equal duels.
 */
#include "duel/match.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "duel/record_writer.h"
#include "tools/assets_path.h"

namespace riposte::duel {
namespace {

// Two fighters; B's script lists a late step before an early one.
Scenario TwoFighters() {
    Scenario scenario;
    ScenarioCharacter a;
    a.name = "A";
    ScenarioCharacter b;
    b.name = "B";
    b.position = {1.0f, 0.0f, 2.0f};
    b.facing = 180.0f;
    scenario.characters = {a, b};
    const auto step = [](float time, const char* character) {
        ScriptStep out;
        out.time = time;
        out.character = character;
        return out;
    };
    // Indices are list positions, not playing order: B's entries 1, 2 and 3 play as 3, 1, 2. A's
    // two steps at 0 test that jitter cannot push a time below zero.
    scenario.script = {step(0.0f, "A"), step(0.5f, "B"), step(0.51f, "B"), step(0.49f, "B"),
                       step(0.0f, "A")};
    return scenario;
}

TEST(Vary, StaysWithinItsBoundsKeepsEachFightersOrderAndRepeatsPerSeed) {
    const Scenario authored = TwoFighters();
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const Scenario varied = Vary(authored, seed);
        for (std::size_t i = 0; i < authored.characters.size(); ++i) {
            const ScenarioCharacter& before = authored.characters[i];
            const ScenarioCharacter& after = varied.characters[i];
            EXPECT_LE(std::abs(after.position.x - before.position.x), POSITION_JITTER);
            EXPECT_LE(std::abs(after.position.z - before.position.z), POSITION_JITTER);
            EXPECT_EQ(after.position.y, before.position.y);
            EXPECT_LE(std::abs(after.facing - before.facing), FACING_JITTER);
        }
        for (std::size_t i = 0; i < authored.script.size(); ++i) {
            EXPECT_GE(varied.script[i].time, 0.0f);
            // B's steps lie within 0.51 - 0.49 = 0.02 s of each other. The bound allows that gap
            // and a second jitter on top of a step's own, since a time may also have to move to
            // keep the order.
            EXPECT_LE(std::abs(varied.script[i].time - authored.script[i].time),
                      2.0f * TIME_JITTER + 0.02f);
        }
        // B's steps play at 0.49, 0.5, 0.51 as authored: they still play in that order.
        EXPECT_LE(varied.script[3].time, varied.script[1].time);
        EXPECT_LE(varied.script[1].time, varied.script[2].time);
        EXPECT_EQ(Vary(authored, seed).script[2].time, varied.script[2].time);
    }
    EXPECT_NE(Vary(authored, 1).characters[0].position.x,
              Vary(authored, 2).characters[0].position.x);
}

TEST(PlayMatch, ReportsLandedHitsTheWinnerAndTheDuelsFinalHash) {
    ScenarioFile file;
    ASSERT_TRUE(ReadScenarioFile(testing::ScenarioPath("combo_guard_break.json"), file));
    runtime::ReadResult result;
    const MatchResult match = PlayMatch(file, 9, result);
    ASSERT_TRUE(result) << result.message;
    // The finisher breaks the guard; the blocked slashes before it do not count.
    EXPECT_EQ(match.hits, (std::vector<int>{1, 0}));
    EXPECT_EQ(match.winner, "Attacker");

    Duel duel(9);
    // The same variation and seed as PlayMatch(file, 9, ...), so equal hashes show that a match is
    // the varied duel and not the authored one.
    ASSERT_TRUE(duel.Build(Vary(file.scenario, 9), file.path, file.text));
    duel.Run();
    EXPECT_EQ(match.hash, duel.StateHash());
    // The match index, 4, is passed in separately, while the seed, 9, comes from the result.
    EXPECT_EQ(MatchLine(4, match, {"Attacker", "Defender"}),
              R"({"match":4,"seed":9,"winner":"Attacker","hits":{"Attacker":1,"Defender":0},)"
              R"("hash":")" +
                  HashText(match.hash) + R"("})");

    file.scenario.script.clear();  // nobody attacks: none to none
    const MatchResult idle = PlayMatch(file, 9, result);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(idle.hits, (std::vector<int>{0, 0}));
    EXPECT_EQ(idle.winner, "draw");
}

}  // namespace
}  // namespace riposte::duel
