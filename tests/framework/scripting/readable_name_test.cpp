/*
 * Runs ReadableName over a table of inputs: a space goes in before a capital that follows a
 * lowercase letter or digit, or that starts a word after a run of capitals, as in "HTTP Server",
 * while "AB" stays whole.
 */
#include "platform/framework/scripting/readable_name.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace riposte::framework {
namespace {

TEST(ReadableNameTest, SplitsCodeNamesIntoWords) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"FinishRecovery", "Finish Recovery"},
        {"FinishStrike", "Finish Strike"},
        {"HTTPServer", "HTTP Server"},
        {"Hit2Low", "Hit2 Low"},
        {"lowerThenUpper", "lower Then Upper"},
        {"Slash 2", "Slash 2"},
        {"AB", "AB"},
        {"", ""},
    };
    for (const auto& [name, readable] : cases)
        EXPECT_EQ(ReadableName(name), readable) << name;
}

}  // namespace
}  // namespace riposte::framework
