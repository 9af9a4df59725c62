/*
 * Runs a Trigger inside a small World and checks its two jobs: passing component hooks, collisions
 * and commands on to its ScriptEvent, and running its instructions on Execute. The event writes to
 * one journal and the instruction to another, so a test can tell the two paths apart. The
 * recording event does not start the instructions; they run when a test calls Execute.
 */
#include "platform/framework/triggers/trigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/physics/circle_collider_2d.h"
#include "platform/runtime/physics/rigidbody.h"
#include "platform/runtime/physics/rigidbody_2d.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

using Journal = std::vector<std::string>;

// Journals every hook the trigger forwards.
class RecordingEvent final : public ScriptEvent {
public:
    explicit RecordingEvent(Journal& journal) : m_Journal(&journal) {}
    void OnAwake(Trigger&) override { m_Journal->push_back("Awake"); }
    void OnEnable(Trigger&) override { m_Journal->push_back("Enable"); }
    void OnDisable(Trigger&) override { m_Journal->push_back("Disable"); }
    void OnFixedUpdate(Trigger&) override { m_Journal->push_back("Fixed"); }
    void OnCollisionEnter3D(Trigger&, const runtime::Collision& c) override {
        // The collision names the other party, so a trigger on Door writes the name of the rock.
        m_Journal->push_back("Enter " + c.gameObject->GetName());
    }
    void OnReceiveCommand(Trigger& trigger, const TriggerCommand& command) override {
        m_Journal->push_back(trigger.GetSceneObject().GetName() + " got " +
                             std::to_string(command.id) + " about " +
                             command.target.Get()->GetName());
    }

private:
    Journal* m_Journal;
};

// Journals "<self> -> <target>" when it starts and "done" a frame later.
class TargetInstruction final : public ScriptInstruction {
public:
    explicit TargetInstruction(Journal& journal) : m_Journal(&journal) {}
    runtime::Task<> Run(ScriptArgs args) const override {
        // Copied to a local before the coroutine suspends, so the line after the wait reads it
        // from the coroutine's own frame and does not go through this.
        Journal* journal = m_Journal;
        journal->push_back(args.Self()->GetName() + " -> " +
                           (args.Target() != nullptr ? args.Target()->GetName() : "none"));
        // The run waits here for a frame. If it is cancelled meanwhile, "done" is not written.
        co_await runtime::NextFrame(args.Self()->GetWorld().GetTasks());
        journal->push_back("done");
    }
    std::string GetTitle() const override { return "Target"; }

private:
    Journal* m_Journal;
};

class TriggerTest : public ::testing::Test {
protected:
    Trigger& AddTrigger(runtime::SceneObject& owner) {
        ScriptInstructions instructions;
        instructions.Add(std::make_unique<TargetInstruction>(runs));
        // The component takes over both the event and the instructions, while the journals they
        // point to stay with the fixture.
        return owner.AddComponent<Trigger>(std::make_unique<RecordingEvent>(hooks),
                                           std::move(instructions));
    }

    // The journals outlive the world, whose tear-down still calls the event.
    Journal hooks;
    Journal runs;
    runtime::World world;
    runtime::SceneObject& object = world.CreateObject("Door");
};

TEST_F(TriggerTest, ForwardsItsHooksToTheEvent) {
    Trigger& trigger = AddTrigger(object);
    world.Step(0.02f);  // one fixed step
    trigger.SetEnabled(false);
    // Awake comes before Enable, and both come before the first fixed update.
    EXPECT_EQ(hooks, (Journal{"Awake", "Enable", "Fixed", "Disable"}));
}

TEST_F(TriggerTest, ACommandReachesTheEventsOfTheObjectsEnabledTriggers) {
    AddTrigger(object);
    AddTrigger(object).SetEnabled(false);
    // Of the three triggers, one is disabled and one belongs to another object, so a command sent
    // to Door must produce exactly one line.
    AddTrigger(world.CreateObject("Wall"));
    runtime::SceneObject& knight = world.CreateObject("Knight");
    world.Step(0.02f);
    // Drops the lines written during set-up, so that only the effect of the command is compared.
    hooks.clear();

    const int id = TriggerCommand::IdOf("on-melee-hit");
    TriggerCommand::Send(object, {id, &knight});
    // No step lies between sending and checking: the command is delivered before Send returns.
    EXPECT_EQ(hooks, (Journal{"Door got " + std::to_string(id) + " about Knight"}));
}

TEST_F(TriggerTest, ForwardsCollisionsOfItsObject) {
    object.AddComponent<runtime::SphereCollider>();
    AddTrigger(object).RequireRigidbody();
    runtime::SceneObject& rock = world.CreateObject("Rock");
    rock.AddComponent<runtime::SphereCollider>();
    world.Step(0.02f);
    // Only the last line is compared, since the set-up hooks have written to the same journal
    // before it.
    EXPECT_EQ(hooks.back(), "Enter Rock");
}

TEST_F(TriggerTest, ExecuteRunsTheInstructionsWithSelfAndTargetUntilDestroyed) {
    Trigger& trigger = AddTrigger(object);
    runtime::SceneObject& player = world.CreateObject("Player");
    const runtime::Task<> run = trigger.Execute(&player);
    // Execute runs the instruction up to its first wait before it returns, so this line is there
    // without a step.
    EXPECT_EQ(runs, (Journal{"Door -> Player"}));
    world.Step(0.02f);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(runs.back(), "done");

    // A null target is allowed and is written as "none". The owner is destroyed while this run
    // waits for its next frame, which cancels the run, so no second "done" follows.
    const runtime::Task<> cut = trigger.Execute(nullptr);
    world.Destroy(object);
    world.Step(0.02f);
    EXPECT_TRUE(cut.IsCancelled());
    EXPECT_EQ(runs, (Journal{"Door -> Player", "done", "Door -> none"}));
}

TEST_F(TriggerTest, RequireRigidbodyAddsAKinematicBodyOfTheRightKindOnce) {
    Trigger& trigger = AddTrigger(object);
    trigger.RequireRigidbody();
    // The second call finds the body added by the first and must not add another.
    trigger.RequireRigidbody();
    std::vector<runtime::Rigidbody*> bodies;
    object.GetComponents(bodies);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies[0]->IsKinematic());

    runtime::SceneObject& flat = world.CreateObject("Flat");
    // With a 2D collider on the object, the call picks the 2D body and adds no 3D one.
    flat.AddComponent<runtime::CircleCollider2D>();
    AddTrigger(flat).RequireRigidbody();
    ASSERT_NE(flat.GetComponent<runtime::Rigidbody2D>(), nullptr);
    EXPECT_TRUE(flat.GetComponent<runtime::Rigidbody2D>()->IsKinematic());
    EXPECT_EQ(flat.GetComponent<runtime::Rigidbody>(), nullptr);

    runtime::SceneObject& falling = world.CreateObject("Falling");
    // A body that is already there keeps its settings: it was not kinematic before the call and is
    // not made so.
    falling.AddComponent<runtime::Rigidbody>();
    AddTrigger(falling).RequireRigidbody();
    EXPECT_FALSE(falling.GetComponent<runtime::Rigidbody>()->IsKinematic());
}

}  // namespace
}  // namespace riposte::framework
