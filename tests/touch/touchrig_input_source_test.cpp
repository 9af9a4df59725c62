/*
 * Checks the touch input sources against scripted frames on a simulated touchscreen. One table
 * gives each source its fingers, player state and screen width with the vector it should read; a
 * second table checks the input action each source makes on startup and drops on dispose. The
 * remaining tests cover the processor string, the bindings, and what is read without a touchscreen
 * or a press. The fixture's world holds the state: a test sets up the player and fingers, steps
 * the world, and only then reads the source.
 */
#include "touch/touchrig_input_source.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/framework/input/pointer_input_sources.h"
#include "platform/runtime/input/input_processor.h"
#include "touch/inventory/input_value_vector2_touch_position.h"
#include "touch/touch_fixture.h"
#include "touch/with_player_touch/input_value_vector2_zoom_touchrig.h"
#include "touch/with_player_touch/with_player_touch_sources.h"
#include "touch/without_player_touch/plain_touch_sources.h"

namespace riposte::touch::test {
namespace {

using SourceFactory = std::function<std::unique_ptr<TouchrigInputSource>()>;

// Each call builds a new source, so a table row can be copied by the test framework without two
// tests sharing one source and its action.
template <class T>
SourceFactory Make() {
    return [] { return std::make_unique<T>(); };
}

// One source with one scripted frame and the vector it should read.
struct SourceCase {
    // Also serves as the test's name suffix, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string m_Name;
    SourceFactory m_Make;
    std::vector<Finger> m_Fingers;
    glm::vec2 m_Expected{0.0f};
    // Whether the character is put in the player registry. Steering is set on the character either
    // way, so a row with no player differs only in the registration.
    bool m_Player = false;
    bool m_Steering = false;
    // The height is not part of a row; the test fixes it at 1080.
    int m_ScreenWidth = 1920;
    // A finger lifted before the frame, whose free slot keeps its position.
    int m_LiftedSlot = -1;
    // Used only when m_LiftedSlot is 0 or more.
    glm::vec2 m_LiftedAt{0.0f};
};

// Slot 0 in the right half moving (10, 4); slot 1 in the left half moving (3, -2). The screen is
// 1920 × 1080: half width 960, half height 540.
const std::vector<Finger> RIGHT_THEN_LEFT{{0, {1500, 500}, {1510, 504}},
                                          {1, {100, 100}, {103, 98}}};
// Ends at (110, 104), in the lower left, with a delta of (10, 4). It is therefore in the left half
// but outside the safe region.
const std::vector<Finger> ONE_FINGER{{0, {100, 100}, {110, 104}}};
// The second finger ends at x = 1507 in the right half with a delta of (7, 1), so the value read
// tells which finger was picked.
const std::vector<Finger> TWO_FINGERS{{0, {100, 100}, {110, 104}}, {1, {1500, 800}, {1507, 801}}};
// The third finger ends at (302, 905), in the left half but above y = 540, which puts it inside
// the safe region. Its delta is (2, 5).
const std::vector<Finger> THREE_FINGERS{
    {0, {100, 100}, {110, 104}}, {1, {1500, 800}, {1507, 801}}, {2, {300, 900}, {302, 905}}};
// Fingers 100 pixels apart moving apart (together) by 2 pixels: a pinch change of ∓0.2 at the
// default sensitivity; or apart by 0.2 and 0.05 pixels around the 0.1-pixel dead band.
const std::vector<Finger> PINCH_APART{{0, {500, 500}, {499, 500}}, {1, {600, 500}, {601, 500}}};
const std::vector<Finger> PINCH_TOGETHER{{0, {500, 500}, {501, 500}}, {1, {600, 500}, {599, 500}}};
const std::vector<Finger> PINCH_APART_JUST{{0, {500, 500}, {500, 500}},
                                           {1, {600, 500}, {600.2f, 500}}};
// The 0.05 pixels give a change of 0.005, below the threshold, so the zoom reads zero.
const std::vector<Finger> PINCH_APART_BAND{{0, {500, 500}, {500, 500}},
                                           {1, {600, 500}, {600.05f, 500}}};
// Fingers 0 and 1 draw closer while 1 and 2 move apart, so the sign of the zoom shows which pair
// was used. While steering the pair is 1 and 2, hence the negative value.
const std::vector<Finger> PINCH_THREE{
    {0, {100, 100}, {110, 100}}, {1, {500, 500}, {499, 500}}, {2, {600, 500}, {601, 500}}};

// Rows list the members in declaration order, and trailing ones left out keep their defaults.
// Regions are judged where a finger ends, since it moves before the frame runs: SafeCornerIn ends
// at (100, 541) and counts, SafeCornerOut at (100, 540) does not, so slot 1 is read instead.
// Suffixes flip axes: X turns (10, 4) into (-10, 4) and Y into (10, -4). Both flips together are
// called XY, but YZ on the full-touch source.
std::vector<SourceCase> Cases() {
    // The plain half and safe sources search the slots for one in their region, while the player
    // variants first pick the dragging finger and then test its region. HalfLeftWithPlayerOut
    // shows the difference: steering with two fingers picks slot 1 at x = 1507, and the result is
    // zero although slot 0 is in the left half. The odd-width rows need the half width cut to a
    // whole number: 1081 / 2 gives 540, so x = 540.5 is right of the line instead of on it.
    return {
        // Full touch: slot 0, whatever its region.
        {"FullTouch", Make<InputValueVector2FullTouchTouchrig>(), RIGHT_THEN_LEFT, {10, 4}},
        {"FullTouchX", Make<InputValueVector2FullTouchTouchrigX>(), RIGHT_THEN_LEFT, {-10, 4}},
        {"FullTouchY", Make<InputValueVector2FullTouchTouchrigY>(), RIGHT_THEN_LEFT, {10, -4}},
        {"FullTouchYZ", Make<InputValueVector2FullTouchTouchrigYZ>(), RIGHT_THEN_LEFT, {-10, -4}},
        // Halves: the first slot in the region, in slot order.
        {"HalfLeft", Make<InputValueVector2HalfLeftTouchrig>(), RIGHT_THEN_LEFT, {3, -2}},
        {"HalfLeftX", Make<InputValueVector2HalfLeftTouchrigX>(), RIGHT_THEN_LEFT, {-3, -2}},
        {"HalfLeftXY", Make<InputValueVector2HalfLeftTouchrigXY>(), RIGHT_THEN_LEFT, {-3, 2}},
        {"HalfLeftY", Make<InputValueVector2HalfLeftTouchrigY>(), RIGHT_THEN_LEFT, {3, 2}},
        {"HalfRight", Make<InputValueVector2HalfRightTouchrig>(), RIGHT_THEN_LEFT, {10, 4}},
        {"HalfRightX", Make<InputValueVector2HalfRightTouchrigX>(), RIGHT_THEN_LEFT, {-10, 4}},
        {"HalfRightXY", Make<InputValueVector2HalfRightTouchrigXY>(), RIGHT_THEN_LEFT, {-10, -4}},
        {"HalfRightY", Make<InputValueVector2HalfRightTouchrigY>(), RIGHT_THEN_LEFT, {10, -4}},
        // Safe: the lower-left finger (slot 1) never counts, so slot 0 wins.
        {"Safe",
         Make<InputValueVector2HalfRightAndHalfLeftHeightTouchrig>(),
         {{0, {100, 100}, {101, 100}}, {1, {1500, 500}, {1510, 504}}},
         {10, 4}},
        {"SafeInvertX",
         Make<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertX>(),
         RIGHT_THEN_LEFT,
         {-10, 4}},
        {"SafeInvertXY",
         Make<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertXY>(),
         RIGHT_THEN_LEFT,
         {-10, -4}},
        {"SafeInvertY",
         Make<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertY>(),
         RIGHT_THEN_LEFT,
         {10, -4}},
        // The centre line x = 960 belongs to neither half nor to the safe region.
        {"CentreLineNotRight",
         Make<InputValueVector2HalfRightTouchrig>(),
         {{0, {960, 100}, {960, 110}}, {1, {1500, 800}, {1505, 800}}},
         {5, 0}},
        {"CentreLineNotLeft",
         Make<InputValueVector2HalfLeftTouchrig>(),
         {{0, {960, 100}, {960, 110}}, {1, {100, 100}, {100, 107}}},
         {0, 7}},
        {"CentreLineNotSafe",
         Make<InputValueVector2HalfRightAndHalfLeftHeightTouchrig>(),
         {{0, {960, 900}, {960, 910}}, {1, {1500, 800}, {1505, 800}}},
         {5, 0}},
        // The safe region's corner: y = 540 in the left half is out, one pixel higher is in.
        {"SafeCornerOut",
         Make<InputValueVector2HalfRightAndHalfLeftHeightTouchrig>(),
         {{0, {90, 540}, {100, 540}}, {1, {1500, 300}, {1502, 300}}},
         {2, 0}},
        {"SafeCornerIn",
         Make<InputValueVector2HalfRightAndHalfLeftHeightTouchrig>(),
         {{0, {90, 541}, {100, 541}}, {1, {1500, 300}, {1502, 300}}},
         {10, 0}},
        // A 1081-pixel width has a half width of 540, so 540.5 is in the right half.
        {"OddWidthRight",
         Make<InputValueVector2HalfRightTouchrig>(),
         {{0, {530.5f, 100}, {540.5f, 100}}},
         {10, 0},
         false,
         false,
         1081},
        {"OddWidthNotLeft",
         Make<InputValueVector2HalfLeftTouchrig>(),
         {{0, {530.5f, 100}, {540.5f, 100}}, {1, {100, 100}, {100, 106}}},
         {0, 6},
         false,
         false,
         1081},
        // A free slot keeps its last position: an idle slot 0 in the right half is taken before
        // the moving slot 1, and reads a zero delta.
        {"IdleSlotFirst",
         Make<InputValueVector2HalfRightTouchrig>(),
         {{1, {1600, 500}, {1610, 500}}},
         {0, 0},
         false,
         false,
         1920,
         0,
         {1500, 500}},
        // With the player: one finger with the stick idle; the second (third) while steering.
        {"WithPlayerOneIdle",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         ONE_FINGER,
         {10, 4},
         true,
         false},
        {"WithPlayerOneSteering",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         ONE_FINGER,
         {0, 0},
         true,
         true},
        {"WithPlayerTwoIdle",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         TWO_FINGERS,
         {0, 0},
         true,
         false},
        {"WithPlayerTwoSteering",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         TWO_FINGERS,
         {7, 1},
         true,
         true},
        {"WithPlayerThreeSteering",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         THREE_FINGERS,
         {2, 5},
         true,
         true},
        {"WithPlayerThreeIdle",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         THREE_FINGERS,
         {0, 0},
         true,
         false},
        {"WithPlayerNoPlayer",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         ONE_FINGER,
         {0, 0},
         false,
         false},
        {"HalfLeftWithPlayerIn",
         Make<InputValueVector2HalfLeftWithPlayerTouchrig>(),
         ONE_FINGER,
         {10, 4},
         true,
         false},
        {"HalfLeftWithPlayerOut",
         Make<InputValueVector2HalfLeftWithPlayerTouchrig>(),
         TWO_FINGERS,
         {0, 0},
         true,
         true},
        {"HalfRightWithPlayerIn",
         Make<InputValueVector2HalfRightWithPlayerTouchrig>(),
         TWO_FINGERS,
         {7, 1},
         true,
         true},
        {"HalfRightWithPlayerOut",
         Make<InputValueVector2HalfRightWithPlayerTouchrig>(),
         ONE_FINGER,
         {0, 0},
         true,
         false},
        {"SafeWithPlayerLowerLeft",
         Make<InputValueVector2HalfRightAndHalfLeftHeightWithPlayerTouchrig>(),
         ONE_FINGER,
         {0, 0},
         true,
         false},
        {"SafeWithPlayerUpperLeft",
         Make<InputValueVector2HalfRightAndHalfLeftHeightWithPlayerTouchrig>(),
         THREE_FINGERS,
         {2, 5},
         true,
         true},
        // With slot 0 lifted, fingers count from the first in progress: the one left in slot 1
        // drags; while steering the later of two does.
        {"WithPlayerOneIdleInSlotOne",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         {{1, {100, 100}, {103, 98}}},
         {3, -2},
         true,
         false,
         1920,
         0,
         {1500, 500}},
        {"WithPlayerTwoSteeringAfterALift",
         Make<InputValueVector2FullTouchWithPlayerTouchrig>(),
         {{1, {100, 100}, {110, 104}}, {2, {1500, 800}, {1507, 801}}},
         {7, 1},
         true,
         true,
         1920,
         0,
         {1500, 500}},
        // Pinch zoom: ±0.01 at the default sensitivity outside the dead band.
        {"ZoomApart", Make<InputValueVector2ZoomTouchrig>(), PINCH_APART, {0, -0.01f}, true, false},
        {"ZoomTogether",
         Make<InputValueVector2ZoomTouchrig>(),
         PINCH_TOGETHER,
         {0, 0.01f},
         true,
         false},
        {"ZoomJustOutsideBand",
         Make<InputValueVector2ZoomTouchrig>(),
         PINCH_APART_JUST,
         {0, -0.01f},
         true,
         false},
        {"ZoomInsideBand",
         Make<InputValueVector2ZoomTouchrig>(),
         PINCH_APART_BAND,
         {0, 0},
         true,
         false},
        {"ZoomTwoWhileSteering",
         Make<InputValueVector2ZoomTouchrig>(),
         PINCH_APART,
         {0, 0},
         true,
         true},
        {"ZoomThreeWhileSteering",
         Make<InputValueVector2ZoomTouchrig>(),
         PINCH_THREE,
         {0, -0.01f},
         true,
         true},
        // Slot 0 lifted left of the pair: the two fingers in slots 1 and 2 pinch.
        {"ZoomAfterTheFirstFingerLifted",
         Make<InputValueVector2ZoomTouchrig>(),
         {{1, {500, 500}, {499, 500}}, {2, {600, 500}, {601, 500}}},
         {0, -0.01f},
         true,
         false,
         1920,
         0,
         {0, 500}},
        {"ZoomNoPlayer", Make<InputValueVector2ZoomTouchrig>(), PINCH_APART, {0, 0}, false, false},
        // Touch position: the primary touch's position.
        {"TouchPosition", Make<InputValueVector2TouchPosition>(), RIGHT_THEN_LEFT, {1510, 504}},
    };
}

// TouchFixture already derives from the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class TouchSources : public TouchFixture, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(TouchSources, ReadTheFrameTheirRulePicks) {
    const SourceCase& test = GetParam();
    // Comes before the touches so that the frame and the read both see the row's screen size.
    m_World.GetScreen().SetSize(test.m_ScreenWidth, 1080);
    if (test.m_Player) RegisterPlayer();
    SetSteering(test.m_Steering);
    // Must precede the scripted touches: it runs three frames of its own, which leave the slot
    // free with its old position before the row's frame starts.
    if (test.m_LiftedSlot >= 0) Lifted(test.m_LiftedSlot, test.m_LiftedAt);
    Touch(test.m_Fingers);

