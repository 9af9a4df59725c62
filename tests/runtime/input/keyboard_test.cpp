/*
 * Checks key state across frames and the mapping between keys and their names. Press and Release
 * are queued and become visible with the next world step; KeyName and ParseKey need no device at
 * all.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/input/keyboard.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

// An edge lasts one frame: the press of F shows after the first step, its release after the
// second, and the third clears it. LeftShift is never released, so it stays pressed after its own
// edge has passed.
TEST(Keyboard, KeysArePressedAndReleasedAcrossFrames) {
    World world;
    Keyboard& keyboard = world.GetInput().GetKeyboard();
    keyboard.Press(Key::F);
    world.Step(0.1f);
    EXPECT_TRUE(keyboard.GetKey(Key::F).WasPressedThisFrame());
    EXPECT_FALSE(keyboard.GetKey(Key::G).IsPressed());
    keyboard.Press(Key::LeftShift);
    keyboard.Release(Key::F);
    world.Step(0.1f);
    EXPECT_TRUE(keyboard.GetKey(Key::F).WasReleasedThisFrame());
    EXPECT_TRUE(keyboard.GetKey(Key::LeftShift).WasPressedThisFrame());
    world.Step(0.1f);
    EXPECT_FALSE(keyboard.GetKey(Key::F).WasReleasedThisFrame());
    EXPECT_TRUE(keyboard.GetKey(Key::LeftShift).IsPressed());
}

// The set drops duplicates, so its size falls below KEY_COUNT as soon as two keys share a name.
TEST(Keyboard, EveryKeyHasADistinctNameThatParsesBack) {
    std::set<std::string> names;
    for (int index = 0; index < KEY_COUNT; ++index) {
        const auto key = static_cast<Key>(index);
        const std::string_view name = KeyName(key);
        names.emplace(name);
        EXPECT_EQ(ParseKey(name), key) << name;
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(KEY_COUNT));
}

TEST(Keyboard, KeyNamesMatchIgnoringCase) {
    EXPECT_EQ(KeyName(Key::F), "f");
    EXPECT_EQ(KeyName(Key::Digit7), "7");
    EXPECT_EQ(KeyName(Key::LeftArrow), "leftArrow");
    EXPECT_EQ(ParseKey("F"), Key::F);
    EXPECT_EQ(ParseKey("ESCAPE"), Key::Escape);
    EXPECT_EQ(ParseKey("f1"), std::nullopt);
    EXPECT_EQ(ParseKey(""), std::nullopt);
}

// KEY_COUNT is the first value past the last key, and -1 lies just before the first, so both ends
// of the range are tested.
TEST(Keyboard, AStrayKeyIsOutOfRange) {
    const auto stray = static_cast<Key>(KEY_COUNT);
    EXPECT_THROW(KeyName(stray), ArgumentOutOfRangeError);
    Keyboard keyboard;
    EXPECT_THROW(keyboard.GetKey(stray), ArgumentOutOfRangeError);
    EXPECT_THROW(keyboard.Press(static_cast<Key>(-1)), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::runtime
