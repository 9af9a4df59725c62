/*
 * Follows a button through its selection states and checks the tint each state puts on its image.
 * Mouse movement, presses and the interactable flag choose the state; the colour block then gives
 * the tint and the time to reach it. The fixture sets a fade of 0.1 seconds, so tests that expect
 * an immediate tint either set the fade to zero or use a change that skips it.
 */
#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/button.h"
#include "platform/runtime/ui/selectable.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

using State = Selectable::SelectionState;

class SelectableTest : public UiTest {
protected:
    SelectableTest() {
        // Each state has a different red value, so the tint alone tells them apart.
        ColorBlock colors;
        colors.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
        colors.highlightedColor = {0.8f, 0.8f, 0.8f, 1.0f};
        colors.pressedColor = {0.6f, 0.6f, 0.6f, 1.0f};
        colors.selectedColor = {0.9f, 0.9f, 0.9f, 1.0f};
        colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        colors.colorMultiplier = 1.0f;
        colors.fadeDuration = 0.1f;
        button.SetColors(colors);
    }

    // Red is enough, because each state colour in the fixture is a grey.
    float Tint() const { return image.GetCrossFadeColor().r; }

    Image& image = AddImage("Button", {0, 0}, {100, 40});
    Button& button = image.GetSceneObject().AddComponent<Button>();
};

TEST_F(SelectableTest, TheTargetGraphicDefaultsToTheGraphicOnItsObject) {
    EXPECT_EQ(button.TargetGraphic(), &image);
}

TEST_F(SelectableTest, StatesFollowThePointerAndTheSelection) {
    EXPECT_EQ(button.CurrentSelectionState(), State::Normal);
    MoveMouse({400, 300});
    EXPECT_EQ(button.CurrentSelectionState(), State::Highlighted);
    PressMouse();
    EXPECT_EQ(button.CurrentSelectionState(), State::Pressed);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &button.GetSceneObject());
    // The button is still held, but a press away from the object no longer shows as pressed. The
    // selection made by the press remains and decides the state.
    MoveMouse({700, 300});
    EXPECT_EQ(button.CurrentSelectionState(), State::Selected);
    ReleaseMouse();
    PressMouse();  // a press on nothing clears the selection
    EXPECT_EQ(button.CurrentSelectionState(), State::Normal);
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    button.SetInteractable(false);
    EXPECT_EQ(button.CurrentSelectionState(), State::Disabled);
}

TEST_F(SelectableTest, TheTintFadesOverTheFadeDurationInUnscaledTime) {
    // With scaled time stopped, the fade can advance on unscaled time alone.
    world.GetTime().SetTimeScale(0);
    EXPECT_FLOAT_EQ(Tint(), 1.0f);
    MoveMouse({400, 300});  // the fade to 0.8 starts in this frame
    EXPECT_FLOAT_EQ(Tint(), 1.0f);
    Step();
    EXPECT_NEAR(Tint(), 1.0f - 0.2f * 0.2f, 1e-5);  // 0.02 of 0.1 seconds
    // Together with the step above this makes 5 × 0.02 = 0.1 seconds, the whole fade. One more
    // step must not carry the tint past 0.8.
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_NEAR(Tint(), 0.8f, 1e-5);
    Step();
    EXPECT_NEAR(Tint(), 0.8f, 1e-5);
}

TEST_F(SelectableTest, TheMultiplierScalesTheStateColour) {
    ColorBlock colors = button.Colors();
    colors.colorMultiplier = 0.5f;
    colors.fadeDuration = 0;
    button.SetColors(colors);
    // The multiplier applies to alpha as well, and with no fade the new block shows without a
    // frame passing.
    EXPECT_EQ(image.GetCrossFadeColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    button.SetInteractable(false);
    EXPECT_EQ(image.GetCrossFadeColor(), (Color{0.25f, 0.25f, 0.25f, 0.25f}));
}

TEST_F(SelectableTest, EnablingShowsTheStateAtOnceAndDisablingResetsTheTint) {
    button.SetEnabled(false);
    // While the component is disabled, a change of state leaves the image white.
    button.SetInteractable(false);
    EXPECT_EQ(image.GetCrossFadeColor(), Color::WHITE);
    // The fade is still 0.1 seconds, yet the disabled colour appears without a step.
    button.SetEnabled(true);
    EXPECT_FLOAT_EQ(Tint(), 0.5f);
}

TEST_F(SelectableTest, WithoutColourTintTheGraphicIsLeftAlone) {
    button.SetTransition(Selectable::Transition::None);
    // The state still changes, but with no transition it does not reach the image.
    button.SetInteractable(false);
    EXPECT_EQ(image.GetCrossFadeColor(), Color::WHITE);
    EXPECT_THROW(button.SetTransition(static_cast<Selectable::Transition>(2)),
                 ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::runtime::test