    const std::unique_ptr<TouchrigInputSource> source = test.m_Make();
    // No world step lies between the touches and the read, so the deltas are still those of the
    // scripted frame.
    source->OnStartup(m_World);
    const glm::vec2 value = source->Read(m_World);
    // The comparison allows a few units of float rounding, which scaled steps such as 0.01 need.
    EXPECT_FLOAT_EQ(value.x, test.m_Expected.x);
    EXPECT_FLOAT_EQ(value.y, test.m_Expected.y);
    source->OnDispose(m_World);
}

// The inner param is the row itself, so a failure is listed under its name, such as
// ReadTheFrameTheirRulePicks/ZoomApart.
INSTANTIATE_TEST_SUITE_P(EverySource, TouchSources, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.m_Name; });

// Every source with its action's name, as made on first need.
struct ActionCase {
    SourceFactory m_Make;
    // Refers to the class's static INFO, which outlives the rows, so copies of a row stay valid.
    const TouchSourceInfo& m_Info;
};

// Takes the factory and the info from the same class, so a row can't pair one source with
// another's action name.
template <class T>
ActionCase Action() {
    return {Make<T>(), T::INFO};
}

// A source is checked for its action only if it is listed here, so a new one needs a row in this
// table as well as in Cases.
std::vector<ActionCase> ActionCases() {
    return {
        Action<InputValueVector2TouchPosition>(),
        Action<InputValueVector2FullTouchTouchrig>(),
        Action<InputValueVector2FullTouchTouchrigX>(),
        Action<InputValueVector2FullTouchTouchrigY>(),
        Action<InputValueVector2FullTouchTouchrigYZ>(),
        Action<InputValueVector2HalfLeftTouchrig>(),
        Action<InputValueVector2HalfLeftTouchrigX>(),
        Action<InputValueVector2HalfLeftTouchrigXY>(),
        Action<InputValueVector2HalfLeftTouchrigY>(),
        Action<InputValueVector2HalfRightTouchrig>(),
        Action<InputValueVector2HalfRightTouchrigX>(),
        Action<InputValueVector2HalfRightTouchrigXY>(),
        Action<InputValueVector2HalfRightTouchrigY>(),
        Action<InputValueVector2HalfRightAndHalfLeftHeightTouchrig>(),
        Action<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertX>(),
        Action<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertXY>(),
        Action<InputValueVector2HalfRightAndHalfLeftHeightTouchrigInvertY>(),
        Action<InputValueVector2FullTouchWithPlayerTouchrig>(),
        Action<InputValueVector2HalfLeftWithPlayerTouchrig>(),
        Action<InputValueVector2HalfRightWithPlayerTouchrig>(),
        Action<InputValueVector2HalfRightAndHalfLeftHeightWithPlayerTouchrig>(),
        Action<InputValueVector2ZoomTouchrig>(),
    };
}

