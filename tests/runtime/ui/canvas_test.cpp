/*
 * Checks how a root canvas maps canvas units to screen pixels, on an 800 × 600 screen. The scale
 * factor divides the screen size to give the canvas size, while the area covered on screen stays
 * the same. The factor comes from the canvas itself or, while one is enabled, from a CanvasScaler;
 * the last test covers canvases inside others.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/canvas.h"
#include "platform/runtime/ui/canvas_scaler.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, ARootCanvasCoversTheScreenInCanvasUnits) {
    ExpectRectNear(canvasRect->GetScreenRect(), {{0, 0}, {800, 600}});
    canvas->SetScaleFactor(2);
    // At a scale of 2 the canvas measures 800 / 2 by 600 / 2 units and still fills the screen.
    EXPECT_EQ(canvasRect->GetRect().size, glm::vec2(400, 300));
    ExpectRectNear(canvasRect->GetScreenRect(), {{0, 0}, {800, 600}});
    EXPECT_THROW(canvas->SetScaleFactor(0), ArgumentError);
    EXPECT_THROW(canvas->SetScaleFactor(INFINITY), ArgumentError);
    // The refused values left the last valid factor in place.
    EXPECT_EQ(canvas->ScaleFactor(), 2);
}

TEST_F(CanvasTest, AResizedScreenIsFollowedFromTheNextFrame) {
    RectTransform& corner = AddRect("Corner", {0, 0}, {20, 20});
    // With both anchors at (1, 1) the position counts from the top right corner, so the 20 × 20
    // rectangle is centred at (790, 590) and starts at (780, 580).
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    world.GetScreen().SetSize(1000, 500);
    // Still laid out for the old size: the new one is taken up in the next frame. The corner then
    // starts at 1000 - 20 = 980 and 500 - 20 = 480.
    ExpectRectNear(corner.GetScreenRect(), {{780, 580}, {20, 20}});
    Step();
    ExpectRectNear(canvasRect->GetScreenRect(), {{0, 0}, {1000, 500}});
    ExpectRectNear(corner.GetScreenRect(), {{980, 480}, {20, 20}});
}

TEST_F(CanvasTest, AScalerDecidesTheScaleFactorWhileEnabled) {
    canvas->SetScaleFactor(1.5f);
    auto& scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
    scaler.SetScaleFactor(3);
    EXPECT_EQ(canvas->ScaleFactor(), 3);
    // The reference resolution counts only in ScaleWithScreenSize mode, which is set on the next
    // line.
    scaler.SetReferenceResolution({400, 400});
    scaler.SetUIScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);  // follows the width: 800 / 400
    scaler.SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);  // follows the height: 600 / 400
    scaler.SetMatchWidthOrHeight(0.5f);
    // Halfway between width and height the factor is the geometric mean of 2 and 1.5, about 1.732,
    // not their average of 1.75.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), std::sqrt(2.0f * 1.5f));
    EXPECT_NEAR(canvasRect->GetRect().size.x * canvas->ScaleFactor(), 800, 1e-3);
    scaler.SetEnabled(false);
    // The canvas kept its own 1.5 while the scaler overrode it, and goes back to it.
    EXPECT_EQ(canvas->ScaleFactor(), 1.5f);
}

TEST_F(CanvasTest, ScalerSettingsAreChecked) {
    auto& scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
    EXPECT_THROW(scaler.SetReferenceResolution({0, 100}), ArgumentError);
    EXPECT_THROW(scaler.SetScaleFactor(-1), ArgumentError);
    EXPECT_THROW(scaler.SetUIScaleMode(static_cast<CanvasScaler::ScaleMode>(2)),
                 ArgumentOutOfRangeError);
    // Unlike the settings above, an out-of-range match is clamped, not refused: 4 becomes 1.
    scaler.SetMatchWidthOrHeight(4);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1);
}

TEST_F(CanvasTest, NestedCanvasesBelongToTheirRoot) {
    RectTransform& panel = AddRect("Panel", {0, 0}, {200, 200});
    auto& nested = panel.GetSceneObject().AddComponent<Canvas>();
    EXPECT_TRUE(canvas->IsRootCanvas());
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), canvas);
    // A nested canvas keeps its rectangle instead of fitting the screen.
    ExpectRectNear(panel.GetScreenRect(), {{300, 200}, {200, 200}});
    canvas->SetEnabled(false);
    // A disabled canvas does not count as a parent, so the nested one becomes a root.
    EXPECT_TRUE(nested.IsRootCanvas());
}

}  // namespace
}  // namespace riposte::runtime::test
