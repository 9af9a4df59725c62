/*
 * Pins the 32-bit FNV-1a string hash to fixed reference values, at compile time and at run time,
 * and checks that letter case, byte order and a trailing zero byte change it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/runtime/math/string_hash.h"

namespace riposte::runtime {
namespace {

static_assert(StringHash("a") == 0xE40C292Cu, "the hash is usable at compile time");

TEST(StringHash, MatchesFnv1aReferenceValues) {
    EXPECT_EQ(StringHash(""), 0x811C9DC5u);
    EXPECT_EQ(StringHash("a"), 0xE40C292Cu);
    EXPECT_EQ(StringHash("foobar"), 0xBF9CF968u);
    // Bytes above 0x7F hash as unsigned, whatever the signedness of char.
    EXPECT_EQ(StringHash("\xff"), 0x7A0B824Eu);
}

TEST(StringHash, DependsOnEveryByteAndOnlyOnTheText) {
    const std::string runtimeText = std::string("Mel") + "ee";
    EXPECT_EQ(StringHash(runtimeText), StringHash("Melee"));
    EXPECT_NE(StringHash("Melee"), StringHash("melee"));
    EXPECT_NE(StringHash("ab"), StringHash("ba"));
    // The explicit length keeps the zero byte in the text; a hash that stopped at it would give
    // both sides the same value.
    EXPECT_NE(StringHash(std::string_view("a\0", 2)), StringHash("a"));
}

}  // namespace
}  // namespace riposte::runtime