class TouchSourceActions : public TouchFixture, public ::testing::WithParamInterface<ActionCase> {};

// Follows one source through its life: no action before startup, an enabled one with the expected
// name after it, and none again once disposed.
TEST_P(TouchSourceActions, AreMadeOnStartupAndGoWithDispose) {
    const ActionCase& test = GetParam();
    const std::unique_ptr<TouchrigInputSource> source = test.m_Make();
    EXPECT_EQ(source->CurrentInputAction(), nullptr);
    source->OnStartup(m_World);
    const runtime::InputAction* action = source->CurrentInputAction();
    // Stops the test here, since the next lines dereference the pointer.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Name(), test.m_Info.m_ActionName);
    EXPECT_TRUE(action->IsEnabled());
    const std::string category(test.m_Info.m_Category);
    // The category is a path whose first segment is Touchrig and whose last is the title. The
    // slash put before the title makes the whole last segment match: a title B fits Touchrig/A/B
    // but not Touchrig/A/AB.
    EXPECT_TRUE(category.starts_with("Touchrig/"));
    std::string titled = "/";
    titled += test.m_Info.m_Title;
    EXPECT_TRUE(category.ends_with(titled));
    source->OnDispose(m_World);
    EXPECT_EQ(source->CurrentInputAction(), nullptr);
}

