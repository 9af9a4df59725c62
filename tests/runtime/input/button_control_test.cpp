/*
 * Checks a button that scripts press and release between frames. Press and Release only queue
 * changes; each Update plays at most one of them, and the pressed state and the two edge flags
 * then describe that frame. Most tests are tables of frames run through Play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/input/button_control.h"

namespace riposte::runtime {
namespace {

// A scripted step before an update ('P' press, 'R' release, '-' nothing) and what the frame
// after that update reads.
struct Frame {
    std::string script;
    bool pressed;
    bool pressedThisFrame;
    bool releasedThisFrame;
};

// One button serves the whole table, so each row depends on the state and queue left by those
// before it.
void Play(const std::vector<Frame>& frames) {
    ButtonControl button;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (const char c : frames[i].script) {
            if (c == 'P') button.Press();
            if (c == 'R') button.Release();
        }
        button.Update();
        EXPECT_EQ(button.IsPressed(), frames[i].pressed) << "frame " << i;
        EXPECT_EQ(button.WasPressedThisFrame(), frames[i].pressedThisFrame) << "frame " << i;
        EXPECT_EQ(button.WasReleasedThisFrame(), frames[i].releasedThisFrame) << "frame " << i;
    }
}

TEST(ButtonControl, EdgesLastOneFrame) {
    Play({{"P", true, true, false},
          {"-", true, false, false},
          {"R", false, false, true},
          {"-", false, false, false}});
}

TEST(ButtonControl, AClickBetweenTwoFramesIsSeenOverTwoFrames) {
    // Both edges are queued before the first update, which plays the press; the release follows
    // one frame later with nothing new scripted.
    Play({{"PR", true, true, false}, {"-", false, false, true}, {"-", false, false, false}});
}

TEST(ButtonControl, QueuedEdgesPlayInOrderAndEndInTheScriptedState) {
    // Three queued edges take three updates; the fourth frame has no edge and the button stays
    // held.
    Play({{"PRP", true, true, false},
          {"-", false, false, true},
          {"-", true, true, false},
          {"-", true, false, false}});
}

TEST(ButtonControl, RepeatedPressesAndStrayReleasesChangeNothing) {
    // The first R finds the button up and the second P finds it already going down, so "RPP"
    // queues a single press.
    Play({{"RPP", true, true, false}, {"P", true, false, false}, {"RR", false, false, true}});
}

TEST(ButtonControl, ScriptingIsOnlySeenAfterTheNextUpdate) {
    ButtonControl button;
    button.Press();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FALSE(button.WasPressedThisFrame());
    button.Update();
    EXPECT_TRUE(button.IsPressed());
}

}  // namespace
}  // namespace riposte::runtime
