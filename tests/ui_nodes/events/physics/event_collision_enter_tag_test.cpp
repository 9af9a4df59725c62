#include "ui_nodes/events/physics/event_collision_enter_tag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/physics/circle_collider_2d.h"
#include "platform/runtime/physics/rigidbody_2d.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"
#include "support/target_journal_instruction.h"

namespace riposte::ui_nodes {
namespace {

using Journal = std::vector<std::string>;

// A pressure plate at the origin whose trigger fires on objects tagged "Player"; fixed steps
// of 0.02 s, one per frame. Visitors wait 10 units away until moved onto the plate.
class EventCollisionEnterTagTest : public ::testing::Test {
protected:
    static constexpr glm::vec3 AWAY{10.0f, 0.0f, 0.0f};

    // The plate's shape is added before its trigger, which picks the body to match.
    template <class Shape>
    framework::Trigger& AddPlate() {
        plate.AddComponent<Shape>();
        auto event = std::make_unique<EventCollisionEnterTag>();
        event->SetTag("Player");
        return plate.AddComponent<framework::Trigger>(
            std::move(event), testing::TargetJournalInstruction::List(runs));
    }
    template <class Shape>
    runtime::SceneObject& AddVisitor(const char* name, const char* tag) {
        runtime::SceneObject& visitor = world.CreateObject(name);
        visitor.SetTag(tag);
        visitor.GetTransform().SetPosition(AWAY);
        visitor.AddComponent<Shape>();
        return visitor;
    }
    // Moves the visitor onto the plate for one frame, then away again for one.
    void Touch(runtime::SceneObject& visitor) {
        visitor.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
        Step(1);
        visitor.GetTransform().SetPosition(AWAY);
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(0.02f);
    }

    Journal runs;  // outlives the world
    runtime::World world;
    runtime::SceneObject& plate = world.CreateObject("Plate");
};

TEST_F(EventCollisionEnterTagTest, TouchesBeforeATenthOfASecondOfStepsAreIgnored) {
    framework::Trigger& trigger = AddPlate<runtime::SphereCollider>();
    runtime::SceneObject& player = AddVisitor<runtime::SphereCollider>("Player", "Player");
    player.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});  // touching from the first step
    Step(1);
    player.GetTransform().SetPosition(AWAY);
    Step(1);
    Touch(player);  // steps 3 and 4: 0.08 s
    EXPECT_TRUE(runs.empty());
    const auto& event = static_cast<const EventCollisionEnterTag&>(*trigger.GetEvent());
    EXPECT_FALSE(event.CanExecute());

    Step(2);  // armed from the sixth step on
    EXPECT_TRUE(event.CanExecute());
    Touch(player);
    EXPECT_EQ(runs, (Journal{"Player"}));
    EXPECT_EQ(trigger.LastCollisionEntered(), &player);
}

TEST_F(EventCollisionEnterTagTest, OnlyTheChosenTagFiresAndOnlyWhileTheTriggerIsEnabled) {
    framework::Trigger& trigger = AddPlate<runtime::SphereCollider>();
    runtime::SceneObject& crate = AddVisitor<runtime::SphereCollider>("Crate", "Untagged");
    runtime::SceneObject& player = AddVisitor<runtime::SphereCollider>("Player", "Player");
    Step(6);
    Touch(crate);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(trigger.LastCollisionEntered(), nullptr);
    trigger.SetEnabled(false);
    Touch(player);
    EXPECT_TRUE(runs.empty());
    trigger.SetEnabled(true);
    Touch(player);
    EXPECT_EQ(runs, (Journal{"Player"}));
}

TEST_F(EventCollisionEnterTagTest, FiresOn2DCollisionsToo) {
    AddPlate<runtime::CircleCollider2D>();
    ASSERT_NE(plate.GetComponent<runtime::Rigidbody2D>(), nullptr);
    runtime::SceneObject& player = AddVisitor<runtime::CircleCollider2D>("Player", "Player");
    Touch(player);
    Step(4);
    EXPECT_TRUE(runs.empty());
    Touch(player);
    EXPECT_EQ(runs, (Journal{"Player"}));
}

}  // namespace
}  // namespace riposte::ui_nodes
