/*
 * Checks the sizes and positions that layout groups and content size fitters give to rectangles. A
 * test builds a small tree, then either forces a rebuild at once or lets Step run a frame, and
 * reads the rectangles afterwards. Until one of the two has happened, the old sizes remain. Labels
 * have fixed character metrics, so the expected sizes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/content_size_fitter.h"
#include "platform/runtime/ui/layout_group.h"
#include "platform/runtime/ui/layout_rebuilder.h"
#include "platform/runtime/ui/text.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

using FitMode = ContentSizeFitter::FitMode;

class LayoutTest : public UiTest {
protected:
    // A label whose font makes every character 10 units wide and every line 20 high.
    Text& AddLabel(const std::string& name, const std::string& content, glm::vec2 size,
                   RectTransform* parent = nullptr) {
        Text& text = AddRect(name, {0, 0}, size, parent).GetSceneObject().AddComponent<Text>();
        text.SetFontSize(20);
        text.SetText(content);
        return text;
    }
};

TEST_F(LayoutTest, AFitterSizesATextToItsPreferredSize) {
    // Fourteen characters. At a width of 60 they break into "aa bb", "cc dd" and "ee", three lines
    // of 20, which makes the height 60.
    Text& text = AddLabel("Label", "aa bb cc dd ee", {60, 10});
    RectTransform& rect = *text.GetRectTransform();
    auto& fitter = rect.GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_EQ(rect.GetRect().size, glm::vec2(60, 60));  // 6 characters a line: three lines
    // With both axes fitted the width is settled first: 14 × 10 = 140 holds the whole text, so the
    // height falls back to one line.
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_EQ(rect.GetRect().size, glm::vec2(140, 20));
    EXPECT_THROW(fitter.SetVerticalFit(static_cast<FitMode>(2)), ArgumentOutOfRangeError);
}

TEST_F(LayoutTest, CanvasesRebuildTheirLayoutAtTheStartOfEachFrame) {
    Text& text = AddLabel("Label", "short", {10, 10});
    text.GetSceneObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
        FitMode::PreferredSize);
    Step();
    EXPECT_EQ(text.GetRectTransform()->GetRect().size.x, 50);
    // The new text leaves the width at 50 until the next frame rebuilds the layout, then 11
    // characters give 110.
    text.SetText("longer text");
    EXPECT_EQ(text.GetRectTransform()->GetRect().size.x, 50);
    Step();
    EXPECT_EQ(text.GetRectTransform()->GetRect().size.x, 110);
}

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenFromTheTop) {
    RectTransform& list = AddRect("List", {0, 0}, {200, 300});
    auto& group = list.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected rectangles show.
    group.SetPadding({5, 15, 10, 0});
    group.SetSpacing(4);
    // The group sets the width of its children, 200 − 5 − 15 = 180, while they keep their own
    // heights of 30 and 20.
    group.SetChildControlWidth(true);
    RectTransform& first = AddRect("First", {0, 0}, {50, 30}, &list);
    RectTransform& hidden = AddRect("Hidden", {0, 0}, {50, 30}, &list);
    // An inactive child takes neither height nor spacing: the second starts 4 below the first, at
    // 410 − 4 − 20 = 386.
    hidden.GetSceneObject().SetActive(false);
    RectTransform& second = AddRect("Second", {0, 0}, {80, 20}, &list);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // The list spans (300, 150)..(500, 450): inside the padding x runs 305..485, y from 440 down.
    ExpectRectNear(first.GetScreenRect(), {{305, 410}, {180, 30}});
    ExpectRectNear(second.GetScreenRect(), {{305, 386}, {180, 20}});
    EXPECT_FLOAT_EQ(group.GetPreferredHeight(), 10 + 30 + 4 + 20 + 0);
}

TEST_F(LayoutTest, AFittedHorizontalGroupWrapsItsChildren) {
    RectTransform& row = AddRect("Row", {0, 0}, {10, 10});
    auto& group = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({2, 2, 3, 3});
    group.SetSpacing(6);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    auto& fitter = row.GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);
    // The labels start at 1 × 1, so the sizes checked below must come from the rebuild: 2 × 10 and
    // 6 × 10 wide, 20 high.
    Text& ok = AddLabel("Ok", "ok", {1, 1}, &row);
    Text& cancel = AddLabel("Cancel", "cancel", {1, 1}, &row);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(row.GetRect().size, glm::vec2(2 + 20 + 6 + 60 + 2, 3 + 20 + 3));
    // Read after the rebuild, because the row grows around its centred pivot and its lower-left
    // corner moves.
    const Rect rowRect = row.GetScreenRect();
    ExpectRectNear(ok.GetRectTransform()->GetScreenRect(),
                   {{rowRect.position.x + 2, rowRect.position.y + 3}, {20, 20}});
    // The offset of 28 is the left padding 2, the first label's 20 and the spacing 6.
    ExpectRectNear(cancel.GetRectTransform()->GetScreenRect(),
                   {{rowRect.position.x + 28, rowRect.position.y + 3}, {60, 20}});
}

}  // namespace
}  // namespace riposte::runtime::test
