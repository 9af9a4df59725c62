#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "riposte/command.h"
#include "tools/assets_path.h"

namespace riposte::command {
namespace {

// The lines `riposte simulate` prints for eight matches of the guard-break duel on `threads`.
std::string Simulate(const char* threads) {
    const std::string scenario = testing::ScenarioPath("combo_guard_break.json").string();
    const std::vector<std::string_view> args{scenario, "--matches", "8", "--threads", threads};
    std::ostringstream out, err;
    EXPECT_EQ(RunSimulate(args, out, err, false), EXIT_OK) << err.str();
    return out.str();
}

// The simulate command's matches, each a World with its content and fighters, played on four
// threads at once print what one thread prints.
TEST(WorldsOnThreadsSimulate, MatchesOnFourThreadsPrintWhatOneThreadPrints) {
    const std::string alone = Simulate("1");
    ASSERT_NE(alone.find("\"match\":7"), std::string::npos);
    EXPECT_EQ(Simulate("4"), alone);
}

}  // namespace
}  // namespace riposte::command
