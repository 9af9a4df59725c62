/*
 * Checks that the version string is the major, minor and patch numbers joined by dots, so they
 * cannot drift apart unnoticed.
 */
#include "riposte/version.h"

#include <string>

#include <gtest/gtest.h>

namespace riposte {
namespace {

TEST(VersionTest, TheStringJoinsTheNumbers) {
    EXPECT_EQ(std::string(VERSION_STRING), std::to_string(VERSION_MAJOR) + "." +
                                               std::to_string(VERSION_MINOR) + "." +
                                               std::to_string(VERSION_PATCH));
}

}  // namespace
}  // namespace riposte
