#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

class ScrollRectTest : public UiTest {
protected:
    // A 200 × 200 view, (300, 200)..(500, 400), over a 400 × 600 content whose top-left corner
    // starts at the view's: the content can scroll 200 sideways and 400 down.
    ScrollRectTest() {
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({0, 1});
        content.SetPivot({0, 1});
        content.SetAnchoredPosition({0, 0});
        scroll.SetContent(&content);
        scroll.onValueChanged.Subscribe(this, [this](glm::vec2 p) { reports.push_back(p); });
    }

    void ExpectPosition(glm::vec2 expected) {
        EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), expected.x, 1e-5);
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), expected.y, 1e-5);
    }

    Image& view = AddImage("View", {0, 0}, {200, 200});
    ScrollRect& scroll = view.GetSceneObject().AddComponent<ScrollRect>();
    RectTransform& content = AddRect("Content", {0, 0}, {400, 600}, view.GetRectTransform());
    std::vector<glm::vec2> reports;
};

TEST_F(ScrollRectTest, TheNormalizedPositionMeasuresTheContentAgainstTheView) {
    ExpectPosition({0, 1});
    scroll.SetNormalizedPosition({0.5f, 0.25f});
    ExpectPosition({0.5f, 0.25f});
    // Half of the 200 spare units to the left; three quarters of the 400 spare units up.
    EXPECT_NEAR(content.AnchoredPosition().x, -100, 1e-3);
    EXPECT_NEAR(content.AnchoredPosition().y, 300, 1e-3);
}

TEST_F(ScrollRectTest, ClampedMovementStaysWithinTheContent) {
    scroll.SetNormalizedPosition({2, -1});
    ExpectPosition({1, 0});
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll.SetHorizontalNormalizedPosition(1.5f);
    ExpectPosition({1.5f, 0});
    EXPECT_THROW(scroll.SetMovementType(static_cast<ScrollRect::MovementType>(2)),
                 ArgumentOutOfRangeError);
}

TEST_F(ScrollRectTest, ContentNoLargerThanTheViewDoesNotScroll) {
    content.SetSizeDelta({150, 600});
    scroll.SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(scroll.HorizontalNormalizedPosition(), 0);
    EXPECT_EQ(content.AnchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, TheWheelOverTheViewScrollsIt) {
    scroll.SetScrollSensitivity(10);
    MoveMouse({400, 300});
    mouse.Scroll({0, -2});  // rolling down by two notches moves the content up by 20 units
    Step();
    ExpectPosition({0, 1 - 20.0f / 400});
    mouse.Scroll({0, 1});
    Step();
    ExpectPosition({0, 1 - 10.0f / 400});
    mouse.Scroll({3, 0});  // tilting right reveals what is to the right
    Step();
    ExpectPosition({30.0f / 200, 1 - 10.0f / 400});
    mouse.Scroll({-4, 0});
    Step();
    ExpectPosition({0, 1 - 10.0f / 400});
}

TEST_F(ScrollRectTest, AViewScrollingOneWayTakesTheLargerWheelAxis) {
    scroll.SetScrollSensitivity(10);
    scroll.SetVertical(false);
    MoveMouse({400, 300});
    mouse.Scroll({0, -2});  // rolling down scrolls a one-way horizontal view forwards
    Step();
    ExpectPosition({20.0f / 200, 1});
}

TEST_F(ScrollRectTest, TheValueChangeIsReportedOnceAFrame) {
    Step();
    EXPECT_TRUE(reports.empty());
    scroll.SetNormalizedPosition({0.25f, 0.5f});
    scroll.SetNormalizedPosition({0.5f, 0.5f});
    Step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].x, 0.5f, 1e-5);
    Step();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    MoveMouse({400, 300});
    PressMouse();
    MoveMouse({380, 340});  // past the threshold: the drag starts here
    MoveMouse({370, 380});  // 10 left and 40 up since then: the content follows
    ExpectPosition({10.0f / 200, 1 - 40.0f / 400});
    MoveMouse({380, 300});  // down past the top: clamped
    ExpectPosition({0, 1});
    MoveMouse({380, 480});
    ExpectPosition({0, 1 - 140.0f / 400});
    ReleaseMouse();
    MoveMouse({400, 300});
    ExpectPosition({0, 1 - 140.0f / 400});
}

// A view that takes the wheel its own way: each notch jumps to the bottom.
class JumpingScroll : public ScrollRect {
public:
    void OnScroll(PointerEventData&) override { SetVerticalNormalizedPosition(0); }
};

TEST_F(UiTest, AKindOfScrollViewCanReplaceTheWheel) {
    Image& view = AddImage("View", {0, 0}, {200, 200});
    auto& scroll = view.GetSceneObject().AddComponent<JumpingScroll>();
    RectTransform& content = AddRect("Content", {0, 100}, {200, 600}, view.GetRectTransform());
    scroll.SetContent(&content);
    MoveMouse({400, 300});
    mouse.Scroll({0, 1});
    Step();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-5);
}

}  // namespace
}  // namespace riposte::runtime::test
