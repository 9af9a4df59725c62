#pragma once
// A World with an 800 × 600 screen and one root canvas at scale 1 (so canvas units are screen
// pixels and the canvas centre is (400, 300)), helpers to build elements and to script the
// mouse, and a component that journals every pointer event it receives.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "../input/vec2_print.h"
#include "platform/runtime/ui/canvas.h"
#include "platform/runtime/ui/event_handlers.h"
#include "platform/runtime/ui/image.h"
#include "platform/runtime/ui/rect.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime::test {

inline constexpr glm::vec2 SCREEN_CENTRE{400.0f, 300.0f};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.position.x, expected.position.x, tolerance);
    EXPECT_NEAR(actual.position.y, expected.position.y, tolerance);
    EXPECT_NEAR(actual.size.x, expected.size.x, tolerance);
    EXPECT_NEAR(actual.size.y, expected.size.y, tolerance);
}

// Appends "<label>.<Event>" for every pointer event it receives.
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler,
                        public IScrollHandler {
public:
    PointerRecorder(std::vector<std::string>& journal, std::string label)
        : m_Journal(&journal), m_Label(std::move(label)) {}

    void OnPointerEnter(PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(PointerEventData&) override { Record("Exit"); }
    void OnPointerDown(PointerEventData&) override { Record("Down"); }
    void OnPointerUp(PointerEventData&) override { Record("Up"); }
    void OnPointerClick(PointerEventData&) override { Record("Click"); }
    void OnBeginDrag(PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Record("Drag"); }
    void OnEndDrag(PointerEventData&) override { Record("EndDrag"); }
    void OnDrop(PointerEventData&) override { Record("Drop"); }
    void OnScroll(PointerEventData&) override { Record("Scroll"); }

private:
    void Record(const char* event) { m_Journal->push_back(m_Label + "." + event); }

    std::vector<std::string>* m_Journal;
    std::string m_Label;
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        world.GetScreen().SetSize(800, 600);
        canvas = &world.CreateObject("Canvas").AddComponent<Canvas>();
        canvasRect = canvas->GetSceneObject().GetComponent<RectTransform>();
    }

    // An element with centred anchors and pivot, its centre `offset` from its parent's centre
    // (the canvas when nullptr).
    RectTransform& AddRect(const std::string& name, glm::vec2 offset, glm::vec2 size,
                           RectTransform* parent = nullptr) {
        SceneObject& object =
            world.CreateObject(name, &(parent != nullptr ? *parent : *canvasRect).GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return rect;
    }
    // The same with an Image: a raycast target.
    Image& AddImage(const std::string& name, glm::vec2 offset, glm::vec2 size,
                    RectTransform* parent = nullptr) {
        return AddRect(name, offset, size, parent).GetSceneObject().AddComponent<Image>();
    }

    void Step() { world.Step(FRAME); }
    void MoveMouse(glm::vec2 screenPoint) {
        mouse.MoveTo(screenPoint);
        Step();
    }
    void PressMouse(MouseButton button = MouseButton::Left) {
        mouse.Press(button);
        Step();
    }
    void ReleaseMouse(MouseButton button = MouseButton::Left) {
        mouse.Release(button);
        Step();
    }
    // Moves there, presses and releases the left button: three frames.
    void Click(glm::vec2 screenPoint) {
        MoveMouse(screenPoint);
        PressMouse();
        ReleaseMouse();
    }

    static constexpr float FRAME = 0.02f;

    World world;
    Mouse& mouse = world.GetInput().GetMouse();
    Touchscreen& touchscreen = *world.GetInput().CurrentTouchscreen();
    EventSystem& events = world.GetEventSystem();
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
    std::vector<std::string> journal;
};

}  // namespace riposte::runtime::test
