/*
 * Checks how a scroll view travels to a target position. Each test sets a start position, calls
 * one of the scroll entry points and reads the normalized position, stepping a hand-driven world
 * in between. Motion begins inside the call itself, so the first reading already shows progress
 * before the next Step.
 */
#include "customizer/ui/smooth_scroll.h"

#include <gtest/gtest.h>

#include "platform/runtime/world/world.h"

namespace riposte::customizer::test {
namespace {

// A 100 × 100 view over content 100 × 300 units.
class SmoothScrollTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.1f;

    SmoothScrollTest() {
        auto& content = m_World.CreateObject("Content", &m_View.GetTransform())
                            .AddComponent<runtime::RectTransform>();
        content.SetSizeDelta({100.0f, 300.0f});
        m_Scroll.SetContent(&content);
        // One step before the test body gives the world a frame time of 0.1 s. The first part of a
        // glide uses that time inside the call, so without this step the halfway values would not
        // hold.
        m_World.Step(FRAME);
    }

    // Must stay the first member: the references below are initialized from it in declaration
    // order.
    runtime::World m_World;
    runtime::SceneObject& m_View = m_World.CreateObject("View");
    runtime::RectTransform& m_Rect = m_View.AddComponent<runtime::RectTransform>();
    SmoothScroll& m_Scroll = m_View.AddComponent<SmoothScroll>();
};

TEST_F(SmoothScrollTest, ReachesTheTargetWhenUnscaledTimeReachesTheDurationThenEnds) {
    // With scaled time stopped, the position can only move if the glide runs on unscaled time.
    m_World.GetTime().SetTimeScale(0.0f);
    m_Scroll.SetNormalizedPosition({0.0f, 0.0f});
    m_Scroll.SetScrollTarget({0.0f, 1.0f});
    // The first step runs at once with the frame's unscaled time: half of 0.2 s.
    EXPECT_FLOAT_EQ(m_Scroll.VerticalNormalizedPosition(), 0.5f);
    m_World.Step(FRAME);
    EXPECT_FLOAT_EQ(m_Scroll.VerticalNormalizedPosition(), 1.0f);
    // The target is reached at 0.2 s, but the animation is only ended by the step after that.
    EXPECT_TRUE(m_Scroll.IsAnimating());
    m_World.Step(FRAME);
    EXPECT_FALSE(m_Scroll.IsAnimating());
}

TEST_F(SmoothScrollTest, WithoutSmoothingTheTargetIsSetAtOnce) {
    m_Scroll.SmoothScrolling = false;
    m_Scroll.SetScrollTarget({0.0f, 0.25f});
    EXPECT_FLOAT_EQ(m_Scroll.VerticalNormalizedPosition(), 0.25f);
    EXPECT_FALSE(m_Scroll.IsAnimating());
}

TEST_F(SmoothScrollTest, WheelScrollGlidesToWhereTheViewWouldScroll) {
    m_Scroll.SetNormalizedPosition({0.0f, 0.5f});
    runtime::PointerEventData wheel;
    wheel.scrollDelta = {0.0f, 1.0f};
    m_Scroll.OnScroll(wheel);
    // One notch moves 20 of the 200 scrollable units; half of it happens at once.
    EXPECT_FLOAT_EQ(m_Scroll.VerticalNormalizedPosition(), 0.55f);
    m_World.Step(FRAME);
    EXPECT_FLOAT_EQ(m_Scroll.VerticalNormalizedPosition(), 0.6f);
}

TEST_F(SmoothScrollTest, ScrollToContentCentresTheTargetAsFarAsTheContentAllows) {
    m_Scroll.SmoothScrolling = false;
    auto& item = m_World.CreateObject("Item", &m_Scroll.Content()->GetTransform())
                     .AddComponent<runtime::RectTransform>();
    item.GetTransform().SetLocalPosition({30.0f, 130.0f, 0.0f});
    m_Scroll.ScrollToContent(&item);
    // (130 − 100 / 2) / (300 − 100) on y; x has nothing to scroll.
    EXPECT_FLOAT_EQ(m_Scroll.VerticalNormalizedPosition(), 0.4f);
    EXPECT_FLOAT_EQ(m_Scroll.HorizontalNormalizedPosition(), 0.0f);
    // (400 − 50) / 200 gives 1.75, which is limited to 1.
    item.GetTransform().SetLocalPosition({0.0f, 400.0f, 0.0f});
    m_Scroll.ScrollToContent(&item);
    EXPECT_FLOAT_EQ(m_Scroll.VerticalNormalizedPosition(), 1.0f);
}

TEST_F(SmoothScrollTest, ContentOutsideTheViewIsWarnedAbout) {
    auto& stray = m_World.CreateObject("Stray").AddComponent<runtime::RectTransform>();
    m_Scroll.SetNormalizedPosition({0.0f, 0.5f});
    // Smoothing is still on here, so a target that was accepted would leave an animation running.
    m_Scroll.ScrollToContent(&stray);
    EXPECT_TRUE(m_World.GetLog().Contains(
        runtime::LogLevel::Warning, "Target content is not a child of the scroll rect content."));
    EXPECT_FALSE(m_Scroll.IsAnimating());
}

}  // namespace
}  // namespace riposte::customizer::test
