/*
 * Drives a slider through its setters and a scripted mouse, then checks the value it keeps, the
 * changes it announces and the anchors it gives its fill and handle. The fixture collects the
 * announced values in one list, so a test can compare the whole sequence. In the pointer tests
 * each mouse call also steps the world one frame, so the slider has reacted by the next check.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/slider.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

using Direction = Slider::Direction;

class SliderTest : public UiTest {
protected:
    SliderTest() {
        slider.onValueChanged.Subscribe(this, [this](float value) { changes.push_back(value); });
    }

    // A 200 × 20 slider centred on the screen: (300, 290)..(500, 310).
    Image& background = AddImage("Slider", {0, 0}, {200, 20});
    // Members initialise in declaration order, so this must stay below the image whose object it
    // is added to.
    Slider& slider = background.GetSceneObject().AddComponent<Slider>();
    std::vector<float> changes;
};

// Both limits move while the value is 0 and still inside them, so they add no entry. Then 7 is cut
// to 3 and recorded, 3 repeats the kept value and is not, and -4 is cut to -1.
TEST_F(SliderTest, ValuesAreClampedAndOnlyChangesNotify) {
    slider.SetMinValue(-1);
    slider.SetMaxValue(3);
    slider.SetValue(2.5f);
    slider.SetValue(7);
    slider.SetValue(3);
    slider.SetValue(-4);
    EXPECT_EQ(slider.Value(), -1);
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 3, -1}));
    EXPECT_THROW(slider.SetValue(NAN), ArgumentError);
}

TEST_F(SliderTest, SetValueWithoutNotifyChangesSilently) {
    slider.SetValueWithoutNotify(0.4f);
    EXPECT_EQ(slider.Value(), 0.4f);
    EXPECT_TRUE(changes.empty());
    slider.SetValueWithoutNotify(9);
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(SliderTest, WholeNumbersRoundHalvesToEven) {
    slider.SetMaxValue(10);
    slider.SetValue(2.5f);
    // Turning this on rounds the kept 2.5 at once and notifies with 2. Later 3.5 goes up to 4,
    // since a tie takes the even neighbour.
    slider.SetWholeNumbers(true);
    EXPECT_EQ(slider.Value(), 2);
    const struct { float given, kept; } cases[] = {{3.5f, 4}, {6.4f, 6}, {6.6f, 7}, {10.4f, 10}};
    for (const auto& c : cases) {
        slider.SetValue(c.given);
        EXPECT_EQ(slider.Value(), c.kept) << c.given;
    }
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 2, 4, 6, 7, 10}));
}

TEST_F(SliderTest, ChangingTheLimitsReclampsTheValue) {
    slider.SetMaxValue(10);
    slider.SetValue(8);
    slider.SetMaxValue(5);
    EXPECT_EQ(slider.Value(), 5);
    slider.SetMinValue(6);  // a minimum above the maximum wins
    EXPECT_EQ(slider.Value(), 6);
    EXPECT_EQ(changes, (std::vector<float>{8, 5, 6}));
    // The range now runs from 6 to 5, with no usable span to divide by; 0 is expected.
    EXPECT_EQ(slider.NormalizedValue(), 0);
}

TEST_F(SliderTest, NormalizedValueMapsTheRange) {
    slider.SetMinValue(10);
    slider.SetMaxValue(20);
    slider.SetNormalizedValue(0.25f);
    EXPECT_EQ(slider.Value(), 12.5f);
    EXPECT_EQ(slider.NormalizedValue(), 0.25f);
    slider.SetNormalizedValue(2);
    EXPECT_EQ(slider.Value(), 20);
}

struct DirectionCase {
    const char* name;
    Direction direction;
    // Anchors are fractions of the parent area. Along the sliding axis the handle's two anchors
    // coincide; across it they span 0 to 1.
    glm::vec2 fillMin, fillMax, handleMin, handleMax;
};

class SliderDirectionTest : public SliderTest,
                            public ::testing::WithParamInterface<DirectionCase> {};

// Reversed directions measure from the far edge: at 0.25, right to left fills 0.75 to 1 and puts
// the handle at 0.75.
TEST_P(SliderDirectionTest, FillAndHandleFollowTheDirection) {
    const DirectionCase& c = GetParam();
    RectTransform& area = AddRect("Area", {0, 0}, {200, 20}, background.GetRectTransform());
    RectTransform& fill = AddRect("Fill", {0, 0}, {0, 0}, &area);
    RectTransform& handle = AddRect("Handle", {0, 0}, {10, 10}, &area);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetDirection(c.direction);
    slider.SetValue(0.25f);
    EXPECT_EQ(fill.AnchorMin(), c.fillMin);
    EXPECT_EQ(fill.AnchorMax(), c.fillMax);
    EXPECT_EQ(handle.AnchorMin(), c.handleMin);
    EXPECT_EQ(handle.AnchorMax(), c.handleMax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderDirectionTest,
    ::testing::Values(
        DirectionCase{
            "LeftToRight", Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        DirectionCase{
            "RightToLeft", Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        DirectionCase{
            "BottomToTop", Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
        DirectionCase{
            "TopToBottom", Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SliderTest, AFilledImageFillsInsteadOfStretching) {
    Image& fill = AddImage("Fill", {0, 0}, {200, 20}, background.GetRectTransform());
    fill.SetType(Image::Type::Filled);
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetValue(0.6f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
    // AddImage starts with centred anchors, so (1, 1) means the slider spread the image over its
    // whole parent and left the value to the fill amount.
    EXPECT_EQ(fill.GetRectTransform()->AnchorMax(), glm::vec2(1, 1));
    EXPECT_THROW(slider.SetDirection(static_cast<Direction>(4)), ArgumentOutOfRangeError);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    slider.SetMaxValue(100);
    MoveMouse({350, 300});
    PressMouse();
    // (350 - 300) / 200 is 0.25 of the 0 to 100 range.
    EXPECT_FLOAT_EQ(slider.Value(), 25);
    MoveMouse({450, 305});
    EXPECT_FLOAT_EQ(slider.Value(), 75);
    MoveMouse({900, 305});
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    ReleaseMouse();
    slider.SetDirection(Direction::RightToLeft);
    MoveMouse({350, 300});
    PressMouse();
    EXPECT_FLOAT_EQ(slider.Value(), 75);
}

TEST_F(SliderTest, PressingOnTheHandleKeepsItsOffset) {
    RectTransform& area = AddRect("Area", {0, 0}, {200, 20}, background.GetRectTransform());
    RectTransform& handle = AddRect("Handle", {0, 0}, {20, 20}, &area);
    slider.SetHandleRect(&handle);
    slider.SetValue(0.5f);  // the handle spans 390..410
    MoveMouse({405, 300});
    PressMouse();
    // The press is 5 right of the handle's centre. Without the kept offset the value would jump to
    // 105 / 200 = 0.525.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    MoveMouse({445, 300});  // 40 further right: a fifth of the way
    EXPECT_FLOAT_EQ(slider.Value(), 0.7f);
}

// An interactable slider would take 0.25 from this press.
TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider.SetInteractable(false);
    MoveMouse({350, 300});
    PressMouse();
    EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace riposte::runtime::test
