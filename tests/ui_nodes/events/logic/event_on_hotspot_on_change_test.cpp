/*
 * Checks that an event runs its trigger's instructions when a hotspot activates or deactivates.
 * The fixture moves a player in and out of the hotspot's radius and steps the world, and a journal
 * collects the name of the target of each run. Subscription counts are checked beside the journal,
 * so leftover or doubled subscriptions show up directly.
 */
#include "ui_nodes/events/logic/event_on_hotspot_on_change.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/world/world.h"
#include "support/target_journal_instruction.h"

namespace riposte::ui_nodes {
namespace {

using framework::Hotspot;
using Journal = std::vector<std::string>;

// A hotspot of radius 1 at the origin watching the player, who starts far away.
class EventOnHotspotOnChangeTest : public ::testing::Test {
protected:
    EventOnHotspotOnChangeTest() {
        hotspot.SetRadius(1.0f);
        hotspot.SetTarget(&player);
        player.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    }
    // Ownership of the event passes to the trigger, so a test must configure it first or reach it
    // later through GetEvent().
    framework::Trigger& AddTrigger(runtime::SceneObject& object,
                                   std::unique_ptr<EventOnHotspotOnChange> event) {
        return object.AddComponent<framework::Trigger>(
            std::move(event), testing::TargetJournalInstruction::List(runs));
    }
    // The hotspot reacts during the step, so moving the player without one would leave the journal
    // unchanged.
    void MovePlayer(float x) {
        player.GetTransform().SetPosition({x, 0.0f, 0.0f});
        world.Step(0.02f);
    }

    Journal runs;  // outlives the world, whose tear-down may still fire the event
    runtime::World world;
    runtime::SceneObject& spot = world.CreateObject("Spot");
    Hotspot& hotspot = spot.AddComponent<Hotspot>();
    runtime::SceneObject& player = world.CreateObject("Player");
};

// Going to 0.5 enters the radius of 1 and going to 3 leaves it, one entry each. A doubled
// subscription would give four entries. Disabling has to remove both subscriptions, so the last
// entry into the radius adds nothing.
TEST_F(EventOnHotspotOnChangeTest, TwoEnablesLeaveOneSubscriptionAndBothChangesFire) {
    framework::Trigger& trigger = AddTrigger(spot, std::make_unique<EventOnHotspotOnChange>());
    trigger.GetEvent()->OnEnable(trigger);  // a second enable, no disable between
    EXPECT_EQ(hotspot.onActivate.Count(), 1u);
    EXPECT_EQ(hotspot.onDeactivate.Count(), 1u);

    MovePlayer(0.5f);
    MovePlayer(3.0f);
    EXPECT_EQ(runs, (Journal{"Spot", "Spot"}));  // the trigger's own object is the target

    trigger.SetEnabled(false);
    EXPECT_EQ(hotspot.onActivate.Count(), 0u);
    EXPECT_EQ(hotspot.onDeactivate.Count(), 0u);
    MovePlayer(0.5f);
    EXPECT_EQ(runs.size(), 2u);
}

// The door's event listens to the hotspot on another object, yet the journal names the door. The
// lamp's event finds no hotspot and must neither fail nor subscribe, which keeps the count at one.
TEST_F(EventOnHotspotOnChangeTest, AHotspotElsewhereCanBeChosenAndNoneIsIgnored) {
    auto event = std::make_unique<EventOnHotspotOnChange>();
    event->SetHotspot(framework::GetSceneObjectInstance::Create(&spot));
    runtime::SceneObject& door = world.CreateObject("Door");
    AddTrigger(door, std::move(event));
    runtime::SceneObject& lamp = world.CreateObject("Lamp");
    AddTrigger(lamp, std::make_unique<EventOnHotspotOnChange>());  // no hotspot on the lamp
    MovePlayer(0.0f);
    EXPECT_EQ(runs, (Journal{"Door"}));
    EXPECT_EQ(hotspot.onActivate.Count(), 1u);
}

}  // namespace
}  // namespace riposte::ui_nodes
