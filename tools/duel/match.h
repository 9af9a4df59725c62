#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "duel/duel.h"
#include "platform/runtime/serialization/read_result.h"

namespace riposte::duel {

// Bounds of a match's variation of its scenario, all drawn uniformly from the match's seed:
// each fighter's start moves up to POSITION_JITTER metres along x and z and turns up to
// FACING_JITTER degrees; each script step moves up to TIME_JITTER seconds earlier or later
// (never before 0, nor before the same character's previous step, so each fighter's inputs
// keep their order).
inline constexpr float POSITION_JITTER = 0.05f;
inline constexpr float FACING_JITTER = 3.0f;
inline constexpr float TIME_JITTER = 0.03f;

// The scenario as match `seed` plays it (see the bounds above); the same seed, the same
// variation. Draws per fighter in scenario order (x, z, facing), then per step in authored
// order.
Scenario Vary(const Scenario& scenario, std::uint64_t seed);

// How one match ended.
struct MatchResult {
    std::uint64_t seed = 0;
    // Landed hits per fighter (strikes of theirs resolved as a hit or a guard break), in
    // scenario order.
    std::vector<int> hits;
    // The fighter with the most landed hits; "draw" when the most is shared (0 to 0 too).
    std::string winner;
    std::uint64_t hash = 0;  // the final StateHash
};

// Plays match `seed` of `file`: its variation in a Duel seeded with `seed`, content loaded
// into that World of its own, to its last frame. On failure the message is in `result`.
MatchResult PlayMatch(const ScenarioFile& file, std::uint64_t seed, runtime::ReadResult& result);

// One self-contained JSON line (no newline): {"match", "seed", "winner", "hits": {name:
// count}, "hash"}; `names` are the fighters in scenario order.
std::string MatchLine(std::uint64_t match, const MatchResult& result,
                      const std::vector<std::string>& names);

}  // namespace riposte::duel
