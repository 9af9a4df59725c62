/*
 * Moves a simulated mouse over sphere colliders in front of the camera and records the drag and
 * hover events the manager sends. A hover cast finds the part under the pointer, a press picks the
 * property keys for that part, and later movement arrives as scaled deltas. The body drag tests
 * follow the same events one stage further, through a panel slider to the recorded body calls.
 * Hover results come one frame late, so a part has to be hovered before the press.
 */
#include "customizer/ui/tailor_ui_manager.h"

#include <string>
#include <vector>

#include "customizer/ui/option_slider.h"
#include "customizer/ui/ui_fixture.h"
#include "platform/runtime/audio/audio_source.h"
#include "platform/runtime/ui/slider.h"

namespace riposte::customizer::test {
namespace {

// One onDrag call. The keys are stored as copies because the callback receives them by reference.
struct DragEvent {
    std::string partX;
    std::string partY;
    float deltaX;
    float deltaY;
    bool first;
    bool last;
};

class TailorUiManagerTest : public UiFixture {
protected:
    TailorUiManagerTest() {
        m_Manager.onDrag.Subscribe(this, [this](const std::string& x, const std::string& y,
                                                float dx, float dy, bool first, bool last) {
            drags.push_back({x, y, dx, dy, first, last});
        });
        m_Manager.onHover.Subscribe(this,
                                    [this](const std::string& part) { hovers.push_back(part); });
        // Part colliders are placed on the camera's axis, so a pointer at the centre of the screen
        // hits them.
        Mouse().MoveTo(Centre());
    }
    // Presses over the part (hovered the frame before), then drags by `move` pixels.
    void PressAndDrag(glm::vec2 move) {
        // The first step casts and the second receives the result, so the press already knows the
        // hovered part.
        Step();
        Step();
        // Press and move are stepped separately to get two events: one with first set, then one
        // carrying the movement. The button is never released here, so neither event is the last
        // of its drag.
        Mouse().Press(runtime::MouseButton::Left);
        Step();
        Mouse().MoveTo(Centre() + move);
        Step();
    }

    std::vector<DragEvent> drags;
    std::vector<std::string> hovers;
};

// The deltas are what the move should produce at the fixture's canvas scale, where 100 pixels
// count as 1.
struct DragCase {
    const char* collider;
    glm::vec2 move;
    const char* partX;
    const char* partY;
    float deltaX;
    float deltaY;
};

class DragKeysTest : public TailorUiManagerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragKeysTest, PressChoosesKeysAndSignsFromTheHoveredPart) {
    const DragCase& c = GetParam();
    AddPartCollider(c.collider);
    PressAndDrag(c.move);
    // Has to be an ASSERT, since the lines below index both entries.
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_TRUE(drags[0].first);
    EXPECT_EQ(drags[0].partX, c.partX);
    EXPECT_EQ(drags[0].partY, c.partY);
    EXPECT_FALSE(drags[1].first);
    EXPECT_FALSE(drags[1].last);
    EXPECT_FLOAT_EQ(drags[1].deltaX, c.deltaX);
    EXPECT_FLOAT_EQ(drags[1].deltaY, c.deltaY);
}

// The sign depends on the side as well as the part: the same 100 pixels to the right give −1 on
// upperarm_r and 1 on upperarm_l. An empty key means the part has no property on that axis, yet
// the delta is still sent, as collider_cheekbones_l shows with an empty partY and a deltaY of −1.
INSTANTIATE_TEST_SUITE_P(
    Table, DragKeysTest,
    ::testing::Values(
        DragCase{"upperarm_r", {100, 0}, "BodyCustomization_UpperArmScale", "", -1.0f, 0.0f},
        DragCase{"upperarm_l", {100, 0}, "BodyCustomization_UpperArmScale", "", 1.0f, 0.0f},
        DragCase{"collider_chin", {0, 100}, "", "mod_chin_size", 0.0f, -1.0f},
        DragCase{"collider_nose", {0, 100}, "mod_nose_size", "mod_nose_height", 0.0f, 1.0f},
        DragCase{"collider_jaw_r", {100, 0}, "mod_jaw_width", "mod_jaw_height", 1.0f, 0.0f},
        DragCase{"collider_mouth", {100, 100}, "mod_mouth_size", "mod_mouth_height", 1.0f, 1.0f},
        DragCase{"collider_cheekbones_l", {100, 100}, "mod_cheekbone_size", "", -1.0f, -1.0f},
        DragCase{"collider_cheeks_r", {100, 100}, "mod_cheeks_size", "", 1.0f, -1.0f},
        DragCase{"collider_eye_l", {100, 100}, "mod_eyes_narrow", "mod_eyes_height", 1.0f, 1.0f},
        DragCase{"spine_05",
                 {0, 100},
                 "BodyCustomization_ShoulderWidth",
                 "BodyCustomization_TorsoHeight",
                 0.0f,
                 -1.0f}),
    [](const ::testing::TestParamInfo<DragCase>& param) {
        // Test name suffixes must be unique and made of letters, digits and underscores, so each
        // collider may appear only once in the table.
        return std::string(param.param.collider);
    });

TEST_F(TailorUiManagerTest, DeltasAreDividedByTheCanvasScaleFactor) {
    m_ManagerObject.GetComponentInChildren<runtime::Canvas>()->SetScaleFactor(2.0f);
    AddPartCollider("upperarm_l");
    PressAndDrag({100, 0});
    ASSERT_EQ(drags.size(), 2u);
    // 100 pixels give 1 at scale 1, and 1 / 2 = 0.5 here.
    EXPECT_FLOAT_EQ(drags[1].deltaX, 0.5f);
}

TEST_F(TailorUiManagerTest, HoverLagsOneFrameAndPausesWhileHeld) {
    AddPartCollider("head");
    Step();
    ASSERT_EQ(hovers.size(), 1u);
    EXPECT_EQ(hovers[0], "");  // the first cast's result comes a frame later
    Step();
    EXPECT_EQ(hovers.back(), "head");
    Mouse().Press(runtime::MouseButton::Left);
    Step();
    Step();
    // Still the two events from before the press: the two held frames added none.
    EXPECT_EQ(hovers.size(), 2u);
    Mouse().Release(runtime::MouseButton::Left);
    Step();
    // Hovering is reported again in the very first frame after the release.
    EXPECT_EQ(hovers.size(), 3u);
}

TEST_F(TailorUiManagerTest, PressOnEmptySpaceDragsWithEmptyKeys) {
    PressAndDrag({100, 100});
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[0].partX, "");
    EXPECT_EQ(drags[0].partY, "");
    EXPECT_TRUE(drags[0].first);
}

