/*
 * Implements the simulate subcommand: plays many seeded matches of one scenario on several threads
 * and prints a line per match in match order. The arguments pick a slice of the match indices, the
 * scenario is read and built once as a check, and then RunInOrder drives three callbacks. `job`
 * plays a match on a worker thread, while `emit` and `tick` run on the calling thread to print
 * lines, tally wins and draw the progress bar. A summary follows only when every match succeeded.
 */
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "duel/match.h"
#include "riposte/command.h"
#include "riposte/ordered_pool.h"

namespace riposte::command {
namespace {

constexpr std::string_view SIMULATE_HELP =
    R"(usage: riposte simulate SCENARIO.json --matches N [--threads T] [--shard I/K] [--seed S]

Plays N seeded variations of the scenario, each in a World of its own, on T threads (default:
the machine's cores), and prints one JSON line per match in match order:
  {"match": i, "seed": S+i, "winner": NAME or "draw", "hits": {NAME: count}, "hash": HEX}
Match i plays with seed S+i (S defaults to 0): the seed seeds the World and moves each
fighter's start by up to 0.05 m along x and z and 3 degrees of facing, and each script step by
up to 0.03 s. A line depends only on its seed, never on T or the shard. "hits" counts each
fighter's strikes that landed (a hit or a guard break); the winner landed the most, "draw"
when the most is shared. A summary goes to standard error, with a progress bar while it is a
terminal.
  --shard I/K  play only the I-th of K slices of the matches (0 <= I < K, by match index), so
               K jobs print together exactly the lines of the whole run
  --seed S     the seed of match 0 (default 0)
)";

// The defaults describe a whole run: shard 0 of 1 covers all matches. `matches` has no default and
// stays empty until given. hardware_concurrency may return 0 when the count is unknown, hence the
// minimum of one thread.
struct SimulateOptions {
    std::string scenario;
    std::optional<std::uint64_t> matches;
    unsigned threads = std::max(std::thread::hardware_concurrency(), 1u);
    std::uint64_t shard = 0;
    std::uint64_t shards = 1;
    std::uint64_t seed = 0;
};

// Limits of the counts, so that the arithmetic of seeds and slices never overflows.
constexpr std::uint64_t MAX_MATCHES = 1'000'000'000'000ull;
// Small enough that the later cast to unsigned loses nothing.
constexpr std::uint64_t MAX_THREADS = 1024;
// The slice bounds multiply matches by at most this number: 10^12 * 10^6 = 10^18, which fits in 64
// bits (about 1.8 * 10^19).
constexpr std::uint64_t MAX_SHARDS = 1'000'000;

// Accepts decimal digits only and requires that they fill the text. "-1", "+5", "12x" and the
// empty string are refused, and so is a number too large for 64 bits.
std::optional<std::uint64_t> ParseCount(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The value of --shard: "I/K" with 0 <= I < K.
bool ParseShard(std::string_view text, SimulateOptions& options) {
    // Splits at the first slash, so "1/2/3" leaves "2/3" as the count, which ParseCount refuses. K
    // = 0 needs no test of its own because no index is below 0. The options are written only after
    // both numbers pass.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    const std::optional<std::uint64_t> index = ParseCount(text.substr(0, slash));
    const std::optional<std::uint64_t> count = ParseCount(text.substr(slash + 1));
    if (!index || !count || *index >= *count || *count > MAX_SHARDS) return false;
    options.shard = *index;
    options.shards = *count;
    return true;
}

// Reads the arguments into `options`; the exit status when done (help or a usage error).
std::optional<int> ParseArguments(std::span<const std::string_view> args, std::ostream& out,
                                  std::ostream& err, SimulateOptions& options) {
    const auto usage = [&](const std::string& message) {
        return UsageError(err, "simulate", message);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << SIMULATE_HELP;
            return EXIT_OK;
        }
        if (!arg.starts_with("-")) {
            if (!options.scenario.empty()) return usage("one scenario only");
            options.scenario = arg;
            continue;
        }
        // The name is checked before the value, so a misspelt option at the end is called unknown
        // rather than said to lack a value.
        if (arg != "--matches" && arg != "--threads" && arg != "--shard" && arg != "--seed")
            return usage("unknown option '" + std::string(arg) + "'");
        if (i + 1 >= args.size()) return usage(std::string(arg) + " needs a value");
        const std::string_view value = args[++i];
        // Parsed up front for the three options that take a plain number. For --shard it is not
        // used, as "1/4" is no single number.
        const std::optional<std::uint64_t> number = ParseCount(value);
        const std::string got = ", got '" + std::string(value) + "'";
        if (arg == "--shard") {
            if (!ParseShard(value, options))
                return usage(
                    "--shard: expected I/K with 0 <= I < K <= " + std::to_string(MAX_SHARDS) + got);
        } else if (arg == "--seed") {
            if (!number) return usage("--seed: expected a whole number" + got);
            options.seed = *number;
        } else if (arg == "--matches") {
            if (!number || *number == 0 || *number > MAX_MATCHES)
                return usage("--matches: expected a count from 1 to " +
                             std::to_string(MAX_MATCHES) + got);
            options.matches = number;
        } else {
            if (!number || *number == 0 || *number > MAX_THREADS)
                return usage("--threads: expected a count from 1 to " +
                             std::to_string(MAX_THREADS) + got);
            options.threads = static_cast<unsigned>(*number);
        }
    }
    if (options.scenario.empty()) return usage("expected SCENARIO.json");
    if (!options.matches) return usage("expected --matches N");
    return std::nullopt;
}

// A bar of matches done, redrawn in place on a terminal.
void DrawProgress(std::ostream& err, std::size_t done, std::size_t total) {
    constexpr std::size_t WIDTH = 40;
    // Integer division rounds down, so the bar is full only when all matches are done: 25 of 100
    // gives 25 * 40 / 100 = 10 marks and 30 dots. A total of 0 counts as full, which avoids
    // dividing by zero.
    const std::size_t filled = total == 0 ? WIDTH : done * WIDTH / total;
    err << '\r' << '[' << std::string(filled, '#') << std::string(WIDTH - filled, '.') << "] "
        << done << '/' << total << std::flush;
}

}  // namespace

int RunSimulate(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool progress) {
    SimulateOptions options;
    if (const std::optional<int> done = ParseArguments(args, out, err, options)) return *done;

    duel::ScenarioFile file;
    if (const runtime::ReadResult read = duel::ReadScenarioFile(options.scenario, file); !read) {
        err << read.message << '\n';
        return EXIT_USAGE;
    }
    // A first build finds what is wrong with the scenario or its content once, before any
    // thread starts; each match loads its own content (see docs/architecture.md).
    {
        // The block ends the probe's life before the worker threads start.
        duel::Duel probe;
        if (const runtime::ReadResult built = probe.Build(file.scenario, file.path, file.text);
            !built) {
            err << built.message << '\n';
            return EXIT_USAGE;
        }
    }
    // Kept in scenario order: a fighter's position here is also its index in `wins`.
    std::vector<std::string> names;
    for (const duel::ScenarioCharacter& character : file.scenario.characters)
        names.push_back(character.name);

    const std::uint64_t total = *options.matches;
    // A slice ends where the next one begins, so the shards neither overlap nor leave gaps. With
    // 10 matches and 3 shards the bounds are 0, 3, 6 and 10, giving 3, 3 and 4 matches. With more
    // shards than matches some slices are empty.
    const std::uint64_t first = total * options.shard / options.shards;
    const std::uint64_t count = total * (options.shard + 1) / options.shards - first;
    std::vector<std::uint64_t> wins(names.size() + 1, 0);  // per fighter, then draws

    // Runs on several workers at once, so it only reads what it captures and keeps its results in
    // locals. The captured variables outlive the workers, which RunInOrder joins before it
    // returns.
    const auto job = [&](std::size_t index) {
        // The index within the slice becomes the index within the whole run, so that seed and
        // printed number do not depend on the shard. If the slice starts at 3, index 2 is match 5
        // and plays with seed S+5.
        const std::uint64_t match = first + index;
        // An exception that escaped a worker thread would end the process, and RunInOrder demands
        // jobs that do not throw; it becomes a failed output instead.
        try {
            runtime::ReadResult played;
            const duel::MatchResult result = duel::PlayMatch(file, options.seed + match, played);
            if (!played) return JobOutput{false, played.message};
            // A winner that matches no name gives names.end(), whose index is names.size(): the
            // last slot of `wins`, for draws. With two fighters the groups are 0, 1 and 2.
            const auto winner = std::find(names.begin(), names.end(), result.winner);
            return JobOutput{true, duel::MatchLine(match, result, names),
                             static_cast<std::size_t>(winner - names.begin())};
        } catch (const std::exception& error) {
            return JobOutput{
                false, options.scenario + ": match " + std::to_string(match) + ": " + error.what()};
        }
    };
    // Called on the calling thread in match order, so the streams and `wins` need no lock. On
    // failure the line break first moves the message off the progress bar.
    const auto emit = [&](std::size_t, const JobOutput& output) {
        if (!output.ok) {
            if (progress) err << '\n';
            err << output.text << '\n';
            return;
        }
        out << output.text << '\n';
        ++wins[output.group];
    };
    const auto started = std::chrono::steady_clock::now();
    auto drawn = started;
    const auto tick = [&](std::size_t done) {
        const auto now = std::chrono::steady_clock::now();
        // Redraws at most every 100 ms, however fast matches finish, but always once `done`
        // reaches `count`, so that the bar does not stop short of its end.
        if (!progress || (now - drawn < std::chrono::milliseconds(100) && done < count)) return;
        drawn = now;
        DrawProgress(err, done, count);
    };
    const bool ok =
        RunInOrder(count, options.threads, job, emit, tick, std::chrono::milliseconds(100));
    if (progress) err << '\n';
    // Lines printed before the failed match stay on the output; the summary is left out.
    if (!ok) return EXIT_FAILED;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The floor on the seconds keeps the rate finite when the clock measures no time at all.
    err << "simulate: " << count << " of " << total << " matches (from match " << first << ") on "
        << options.threads << (options.threads == 1 ? " thread in " : " threads in ") << seconds
        << " s (" << static_cast<double>(count) / std::max(seconds, 1e-9) << " matches/s); wins:";
    for (std::size_t i = 0; i < names.size(); ++i)
        err << ' ' << names[i] << ' ' << wins[i] << ',';
    err << " draws " << wins.back() << '\n';
    return EXIT_OK;
}

}  // namespace riposte::command
