/*
 * Checks when a Button raises onClick, driving it with simulated mouse and touch input. The
 * fixture puts one button in the middle of the screen and counts its clicks. Input goes through
 * the event system, which finds the topmost graphic under the pointer and passes the click up to
 * the button, so the tests also cover groups, covering graphics and child graphics.
 */
#include <gtest/gtest.h>

#include "platform/runtime/ui/button.h"
#include "platform/runtime/ui/canvas_group.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

// `button` is built from `image`, so `image` must stay declared first. The constructor body
// subscribes once both exist.
class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        button.onClick.Subscribe(this, [this] { ++clicks; });
    }

    // A 100 × 40 button centred on the screen: (350, 280)..(450, 320).
    Image& image = AddImage("Button", {0, 0}, {100, 40});
    Button& button = image.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
};

TEST_F(ButtonTest, APressAndReleaseOverItClicksOnRelease) {
    MoveMouse({400, 300});
    PressMouse();
    EXPECT_EQ(clicks, 0);
    ReleaseMouse();
    EXPECT_EQ(clicks, 1);
    // A further frame without input must not repeat the click.
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AClickOnAChildGraphicReachesTheButton) {
    // The icon covers (420, 290)..(440, 310), so the click at (430, 300) hits it first. It handles
    // no clicks itself, so its parent gets this one.
    AddImage("Icon", {30, 0}, {20, 20}, image.GetRectTransform());
    Click({430, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleasingElsewhereDoesNotClick) {
    MoveMouse({400, 300});
    PressMouse();
    // Leaves the button, whose right edge is at x = 450, before the release. The Click after it
    // lies wholly outside.
    MoveMouse({600, 300});
    ReleaseMouse();
    Click({600, 300});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ANonInteractableButtonDoesNotClick) {
    button.SetInteractable(false);
    Click({400, 300});
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    // The group sits on the canvas, above the button, and switches it off even though the button's
    // own flag is on again.
    auto& group = canvas->GetSceneObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    Click({400, 300});
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AGroupThatDoesNotBlockRaysLetsThemPass) {
    auto& group = image.GetSceneObject().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Click({400, 300});
    EXPECT_EQ(clicks, 0);
    // Nothing lies behind the button, so a ray that passes it hits no user interface at all.
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(ButtonTest, AGraphicOnTopTakesTheClick) {
    // Covers (250, 150)..(550, 450), the whole button, and is drawn later, so it is on top.
    Image& cover = AddImage("Cover", {0, 0}, {300, 300});
    Click({400, 300});
    EXPECT_EQ(clicks, 0);
    cover.SetRaycastTarget(false);
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
    cover.SetRaycastTarget(true);
    cover.GetTransform().SetSiblingIndex(0);  // drawn first, so below the button
    Click({400, 300});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ATouchTapClicks) {
    touchscreen.BeginTouch(0, {420, 310});
    // The press and the release each need a frame of their own for the event system to see them.
    Step();
    touchscreen.EndTouch(0);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OtherMouseButtonsDoNotClick) {
    MoveMouse({400, 300});
    PressMouse(MouseButton::Right);
    ReleaseMouse(MouseButton::Right);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace riposte::runtime::test