// Without a name function the tests are numbered by position, so test 0 is the touch position
// source and inserting a row shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(EverySource, TouchSourceActions, ::testing::ValuesIn(ActionCases()));

TEST(TouchProcessors, AreTheFourEntriesOnIndentedLines) {
    // Line breaks are a carriage return and a line feed followed by 26 spaces, and the comparison
    // is exact, so reformatting the constant breaks this test.
    const std::string expected =
        "invertVector2(invertX=false,invertY=true),\r\n                          "
        "scaleVector2(x=3,y=3),\r\n                          "
        "divideScreenSize,\r\n                          divideDeltaTime";
    // The entries with their commas take 42, 22, 17 and 15 characters, 96 in all, and three breaks
    // of 28 add 84, giving 180.
    EXPECT_EQ(TOUCH_PROCESSORS.size(), 180u);
    EXPECT_EQ(std::string(TOUCH_PROCESSORS), expected);
}

// Ties the bindings to the processor string checked above, with a half-left source standing for
// the motion sources.
TEST_F(TouchFixture, MotionSourcesBindPositionThenDeltaWithTheTouchProcessors) {
    InputValueVector2HalfLeftTouchrig source;
    source.OnStartup(m_World);
    const auto& bindings = source.CurrentInputAction()->Bindings();
    // The indexing below needs two bindings, so a wrong count ends the test first.
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[0].m_Path, "<Touchscreen>/position");
    EXPECT_EQ(bindings[1].m_Path, "<Touchscreen>/delta");
    // Same order as the entries in the string, and the vector comparison is sensitive to it.
    // Inverting y is a multiply by (1, -1) and scaling a multiply by (3, 3), so (10, 4) becomes
    // (10, -4) and then (30, -12) before the two divisions.
    const std::vector<runtime::InputProcessor> processors{
        runtime::InputProcessor::Multiply({1.0f, -1.0f}),
        runtime::InputProcessor::Multiply({3.0f, 3.0f}),
        runtime::InputProcessor::DivideScreenSize(), runtime::InputProcessor::DivideDeltaTime()};
    EXPECT_EQ(bindings[0].m_Processors, processors);
    EXPECT_EQ(bindings[1].m_Processors, processors);
}

