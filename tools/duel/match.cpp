/*
 * Plays a scenario as one seeded match and reports how it ended. PlayMatch varies the scenario,
 * builds and runs a Duel with the same seed, then reads the result from the combat log and the
 * final state; MatchLine turns that into JSON. Hit counts are held by fighter index in scenario
 * order, the order of the duel's names, and this is what ties counts, winner and output together.
 */
#include "duel/match.h"

#include <algorithm>

#include "duel/record_writer.h"
#include "platform/runtime/math/random.h"
#include "platform/runtime/serialization/json_text.h"

namespace riposte::duel {

namespace {

bool Landed(melee::StrikeOutcome outcome) {
    return outcome == melee::StrikeOutcome::Hit || outcome == melee::StrikeOutcome::Break;
}

// Credits a strike by the name the log gives its character, so a strike by anyone who is not a
// listed fighter counts for nobody.
std::vector<int> LandedHits(const Duel& duel) {
    const std::vector<std::string>& names = duel.FighterNames();
    std::vector<int> hits(names.size(), 0);
    const melee::CombatLog& log = duel.Log();
    for (const melee::CombatEvent& event : log.Events()) {
        if (event.kind != melee::CombatEventKind::Strike || !Landed(event.strike)) continue;
        const auto found = std::find(names.begin(), names.end(), log.Name(event.characterName));
        if (found != names.end()) ++hits[static_cast<std::size_t>(found - names.begin())];
    }
    return hits;
}

std::string Winner(const std::vector<int>& hits, const std::vector<std::string>& names) {
    const auto best = std::max_element(hits.begin(), hits.end());
    // max_element gives the first of the highest counts, so counting that value reveals a shared
    // lead: 2 and 1 name the first fighter, 2 and 2 are a draw. The end check must come first, as
    // an empty list has no element to dereference.
    if (best == hits.end() || std::count(hits.begin(), hits.end(), *best) > 1) return "draw";
    return names[static_cast<std::size_t>(best - hits.begin())];
}

}  // namespace

Scenario Vary(const Scenario& scenario, std::uint64_t seed) {
    runtime::Random random(seed);
    Scenario varied = scenario;
    for (ScenarioCharacter& character : varied.characters) {
        character.position.x += random.Range(-POSITION_JITTER, POSITION_JITTER);
        character.position.z += random.Range(-POSITION_JITTER, POSITION_JITTER);
        character.facing += random.Range(-FACING_JITTER, FACING_JITTER);
    }
    // Drawn in authored order before any sorting, so a step's draw depends on its index in the
    // script, not on its time.
    std::vector<float> jitter;
    for (std::size_t i = 0; i < varied.script.size(); ++i)
        jitter.push_back(random.Range(-TIME_JITTER, TIME_JITTER));
    // Steps in the order they play (as Duel sorts them), so each keeps its place among its
    // character's steps; the latest varied time per character, one slot more for steps naming
    // no fighter.
    std::vector<std::size_t> order(varied.script.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return scenario.script[a].time < scenario.script[b].time;
    });
    // Starting at 0 is also what keeps a character's first step from moving before the start.
    std::vector<float> lastTime(varied.characters.size() + 1, 0.0f);
    for (const std::size_t i : order) {
        ScriptStep& step = varied.script[i];
        // A name that matches nobody gives end(), whose offset is the extra last slot.
        const auto character = std::find_if(
            varied.characters.begin(), varied.characters.end(),
            [&](const ScenarioCharacter& candidate) { return candidate.name == step.character; });
        float& last = lastTime[static_cast<std::size_t>(character - varied.characters.begin())];
        // Steps of one character at 1.00 and 1.01 with jitter +0.02 and -0.03 become 1.02 and,
        // raised from 0.98, 1.02 again.
        step.time = std::max(step.time + jitter[i], last);
        last = step.time;
    }
    return varied;
}

MatchResult PlayMatch(const ScenarioFile& file, std::uint64_t seed, runtime::ReadResult& result) {
    MatchResult match;
    match.seed = seed;
    Duel duel(seed);
    result = duel.Build(Vary(file.scenario, seed), file.path, file.text);
    // A failed build returns only the seed, with no hits and an empty winner, so check the result
    // before using the match.
    if (!result) return match;
    duel.Run();
    match.hits = LandedHits(duel);
    match.winner = Winner(match.hits, duel.FighterNames());
    match.hash = duel.StateHash();
    return match;
}

std::string MatchLine(std::uint64_t match, const MatchResult& result,
                      const std::vector<std::string>& names) {
    runtime::Json hits = runtime::Json::object();
    for (std::size_t i = 0; i < names.size() && i < result.hits.size(); ++i)
        hits[names[i]] = result.hits[i];
    const runtime::Json record{{"match", match},
                               {"seed", result.seed},
                               {"winner", result.winner},
                               {"hits", std::move(hits)},
                               {"hash", HashText(result.hash)}};
    return record.dump();
}

}  // namespace riposte::duel
