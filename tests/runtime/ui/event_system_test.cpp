/*
 * Checks which objects the event system sends pointer events to, and in which order. The fixture
 * nests a child image in a panel and gives both a PointerRecorder that writes entries such as
 * "child.Down" to one shared journal, so a single comparison covers both the receivers and the
 * order. A test moves a simulated mouse or touch, lets a frame pass and takes the journal. Other
 * tests use Raycast, buttons or event triggers to check sorting, drags that take over a press, and
 * objects destroyed by a handler.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/button.h"
#include "platform/runtime/ui/event_system.h"
#include "platform/runtime/ui/event_trigger.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

using Journal = std::vector<std::string>;

class EventSystemTest : public UiTest {
protected:
    // A 200 × 200 panel centred on the screen, (300, 200)..(500, 400), with a 50 × 50 child at
    // its centre, (375, 275)..(425, 325); both journal their events.
    EventSystemTest() {
        // Runs after the images declared below are built. `child` takes the panel as its parent,
        // so `panel` must stay declared before it.
        panel.GetSceneObject().AddComponent<PointerRecorder>(journal, "panel");
        child.GetSceneObject().AddComponent<PointerRecorder>(journal, "child");
    }

    // Empties the journal as it returns it, so each comparison sees only the events since the last
    // call. Calling it without using the result discards the events of the setup.
    Journal Take() { return std::exchange(journal, {}); }

    Image& panel = AddImage("Panel", {0, 0}, {200, 200});
    Image& child = AddImage("Child", {0, 0}, {50, 50}, panel.GetRectTransform());
};

TEST_F(EventSystemTest, HoverEntersAndExitsEachLevelOnce) {
    MoveMouse({310, 210});
    EXPECT_EQ(Take(), (Journal{"panel.Enter"}));
    MoveMouse({400, 300});
    // The pointer is still within the panel's hierarchy, so the panel gets no Exit here and no
    // second Enter on the way back.
    EXPECT_EQ(Take(), (Journal{"child.Enter"}));
    MoveMouse({401, 301});
    EXPECT_EQ(Take(), Journal{});
    MoveMouse({310, 210});
    EXPECT_EQ(Take(), (Journal{"child.Exit"}));
    MoveMouse({400, 300});
    MoveMouse({700, 300});
    // Leaving both at once exits the innermost object first.
    EXPECT_EQ(Take(), (Journal{"child.Enter", "child.Exit", "panel.Exit"}));
}

TEST_F(EventSystemTest, ATouchHoversOnlyWhileDown) {
    touchscreen.BeginTouch(2, {400, 300});
    Step();
    // Enter goes to each level, while Down goes only to the first object up the hierarchy that
    // handles it, here the child.
    EXPECT_EQ(Take(), (Journal{"child.Enter", "panel.Enter", "child.Down"}));
    EXPECT_TRUE(events.IsPointerOverGameObject(2));
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    // Without an id the question is about the mouse, which the touch does not move.
    EXPECT_FALSE(events.IsPointerOverGameObject());
    touchscreen.EndTouch(2);
    Step();
    EXPECT_EQ(Take(), (Journal{"child.Up", "child.Click", "child.Exit", "panel.Exit"}));
    EXPECT_FALSE(events.IsPointerOverGameObject(2));
}

TEST_F(EventSystemTest, PointerOverUserInterfaceFollowsTheMouse) {
    MoveMouse({100, 100});
    EXPECT_FALSE(events.IsPointerOverGameObject());
    MoveMouse({320, 220});
    EXPECT_TRUE(events.IsPointerOverGameObject());
    // The mouse buttons share one position, so hovering holds for the right button's pointer too,
    // while an unknown id gives false.
    EXPECT_TRUE(events.IsPointerOverGameObject(PointerEventData::MOUSE_RIGHT_ID));
    EXPECT_FALSE(events.IsPointerOverGameObject(42));
    EXPECT_EQ(events.GetPointerEventData(PointerEventData::MOUSE_LEFT_ID)->pointerEnter.Get(),
              &panel.GetSceneObject());
    EXPECT_EQ(events.GetPointerEventData(10), nullptr);
    // Hidden user interface is not hit.
    canvas->GetSceneObject().SetActive(false);
    // The mouse stays put; the frame makes the event system look again at what lies under it.
    Step();
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ADragBeginsOnlyPastTheThreshold) {
    MoveMouse({400, 300});
    PressMouse();
    Take();
    // Distance counts from the press point: √(6² + 6²) ≈ 8.5 and √(7² + 7²) ≈ 9.9 stay below the
    // threshold, and exactly 10 reaches it.
    MoveMouse({406, 306});  // 8.5 pixels away
    EXPECT_EQ(Take(), Journal{});
    MoveMouse({407, 307});  // 9.9 pixels away
    EXPECT_EQ(Take(), Journal{});
    MoveMouse({410, 300});  // 10 pixels away
    // The frame that starts the drag also sends the first Drag.
    EXPECT_EQ(Take(), (Journal{"child.BeginDrag", "child.Drag"}));
    Step();  // not moving: no drag event
    MoveMouse({412, 300});
    EXPECT_EQ(Take(), (Journal{"child.Drag"}));
    ReleaseMouse();
    // Released where it was pressed after a drag: a click still follows, then the drag ends.
    EXPECT_EQ(Take(), (Journal{"child.Up", "child.Click", "child.EndDrag"}));
}

TEST_F(EventSystemTest, TheThresholdCanBeChanged) {
    events.SetPixelDragThreshold(2);
    EXPECT_THROW(events.SetPixelDragThreshold(-1), ArgumentError);
    MoveMouse({400, 300});
    PressMouse();
    Take();
    // The refused -1 left the threshold at 2, so moving 2 pixels is enough.
    MoveMouse({402, 300});
    EXPECT_EQ(Take(), (Journal{"child.BeginDrag", "child.Drag"}));
}

TEST_F(EventSystemTest, ADragReleasedElsewhereDropsThere) {
    Image& target = AddImage("Target", {300, 0}, {100, 100});  // (650, 250)..(750, 350)
    target.GetSceneObject().AddComponent<PointerRecorder>(journal, "target");
    MoveMouse({400, 300});
    PressMouse();
    MoveMouse({700, 300});
    Take();
    ReleaseMouse();
    // The object under the pointer gets the Drop, before EndDrag reaches the dragged one. There is
    // no Click, as the release was not over the pressed object.
    EXPECT_EQ(Take(), (Journal{"child.Up", "target.Drop", "child.EndDrag"}));
}

// Takes drags only, as a scrolling list does.
class DragOnly : public Component, public IDragHandler {
public:
    void OnDrag(PointerEventData& eventData) override { lastDrag = eventData.position; }
    glm::vec2 lastDrag{0.0f};
};

TEST_F(EventSystemTest, ADragTakingOverAPressCancelsItsClick) {
    RectTransform& list = AddRect("List", {0, -200}, {300, 100});  // (250, 50)..(550, 150)
    auto& dragged = list.GetSceneObject().AddComponent<DragOnly>();
    Image& item = AddImage("Item", {0, 0}, {100, 50}, &list);
    auto& button = item.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    // The address of `clicks` serves only as the subscriber's identity here.
    button.onClick.Subscribe(&clicks, [&] { ++clicks; });
    MoveMouse({400, 100});
    PressMouse();
    // The pointer has moved 30 pixels, past the threshold. The button takes no drags, so the list
    // above it gets the drag, and the press, held by a different object, is given up.
    MoveMouse({400, 130});
    EXPECT_EQ(dragged.lastDrag, glm::vec2(400, 130));
    // The button got its pointer-up when the drag took over: it no longer looks pressed.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);
    // Goes back over the button before releasing, so that only the cancelled press can be what
    // prevents the click.
    MoveMouse({400, 100});
    ReleaseMouse();
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ScrollGoesToTheFirstScrollHandlerUp) {
    MoveMouse({400, 300});
    Take();
    mouse.Scroll({0, 1});
    Step();
    EXPECT_EQ(Take(), (Journal{"child.Scroll"}));
    // The child's image is still hit, but its disabled recorder no longer handles events, so the
    // scroll goes on up to the panel.
    child.GetSceneObject().GetComponent<PointerRecorder>()->SetEnabled(false);
    mouse.Scroll({0, -2});
    Step();
    EXPECT_EQ(Take(), (Journal{"panel.Scroll"}));
    EXPECT_EQ(events.GetPointerEventData(PointerEventData::MOUSE_LEFT_ID)->scrollDelta,
              glm::vec2(0, -2));
}

TEST_F(EventSystemTest, HigherSortingOrdersAreOnTop) {
    SceneObject& overlayObject = world.CreateObject("Overlay");
    auto& overlay = overlayObject.AddComponent<Canvas>();
    Image& cover =
        AddImage("Cover", {0, 0}, {800, 600}, overlayObject.GetComponent<RectTransform>());
    // Both canvases have the same sorting order, so the one enabled later wins. Orders of -1 and 1
    // then put the cover below and above the panel's canvas whatever the enabling order.
    EXPECT_EQ(events.Raycast({400, 300}), &cover);  // enabled later, same order
    overlay.SetSortingOrder(-1);
    EXPECT_EQ(events.Raycast({400, 300}), &child);
    overlay.SetSortingOrder(1);
    EXPECT_EQ(events.Raycast({400, 300}), &cover);
    overlay.SetEnabled(false);
    EXPECT_EQ(events.Raycast({400, 300}), &child);
}

TEST_F(EventSystemTest, AnObjectDestroyedByAHandlerGetsNothingMore) {
    auto& trigger = child.GetSceneObject().AddComponent<EventTrigger>();
    // The handler destroys the child while its own press is being handled. The journal is cleared
    // after that, so the checks below cover only what comes later.
    trigger.AddEntry(EventTriggerType::PointerDown)
        .callback.Subscribe(this,
                            [this](PointerEventData&) { world.Destroy(child.GetSceneObject()); });
    MoveMouse({400, 300});
    PressMouse();
    Take();
    ReleaseMouse();
    // The pressed object is gone, so the release sends neither Up nor Click, and the panel does
    // not get them in its place.
    EXPECT_EQ(Take(), Journal{});
    MoveMouse({401, 300});
    EXPECT_EQ(Take(), Journal{});  // the panel, under the pointer all along, stays entered
    EXPECT_EQ(events.Raycast({400, 300}), &panel);
}

TEST_F(EventSystemTest, ACancelledTouchNeitherClicksNorDrops) {
    touchscreen.BeginTouch(0, {400, 300});
    Step();
    // Moves 20 pixels, so a drag is under way when the touch is cancelled.
    touchscreen.MoveTouch(0, {420, 300});
    Step();
    Take();
    touchscreen.CancelTouch(0);
    Step();
    // Up and EndDrag still come, so handlers can clean up, but Click and Drop are left out.
    EXPECT_EQ(Take(), (Journal{"child.Up", "child.EndDrag", "child.Exit", "panel.Exit"}));
}

TEST_F(EventSystemTest, TouchesAreIndependentPointers) {
    touchscreen.BeginTouch(0, {400, 300});
    touchscreen.BeginTouch(1, {310, 210});
    Step();
    // The panel is entered twice, once for each touch, because hovering is tracked per pointer.
    EXPECT_EQ(Take(),
              (Journal{"child.Enter", "panel.Enter", "child.Down", "panel.Enter", "panel.Down"}));
    touchscreen.EndTouch(1);
    Step();
    EXPECT_EQ(Take(), (Journal{"panel.Up", "panel.Click", "panel.Exit"}));
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    // Ending touch 1 left the press of touch 0 as it was.
    EXPECT_EQ(events.GetPointerEventData(0)->pointerPress.Get(), &child.GetSceneObject());
}

TEST_F(EventSystemTest, RemovingTheTouchscreenCancelsItsTouches) {
    touchscreen.BeginTouch(0, {400, 300});
    Step();
    Take();
    world.GetInput().SetTouchscreenPresent(false);
    Step();
    // The touch ends as if cancelled: Up without Click. There is no EndDrag because it had not
    // moved, so no drag had begun.
    EXPECT_EQ(Take(), (Journal{"child.Up", "child.Exit", "panel.Exit"}));
}

}  // namespace
}  // namespace riposte::runtime::test
