/*
 * Checks how anchors, pivot, size delta and anchored position decide a rectangle, in its own
 * space, in its parent's and on the screen. The tests place elements under a parent or straight on
 * a canvas centred at (400, 300), then compare the results with rectangles worked out by hand.
 * Later tests change something above or beside the element, such as the parent's size, the canvas
 * scale or the transform, and check what follows from it.
 */
#include <array>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/rect_transform.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

using Axis = RectTransform::Axis;

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, ANewElementIsCentredAndOfTheDefaultSize) {
    RectTransform& rect =
        world.CreateObject("E", &canvasRect->GetTransform()).AddComponent<RectTransform>();
    // The element's own space has its origin at the pivot, so a centred pivot puts the lower-left
    // corner at minus half the size.
    ExpectRectNear(rect.GetRect(), {{-50, -50}, {100, 100}});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
    ExpectRectNear(rect.GetScreenRect(), {{350, 250}, {100, 100}});
}

// Rectangles inside a 400 × 200 parent centred on the screen (200, 200)..(600, 400).
struct LayoutCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits,
    // as GoogleTest requires.
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect local;   // in the element's own space
    Rect screen;  // on the screen
};

class RectLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    const LayoutCase& c = GetParam();
    RectTransform& parent = AddRect("Parent", {0, 0}, {400, 200});
    RectTransform& rect = AddRect("Child", {0, 0}, {100, 100}, &parent);
    // The size is the anchor span plus the size delta. The anchored position then runs from a
    // reference point, taken between the anchors in proportion to the pivot, to the pivot itself.
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);
    ExpectRectNear(rect.GetRect(), c.local);
    ExpectRectNear(rect.GetScreenRect(), c.screen);
    EXPECT_EQ(rect.AnchoredPosition(), c.anchoredPosition);
}

// Top right corner: the anchor is at (600, 400), the offset puts the pivot at (590, 390), and
// taking off the full 80 × 40 gives (510, 350). Inset: the span 400 × 200 plus (−20, −40) is 380 ×
// 160, centred on (400, 300), so it starts at (210, 220). Bottom: the width is the whole span of
// 400, the height has no span and is just the delta of 30, and the reference point (400, 200) is
// raised by 5.
INSTANTIATE_TEST_SUITE_P(Cases, RectLayoutTest,
                         ::testing::Values(LayoutCase{"PinnedCentre",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {100, 50},
                                                      {10, 20},
                                                      {{-50, -25}, {100, 50}},
                                                      {{360, 295}, {100, 50}}},
                                           LayoutCase{"PinnedTopRightCorner",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {80, 40},
                                                      {-10, -10},
                                                      {{-80, -40}, {80, 40}},
                                                      {{510, 350}, {80, 40}}},
                                           LayoutCase{"StretchedWithInset",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {-20, -40},
                                                      {0, 0},
                                                      {{-190, -80}, {380, 160}},
                                                      {{210, 220}, {380, 160}}},
                                           LayoutCase{"StretchedAcrossTheBottom",
                                                      {0, 0},
                                                      {1, 0},
                                                      {0.5f, 0},
                                                      {0, 30},
                                                      {0, 5},
                                                      {{-200, 0}, {400, 30}},
                                                      {{200, 205}, {400, 30}}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
    RectTransform& parent = AddRect("Parent", {0, 0}, {400, 200});
    RectTransform& rect = AddRect("Child", {0, 0}, {0, 0}, &parent);
    rect.SetAnchorMin({0, 0});
    // The anchors now span half the parent's width and all its height, 200 × 200.
    rect.SetAnchorMax({0.5f, 1});
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, 120);
    EXPECT_EQ(rect.GetRect().size, glm::vec2(150, 120));
    // The requested size is reached through the delta alone: 150 − 200 = −50 and 120 − 200 = −80.
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(-50, -80));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(0.5f, 1));
    EXPECT_THROW(rect.SetSizeWithCurrentAnchors(static_cast<Axis>(2), 1), ArgumentOutOfRangeError);
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentResizes) {
    RectTransform& parent = AddRect("Parent", {0, 0}, {400, 200});
    RectTransform& corner = AddRect("Corner", {0, 0}, {20, 20}, &parent);
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    // A size delta of zero with stretched anchors makes this element match its parent exactly,
    // whatever size the parent takes.
    RectTransform& fill = AddRect("Fill", {0, 0}, {0, 0}, &parent);
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    RectTransform& inner = AddRect("Inner", {0, 0}, {10, 10}, &fill);
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({0, 0});
    inner.SetAnchoredPosition({5, 5});

    // The parent grows around its centre to (100, 150)..(700, 450). The corner element's pivot
    // therefore lands at (690, 440), and half its size of 20 gives (680, 430).
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(corner.AnchoredPosition(), glm::vec2(-10, -10));
    ExpectRectNear(corner.GetScreenRect(), {{680, 430}, {20, 20}});
    ExpectRectNear(fill.GetScreenRect(), {{100, 150}, {600, 300}});
    // Two levels down: the fill grew, and the inner element still sits 5 units from its corner.
    ExpectRectNear(inner.GetScreenRect(), {{100, 150}, {10, 10}});
}