TEST_F(TailorUiManagerTest, NoCanvasNoDragEvents) {
    // The scale factor comes from the canvas. Without one even the press event, which needs no
    // delta, is not sent.
    m_World.Destroy(*m_ManagerObject.GetComponentInChildren<runtime::Canvas>());
    PressAndDrag({100, 0});
    EXPECT_TRUE(drags.empty());
}

TEST_F(TailorUiManagerTest, ADestroyedCustomizerNoLongerListens) {
    Step();
    // Subscriptions are looked up by the subscriber's address, so the customizer's address serves
    // as the key before and after its destruction.
    EXPECT_TRUE(m_Manager.onHover.IsSubscribed(&m_Customizer));
    m_World.Destroy(m_Character);
    EXPECT_FALSE(m_Manager.onHover.IsSubscribed(&m_Customizer));
    EXPECT_FALSE(m_Manager.onDrag.IsSubscribed(&m_Customizer));
}

TEST_F(TailorUiManagerTest, SecondManagerDestroysItself) {
    runtime::SceneObject& other = m_World.CreateObject("Other");
    // The duplicate gives way as soon as it is added, without a step, and takes its whole object
    // with it. The first manager stays the world's instance.
    other.AddComponent<Tailor_UI_Manager>();
    EXPECT_TRUE(other.IsDestroyed());
    EXPECT_EQ(Tailor_UI_Manager::instance(m_World), &m_Manager);
}

TEST_F(TailorUiManagerTest, PlayUiAudioPicksTheClipOrKeepsTheCurrentOne) {
    auto& source = m_ManagerObject.AddComponent<runtime::AudioSource>();
    auto click = std::make_shared<runtime::AudioClip>("Click", 1.0f);
    auto other = std::make_shared<runtime::AudioClip>("Other", 1.0f);
    m_Manager.UISounds = {click};
    source.SetClip(other);
    // Index 3 is past the single entry of UISounds, so the source keeps its clip but still plays
    // it.
    m_Manager.playUIAudio(3);
    EXPECT_EQ(source.GetClip(), other);
    EXPECT_TRUE(source.IsPlaying());
    m_Manager.playUIAudio(0);
    EXPECT_EQ(source.GetClip(), click);
}

// The body interaction as a player does it: the drag reaches the slider bound to the key,
// which shapes the body.
class BodyDragTest : public TailorUiManagerTest {
protected:
    void SetUpSlider(std::string property) {
        // The template runs this function after SetUpSlider has returned, so the property name is
        // captured by value. The panel is built during the first steps, so a test must set the
        // slider up before it steps.
        SetPanel([property](runtime::SceneObject& root) {
            runtime::SceneObject& row =
                root.GetWorld().CreateObject("Slider", &root.GetTransform());
            auto& widget = row.AddComponent<runtime::Slider>();
            // The range has to reach below zero, or the −1 expected from an arm drag could not be
            // stored.
            widget.SetMinValue(-2.0f);
            widget.SetMaxValue(2.0f);
            auto& option = row.AddComponent<Option_Slider>();
            option.Property.propertyName = property;
            option.UsesDragCustomization = true;
        });
    }
    // Usable only once a step has built the panel, because both lookups are dereferenced.
    runtime::Slider& Widget() {
        return *Panel()->GetSceneObject().GetComponentInChildren<runtime::Slider>();
    }
};

TEST_F(BodyDragTest, RightUpperArmDragMovesTheSliderDown) {
    SetUpSlider("BodyCustomization_UpperArmScale");
    AddPartCollider("upperarm_r");
    PressAndDrag({100, 0});
    // The slider starts at 0 and the drag's delta of −1 is added to it.
    EXPECT_FLOAT_EQ(Widget().Value(), -1.0f);
    const auto& calls = m_Character.GetComponent<RecordingBody>()->calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, "BodyCustomization_UpperArmScale");
    EXPECT_FLOAT_EQ(calls.back().second, -1.0f);
}

TEST_F(BodyDragTest, EmptySpaceOnlyClearsTheHighlight) {
    SetUpSlider("BodyCustomization_UpperArmScale");
    PressAndDrag({100, 0});
    EXPECT_FLOAT_EQ(Widget().Value(), 0.0f);
    // Empty keys match no slider. The empty list also shows that building the panel does not
    // itself send the slider's value to the body.
    EXPECT_TRUE(m_Character.GetComponent<RecordingBody>()->calls.empty());
}

}  // namespace
}  // namespace riposte::customizer::test
