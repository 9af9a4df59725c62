/*
 * Checks that key values 0 to 7 map to the one-letter names A to H in order, and that the next
 * value, 8, throws rather than yielding a name.
 */
#include "melee/utilities/melee_key_name.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/runtime/core/errors.h"

namespace riposte::melee {
namespace {

TEST(MeleeKeyNameTest, NamesEveryKeyAndRejectsStrayValues) {
    constexpr std::string_view NAMES[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int key = 0; key < 8; ++key)
        EXPECT_EQ(MeleeKeyName(static_cast<MeleeKey>(key)), NAMES[key]) << key;
    EXPECT_THROW((void)MeleeKeyName(static_cast<MeleeKey>(8)), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::melee
