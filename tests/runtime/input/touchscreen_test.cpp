/*
 * Follows touches on a Touchscreen frame by frame: the phases of a slot, its ids, the primary
 * touch and the list of touches in a frame. Begin, Move, End and Cancel are queued on a slot and
 * published by the next world step, so each test scripts, steps and then reads. A slot goes from
 * begun through moved or stationary to ended or canceled, shows that last phase for one frame, and
 * is then free for a new touch.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/input/touchscreen.h"
#include "platform/runtime/world/world.h"
#include "vec2_print.h"

namespace riposte::runtime {
namespace {

constexpr float TOUCH_FRAME = 0.1f;

class TouchscreenTest : public ::testing::Test {
protected:
    void Step() { world.Step(TOUCH_FRAME); }

    World world;
    // Taken from the world's input system at construction, so the world has to be declared first.
    // It refers to the touchscreen present at that moment.
    Touchscreen& touches = *world.GetInput().CurrentTouchscreen();
};

// What scripting does to slot 0 before a frame ('B' begin at `at`, 'M' move to `at`, 'E' end,
// '-' nothing), and what the slot reads during that frame.
struct Frame {
    std::string_view script;
    glm::vec2 at;
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};

// Moving to the place where the touch already is counts as stationary. In the "ME" frame the move
// is not lost to the end: (115, 195) - (110, 190) = (5, 5) is reported together with Ended. After
// that the slot is free but keeps its last position and its start position.
TEST_F(TouchscreenTest, PhasesFollowTheTouchAcrossFrames) {
    const std::vector<Frame> frames{
        {"B", {100, 200}, TouchPhase::Began, {100, 200}, {0, 0}},
        {"-", {}, TouchPhase::Stationary, {100, 200}, {0, 0}},
        {"M", {110, 190}, TouchPhase::Moved, {110, 190}, {10, -10}},
        {"-", {}, TouchPhase::Stationary, {110, 190}, {0, 0}},
        {"M", {110, 190}, TouchPhase::Stationary, {110, 190}, {0, 0}},
        {"ME", {115, 195}, TouchPhase::Ended, {115, 195}, {5, 5}},
        {"-", {}, TouchPhase::None, {115, 195}, {0, 0}},
        {"-", {}, TouchPhase::None, {115, 195}, {0, 0}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The letters run in order before a single step, so "ME" puts a move and an end into the
        // same frame.
        for (const char c : frames[i].script) {
            if (c == 'B') touches.BeginTouch(0, frames[i].at);
            if (c == 'M') touches.MoveTouch(0, frames[i].at);
            if (c == 'E') touches.EndTouch(0);
        }
        Step();
        const TouchState& touch = touches.Touch(0);
        EXPECT_EQ(touch.Phase(), frames[i].phase) << "frame " << i;
        EXPECT_EQ(touch.Position(), frames[i].position) << "frame " << i;
        EXPECT_EQ(touch.Delta(), frames[i].delta) << "frame " << i;
        EXPECT_EQ(touch.StartPosition(), glm::vec2(100, 200)) << "frame " << i;
        const bool down = frames[i].phase == TouchPhase::Began ||
                          frames[i].phase == TouchPhase::Moved ||
                          frames[i].phase == TouchPhase::Stationary;
        EXPECT_EQ(touch.IsInProgress(), down) << "frame " << i;
        // The id is nonzero while the slot is in use, including the frame in which the touch ends,
        // and zero once the phase is None.
        EXPECT_EQ(touch.TouchId() != 0, frames[i].phase != TouchPhase::None) << "frame " << i;
    }
}

TEST_F(TouchscreenTest, ScriptingIsSeenFromTheNextFrame) {
    touches.BeginTouch(3, {10, 10});
    EXPECT_EQ(touches.Touch(3).Phase(), TouchPhase::None);
    Step();
    touches.MoveTouch(3, {20, 10});
    EXPECT_EQ(touches.Touch(3).Position(), glm::vec2(10, 10));
    Step();
    EXPECT_EQ(touches.Touch(3).Position(), glm::vec2(20, 10));
}

// A tap shorter than a frame is spread over two frames, so that code watching for either phase
// still sees it. The movement, (8, 9) - (5, 5) = (3, 4), belongs to the first of them.
TEST_F(TouchscreenTest, ATouchBegunAndEndedBetweenFramesIsBeganThenEnded) {
    touches.BeginTouch(1, {5, 5});
    touches.MoveTouch(1, {8, 9});
    touches.EndTouch(1);
    Step();
    EXPECT_EQ(touches.Touch(1).Phase(), TouchPhase::Began);
    EXPECT_EQ(touches.Touch(1).Delta(), glm::vec2(3, 4));  // moved since it came down
    Step();
    EXPECT_EQ(touches.Touch(1).Phase(), TouchPhase::Ended);
    EXPECT_EQ(touches.Touch(1).Delta(), glm::vec2(0, 0));
    Step();
    EXPECT_EQ(touches.Touch(1).Phase(), TouchPhase::None);
}

// Canceled behaves like Ended: it is visible for one frame and no longer counts as in progress.
TEST_F(TouchscreenTest, ACancelledTouchReadsCanceledForOneFrame) {
    touches.BeginTouch(0, {1, 1});
    Step();
    touches.CancelTouch(0);
    Step();
    EXPECT_EQ(touches.Touch(0).Phase(), TouchPhase::Canceled);
    EXPECT_FALSE(touches.Touch(0).IsInProgress());
    Step();
    EXPECT_EQ(touches.Touch(0).Phase(), TouchPhase::None);
}

// Ids belong to touches, not to slots. The second touch in slot 0 differs from both earlier ones,
// and the slot can be reused as soon as a step has published the end.
TEST_F(TouchscreenTest, EachTouchGetsANewIdAndASlotCanBeginRightAfterItsEnd) {
    touches.BeginTouch(0, {1, 1});
    touches.BeginTouch(1, {2, 2});
    Step();
    const int first = touches.Touch(0).TouchId();
    const int second = touches.Touch(1).TouchId();
    EXPECT_NE(first, second);
    touches.EndTouch(0);
    Step();
    touches.BeginTouch(0, {3, 3});
    Step();
    EXPECT_EQ(touches.Touch(0).Phase(), TouchPhase::Began);
    EXPECT_NE(touches.Touch(0).TouchId(), first);
    EXPECT_NE(touches.Touch(0).TouchId(), second);
    EXPECT_EQ(touches.Touch(0).StartPosition(), glm::vec2(3, 3));
}

// A touch becomes primary only if no other finger is down when it begins. Slot 4 keeps the role
// through its ending frame. Slots 1 and 6 never get it, since slot 1 began while slot 4 was down
// and slot 6 while slot 1 was.
TEST_F(TouchscreenTest, ThePrimaryTouchIsTheFirstFingerDownUntilItLifts) {
    touches.BeginTouch(4, {40, 40});
    Step();
    touches.BeginTouch(1, {10, 10});
    Step();
    EXPECT_EQ(touches.PrimaryTouch().TouchId(), touches.Touch(4).TouchId());
    touches.MoveTouch(4, {44, 40});
    touches.EndTouch(4);
    Step();
    EXPECT_EQ(touches.PrimaryTouch().Phase(), TouchPhase::Ended);
    EXPECT_EQ(touches.PrimaryTouch().Position(), glm::vec2(44, 40));
    Step();
    // The other finger is still down, but it came down while the first was.
    EXPECT_EQ(touches.PrimaryTouch().Phase(), TouchPhase::None);
    EXPECT_EQ(touches.PrimaryTouch().TouchId(), 0);
    touches.BeginTouch(6, {60, 60});
    Step();
    EXPECT_EQ(touches.PrimaryTouch().TouchId(), 0);  // another finger is down
    touches.EndTouch(1);
    touches.EndTouch(6);
    Step();
    // The first step publishes both ends and the second frees the slots, so the next touches start
    // on an empty screen.
    Step();
    touches.BeginTouch(7, {70, 70});
    touches.BeginTouch(2, {20, 20});
    Step();
    // Both touches begin in the same frame, and slot 2 wins over slot 7 although it was scripted
    // later.
    EXPECT_EQ(touches.PrimaryTouch().TouchId(), touches.Touch(2).TouchId());
}

// The list includes a touch that ends in this frame, so it has three entries while only two are in
// progress. Slots 0, 2 and 5 appear in that order although 5 began before 2. One step later the
// ended touch is gone.
TEST_F(TouchscreenTest, FrameTouchesListTheSlotsInUseThisFrameInSlotOrder) {
    touches.BeginTouch(0, {1, 1});
    touches.BeginTouch(5, {5, 5});
    touches.BeginTouch(2, {2, 2});
    Step();
    touches.EndTouch(0);
    Step();
    EXPECT_EQ(touches.InProgressCount(), 2);
    ASSERT_EQ(touches.FrameTouchCount(), 3);
    EXPECT_EQ(touches.FrameTouch(0).Phase(), TouchPhase::Ended);
    EXPECT_EQ(touches.FrameTouch(1).Position(), glm::vec2(2, 2));
    EXPECT_EQ(touches.FrameTouch(2).Position(), glm::vec2(5, 5));
    EXPECT_THROW(touches.FrameTouch(3), ArgumentError);
    Step();
    EXPECT_EQ(touches.FrameTouchCount(), 2);
}

// Covers slot numbers just outside the range at both ends, then calls that do not suit the slot's
// state: a free slot cannot be moved, ended or cancelled, and a slot in use cannot begin again.
TEST_F(TouchscreenTest, ScriptingErrorsAreArgumentErrors) {
    EXPECT_THROW(touches.BeginTouch(Touchscreen::SLOT_COUNT, {0, 0}), ArgumentError);
    EXPECT_THROW(touches.Touch(-1), ArgumentError);
    EXPECT_THROW(touches.MoveTouch(0, {1, 1}), ArgumentError);
    EXPECT_THROW(touches.EndTouch(0), ArgumentError);
    EXPECT_THROW(touches.CancelTouch(0), ArgumentError);
    touches.BeginTouch(0, {0, 0});
    EXPECT_THROW(touches.BeginTouch(0, {1, 1}), ArgumentError);
    touches.EndTouch(0);
    // Its end has not been seen by an update yet.
    EXPECT_THROW(touches.BeginTouch(0, {1, 1}), ArgumentError);
}

// Without a touchscreen the pointer is null. Adding one again must not bring back the touch that
// was down, so slot 0 reads None. The checks ask the input system anew instead of going through
// the fixture's older reference.
TEST_F(TouchscreenTest, ADeviceWithoutTouchscreenHasNoneAndAddingOneGivesFreeSlots) {
    touches.BeginTouch(0, {1, 1});
    Step();
    InputSystem& input = world.GetInput();
    input.SetTouchscreenPresent(false);
    EXPECT_EQ(input.CurrentTouchscreen(), nullptr);
    Step();
    input.SetTouchscreenPresent(true);
    ASSERT_NE(input.CurrentTouchscreen(), nullptr);
    EXPECT_EQ(input.CurrentTouchscreen()->Touch(0).Phase(), TouchPhase::None);
    EXPECT_EQ(input.CurrentTouchscreen()->SlotCount(), Touchscreen::SLOT_COUNT);
}

}  // namespace
}  // namespace riposte::runtime