// A position source must give raw pixels, so neither a delta binding nor the scaling of the motion
// sources may appear.
TEST_F(TouchFixture, TouchPositionBindsOnlyThePositionWithoutProcessors) {
    InputValueVector2TouchPosition source;
    source.OnStartup(m_World);
    const auto& bindings = source.CurrentInputAction()->Bindings();
    ASSERT_EQ(bindings.size(), 1u);
    EXPECT_EQ(bindings[0].m_Path, "<Touchscreen>/position");
    EXPECT_TRUE(bindings[0].m_Processors.empty());
}

TEST_F(TouchFixture, WithoutATouchscreenSourcesReadTheirActionAndZoomReadsNothing) {
    m_World.GetInput().SetTouchscreenPresent(false);
    // Puts the mouse away from the origin, so a source that read the mouse position by mistake
    // would not give zero.
    m_World.GetInput().GetMouse().MoveTo({10.0f, 20.0f});
    m_World.Step(FRAME_SECONDS);
    InputValueVector2HalfRightTouchrig plain;
    InputValueVector2ZoomTouchrig zoom;
    // OnStartup is not called here on purpose of the check below: reading alone makes the plain
    // source's action, while the zoom source returns zero and still has none.
    EXPECT_EQ(plain.Read(m_World), glm::vec2(0.0f));
    EXPECT_NE(plain.CurrentInputAction(), nullptr);
    EXPECT_EQ(zoom.Read(m_World), glm::vec2(0.0f));
    EXPECT_EQ(zoom.CurrentInputAction(), nullptr);
}

// The touchscreen is present but no finger has come down, so the value is the action's zero.
TEST_F(TouchFixture, TouchPositionWithoutAPressReadsItsAction) {
    InputValueVector2TouchPosition source;
    source.OnStartup(m_World);
    EXPECT_EQ(source.Read(m_World), glm::vec2(0.0f));
}

// Create returns a property holding a framework pointer source: secondary motion for the half-left
// class and the mouse position for the touch position class. The casts give null for an unrelated
// type, which is what the checks look for.
TEST(TouchSourceCreate, WrapsTheFrameworkPointerSources) {
    const framework::Vector2InputProperty motion = InputValueVector2HalfLeftTouchrig::Create();
    EXPECT_NE(dynamic_cast<framework::InputVector2MotionSecondary*>(motion.Source()), nullptr);
    const framework::Vector2InputProperty position = InputValueVector2TouchPosition::Create();
    EXPECT_NE(dynamic_cast<framework::InputVector2MousePosition*>(position.Source()), nullptr);
}

}  // namespace
}  // namespace riposte::touch::test
