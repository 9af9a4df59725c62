/*
 * Drives the frame component through whole world steps and compares the resulting rectangle with
 * sizes worked out from the fixed text metrics. A test assigns the target text, changes its
 * content, steps the world and only then measures, because the new size is expected after the
 * step. The expectations rest on two numbers: text wraps at 400 units, and 20 units of padding are
 * added to both width and height.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/display/auto_resize_frame.h"
#include "platform/runtime/ui/canvas.h"
#include "platform/runtime/world/world.h"

namespace riposte::app {
namespace {

using runtime::LogLevel;
using runtime::RectTransform;
using runtime::Text;

// A canvas holding a frame (with the component) and a text beside it. Text metrics are fixed:
// 14-unit characters advance 7 units, lines are 14 units high.
class AutoResizeFrameTest : public ::testing::Test {
protected:
    AutoResizeFrameTest() {
        auto& canvas = world.CreateObject("Canvas").AddComponent<runtime::Canvas>();
        runtime::Transform& parent = canvas.GetTransform();
        auto& frameObject = world.CreateObject("Frame", &parent);
        frameRect = &frameObject.AddComponent<RectTransform>();
        frame = &frameObject.AddComponent<AutoResizeFrame>();
        // The text is not handed to the frame here, so a test can also run with the reference
        // missing.
        text = &world.CreateObject("Text", &parent).AddComponent<Text>();
    }

    glm::vec2 FrameSize() const { return frameRect->GetRect().size; }

    runtime::World world;
    RectTransform* frameRect = nullptr;
    AutoResizeFrame* frame = nullptr;
    Text* text = nullptr;
};

TEST_F(AutoResizeFrameTest, ShortTextGetsThePaddingAroundItsOwnSize) {
    frame->SetTargetText(text);
    text->SetText("Hello");  // 5 × 7 wide, one line
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(FrameSize().x, 35.0f + 20.0f);
    EXPECT_FLOAT_EQ(FrameSize().y, 14.0f + 20.0f);
}

TEST_F(AutoResizeFrameTest, LongTextWrapsAtTheMaximumWidthAndGrowsInHeight) {
    frame->SetTargetText(text);
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word ";  // 200 characters: 1400 units unwrapped
    text->SetText(words);
    world.Step(0.02f);
    // The line count is asked at the same 400-unit limit the frame should use. Since 1400 / 400 is
    // 3.5, the text needs at least four lines.
    const int lines = text->GetLineCount(400.0f);
    EXPECT_GT(lines, 3);
    EXPECT_FLOAT_EQ(FrameSize().x, 400.0f + 20.0f);
    EXPECT_FLOAT_EQ(FrameSize().y, static_cast<float>(lines) * 14.0f + 20.0f);

    text->SetText(words + words);  // the width stays, the height follows in the next frame
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(FrameSize().x, 420.0f);
    EXPECT_FLOAT_EQ(FrameSize().y, static_cast<float>(text->GetLineCount(400.0f)) * 14.0f + 20.0f);
    // Without this check, the height expectation above could pass with an unchanged line count.
    EXPECT_GT(text->GetLineCount(400.0f), lines);
}

TEST_F(AutoResizeFrameTest, MissingTextLogsOnceAndLeavesTheFrameAlone) {
    const glm::vec2 before = FrameSize();
    world.Step(0.02f);
    world.Step(0.02f);
    // Two steps with one entry show that the error is not repeated per frame. The assertion is
    // fatal because the next lines index the first entry.
    ASSERT_EQ(world.GetLog().Entries().size(), 1u);
    EXPECT_EQ(world.GetLog().Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(world.GetLog().Entries()[0].message,
              "AutoResizeFrame: Missing reference to targetText!");
    EXPECT_EQ(FrameSize(), before);
}

}  // namespace
}  // namespace riposte::app