TEST_F(RectTransformTest, TheAnchoredPositionIsTheTransformsLocalPosition) {
    RectTransform& parent = AddRect("Parent", {0, 0}, {400, 200});
    RectTransform& rect = AddRect("Child", {0, 0}, {50, 50}, &parent);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition({30, 40});
    // Relative to the parent's pivot (its centre), the lower-left anchor is at (−200, −100).
    EXPECT_EQ(glm::vec2(rect.GetTransform().LocalPosition()), glm::vec2(-170, -60));
    // Moving the transform to a screen position moves the element there.
    rect.GetTransform().SetPosition({100, 100, 0});
    // The position given is that of the pivot, here the centre, so half of 50 is taken off each
    // axis.
    ExpectRectNear(rect.GetScreenRect(), {{75, 75}, {50, 50}});
    // The anchored position is worked back from the move: the anchor sits at (200, 200) on the
    // screen, and 100 − 200 = −100.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-100, -100));
}

TEST_F(RectTransformTest, ScaleAndRotationReachTheScreen) {
    // Each canvas unit now covers two pixels: the offset of 50 puts the centre at (500, 300), and
    // 100 × 40 units become 200 × 80 pixels.
    canvas->SetScaleFactor(2);
    RectTransform& rect = AddRect("E", {50, 0}, {100, 40});
    ExpectRectNear(rect.GetScreenRect(), {{400, 260}, {200, 80}});
    // Space inside the parent stays in canvas units, so the scale factor does not show here.
    ExpectRectNear(rect.GetRectInParentSpace(), {{0, -20}, {100, 40}});
    rect.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The screen rectangle is the upright box around the turned element, so width and height trade
    // places about the same centre.
    ExpectRectNear(rect.GetScreenRect(), {{460, 200}, {80, 200}});
    std::array<glm::vec3, 4> corners;
    // Corner 0 is the lower-left one in the element's own space and keeps that index after the
    // turn, although it is then at the lower right of the screen box.
    rect.GetWorldCorners(corners);
    // The lower-left corner (−50, −20) turned a quarter anticlockwise lands at (+20, −50).
    EXPECT_NEAR(corners[0].x, 500 + 40, 1e-3);
    EXPECT_NEAR(corners[0].y, 300 - 100, 1e-3);
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsAndContainmentIsHalfOpen) {
    canvas->SetScaleFactor(2);
    RectTransform& rect = AddRect("E", {0, 0}, {100, 40});
    glm::vec2 local;
    // The point is (100, 20) pixels from the pivot at (400, 300), and halving by the scale factor
    // gives (50, 10).
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({500, 320}, local));
    EXPECT_EQ(local, glm::vec2(50, 10));
    EXPECT_TRUE(rect.ContainsScreenPoint({300, 260}));   // lower-left corner
    // On screen the element covers (300, 260)..(500, 340). The right and top edges are left out,
    // so two elements that touch do not both claim their shared edge.
    EXPECT_FALSE(rect.ContainsScreenPoint({500, 300}));  // right edge
    EXPECT_FALSE(rect.ContainsScreenPoint({400, 340}));  // top edge
    // A scale of zero flattens the x axis, so no local point can be worked out. The call reports
    // failure and leaves its output at the earlier value.
    rect.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rect.ScreenPointToLocalPoint({500, 320}, local));
    EXPECT_EQ(local, glm::vec2(50, 10));
}

TEST_F(RectTransformTest, RequireAddsARectTransformOnlyWhenMissing) {
    SceneObject& object = world.CreateObject("Plain");
    RectTransform& added = RectTransform::Require(object);
    // The second call must return the component that the first one added; the count below confirms
    // that there is no duplicate.
    EXPECT_EQ(&RectTransform::Require(object), &added);
    std::vector<RectTransform*> all;
    object.GetComponents(all);
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
}  // namespace riposte::runtime::test
