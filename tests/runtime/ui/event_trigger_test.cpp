/*
 * Drives the mouse over one image carrying an EventTrigger and checks which trigger entries run,
 * and in what order. Callbacks append labels to a journal, which each test compares with the
 * sequence it expects. Some tests also attach a PointerRecorder that writes to the same journal,
 * so its lines interleave with those of the trigger. Entries must be registered before the mouse
 * acts, since the journal holds what was heard from then on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/event_trigger.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

using Journal = std::vector<std::string>;

class EventTriggerTest : public UiTest {
protected:
    void Record(EventTriggerType type, const std::string& label) {
        trigger.AddEntry(type).callback.Subscribe(
            this, [this, label](PointerEventData&) { journal.push_back(label); });
    }

    // Covers (300, 200)..(500, 400), so the tests use (400, 300) as a hit and (700, 300) as a
    // miss. It is declared before the trigger because the trigger's initialiser uses it.
    Image& image = AddImage("Backdrop", {0, 0}, {200, 200});
    EventTrigger& trigger = image.GetSceneObject().AddComponent<EventTrigger>();
};

TEST_F(EventTriggerTest, EntriesAnswerTheirEventsInTheOrderAdded) {
    Record(EventTriggerType::PointerClick, "click");
    Record(EventTriggerType::PointerEnter, "enter");
    Record(EventTriggerType::PointerDown, "down 1");
    // A second entry for the same type adds to the first rather than replacing it. Across types
    // the order of events decides: "click" is registered first yet follows "up".
    Record(EventTriggerType::PointerDown, "down 2");
    Record(EventTriggerType::PointerUp, "up");
    Record(EventTriggerType::PointerExit, "exit");
    Record(EventTriggerType::Scroll, "scroll");
    Click({400, 300});
    mouse.Scroll({0, 1});
    Step();
    MoveMouse({700, 300});
    EXPECT_EQ(journal, (Journal{"enter", "down 1", "down 2", "up", "click", "scroll", "exit"}));
}

TEST_F(EventTriggerTest, DragEntriesFollowTheDrag) {
    Record(EventTriggerType::BeginDrag, "begin");
    Record(EventTriggerType::Drag, "drag");
    Record(EventTriggerType::EndDrag, "end");
    Record(EventTriggerType::Drop, "drop");
    MoveMouse({400, 300});
    PressMouse();
    MoveMouse({450, 300});
    ReleaseMouse();
    // Released over the object it was pressed on: that is a click, not a drop.
    EXPECT_EQ(journal, (Journal{"begin", "drag", "end"}));
    journal.clear();
    Image& source = AddImage("Source", {-250, 0}, {100, 100});  // (100, 250)..(200, 350)
    // In the list below, "drop" comes from the trigger on the backdrop, and the "source." lines
    // come from this recorder.
    source.GetSceneObject().AddComponent<PointerRecorder>(journal, "source");
    MoveMouse({150, 300});
    PressMouse();
    MoveMouse({400, 300});
    ReleaseMouse();
    // Hover comes first in a frame: the source is left before the drag begins.
    EXPECT_EQ(journal, (Journal{"source.Enter", "source.Down", "source.Exit", "source.BeginDrag",
                                "source.Drag", "source.Up", "drop", "source.EndDrag"}));
}

TEST_F(EventTriggerTest, AnEntryCanCloseThePopUpItBelongsTo) {
    trigger.AddEntry(EventTriggerType::PointerDown)
        .callback.Subscribe(this,
                            [this](PointerEventData&) { world.Destroy(image.GetSceneObject()); });
    Record(EventTriggerType::PointerUp, "up");
    // The reference is taken while the object lives, and it tests false once the callback has
    // destroyed it.
    const Ref<SceneObject> popUp = &image.GetSceneObject();
    MoveMouse({400, 300});
    PressMouse();
    EXPECT_FALSE(popUp);
    // The release comes after its pressed object is gone, so the "up" entry must stay silent.
    ReleaseMouse();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(EventTriggerTest, ItTakesEveryEventEvenWithoutAnEntry) {
    // Records what gets past the trigger: entering is reported on the canvas too, while the press,
    // release and click stop at the image.
    canvas->GetSceneObject().AddComponent<PointerRecorder>(journal, "canvas");
    Click({400, 300});
    EXPECT_EQ(journal, (Journal{"canvas.Enter"}));
    EXPECT_THROW(trigger.AddEntry(static_cast<EventTriggerType>(10)), ArgumentOutOfRangeError);
    EXPECT_EQ(trigger.Triggers().size(), 0u);
}

}  // namespace
}  // namespace riposte::runtime::test
