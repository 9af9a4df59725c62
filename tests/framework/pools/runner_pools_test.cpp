/*
 * Checks how runners are pooled per world and per template. A TRun makes its template on the first
 * pick or prewarm, copying its value into it; RunnerPools then builds runners from that template
 * under one child object and hands out idle ones. A picked runner is busy until Restore is called,
 * and a pool with no idle runner grows. The tests follow this through the runner and idle counts,
 * and cover templates that cannot give a runner.
 */
#include "platform/framework/pools/runner_pools.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/framework/pools/runner.h"
#include "platform/framework/pools/t_run.h"
#include "platform/framework/scripting/script_instructions.h"
#include "platform/runtime/world/world.h"
#include "support/recording_instruction.h"

namespace riposte::framework {
namespace {

// A small serialized value that runners copy.
struct Payload {
    std::string m_Text = "authored";
    int m_Count = 1;

    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Text", m_Text);
        visitor.Visit("m_Count", m_Count);
    }
};

// The payload is public so that a test can edit it after the template has been made.
class RunPayload final : public TRun<Payload> {
public:
    RunPayload() : TRun("Payload Runner") {}
    const Payload& Value() const override { return m_Payload; }

    Payload m_Payload;
};

// Serves only to be compared by identity: tests check that a runner holds this very token.
class Token final : public Cancellable {
public:
    bool IsCancelled() const override { return false; }
};

class RunnerPoolsTest : public ::testing::Test {
protected:
    // Each pick carries the shared token and no location, so the runner is not moved.
    TRunner<Payload>* Pick(const std::string& name = "run") {
        return m_Run.PickRunner(m_World, PREWARM, RunnerConfig{name, {}, m_Token});
    }
    RunnerPools& Pools() { return RunnerPools::Of(m_World); }
    // Dereferences the template, so it may be called only after a pick or prewarm has made one.
    const runtime::ObjectTemplate& Template() const { return *m_Run.Template(); }

    static constexpr int PREWARM = 3;
    runtime::World m_World;
    RunPayload m_Run;
    std::shared_ptr<const Cancellable> m_Token = std::make_shared<Token>();
};

TEST_F(RunnerPoolsTest, FirstPickMakesTheTemplateOnceAndPrewarmsThePool) {
    EXPECT_EQ(m_Run.Template(), nullptr);
    TRunner<Payload>* runner = Pick("Slash");
    ASSERT_NE(runner, nullptr);
    const auto firstTemplate = m_Run.Template();
    ASSERT_NE(firstTemplate, nullptr);
    EXPECT_EQ(Pools().RunnerCount(Template()), 3u);
    // Three runners were made and one of them is out.
    EXPECT_EQ(Pools().IdleCount(Template()), 2u);

    EXPECT_FALSE(runner->IsIdle());
    EXPECT_EQ(runner->GetSceneObject().GetName(), "Slash");
    EXPECT_EQ(runner->GetCancellable(), m_Token);
    EXPECT_EQ(runner->Value().m_Text, "authored");

    Pick();
    EXPECT_EQ(m_Run.Template(), firstTemplate);
}

TEST_F(RunnerPoolsTest, PrewarmFillsThePoolAsTheFirstPickWouldAndLeavesAMadePoolAlone) {
    m_Run.Prewarm(m_World, PREWARM);
    const auto madeTemplate = m_Run.Template();
    ASSERT_NE(madeTemplate, nullptr);
    EXPECT_EQ(Pools().RunnerCount(Template()), 3u);
    EXPECT_EQ(Pools().IdleCount(Template()), 3u);
    // The pools object has one child per template, named after the run, and the runners are that
    // child's children.
    const auto& pool = Pools().GetSceneObject().GetTransform().Children();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.front()->GetSceneObject().GetName(), "Payload Runner");

    // The first pick makes nothing and takes the earliest-made runner, as it would have.
    TRunner<Payload>* runner = Pick("Slash");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(m_Run.Template(), madeTemplate);
    EXPECT_EQ(Pools().RunnerCount(Template()), 3u);
    EXPECT_EQ(Pools().IdleCount(Template()), 2u);
    EXPECT_EQ(pool.front()->Children().front(), &runner->GetTransform());

    // One runner is busy here, yet a second prewarm does not top the pool up to three idle ones.
    m_Run.Prewarm(m_World, PREWARM);
    EXPECT_EQ(Pools().RunnerCount(Template()), 3u);
    EXPECT_EQ(Pools().IdleCount(Template()), 2u);
    EXPECT_EQ(Pools().GetSceneObject().GetTransform().Children().size(), 1u);

    // Without a template, or with one that makes no Runner, nothing is left behind.
    const auto plain =
        std::make_shared<const runtime::ObjectTemplate>("Plain", [](runtime::SceneObject&) {});
    Pools().Prewarm(plain, PREWARM);
    Pools().Prewarm(nullptr, PREWARM);
    // The plain template did reach the pools, but as its objects have no Runner, none is counted.
    EXPECT_EQ(Pools().RunnerCount(*plain), 0u);
}

TEST_F(RunnerPoolsTest, BusyRunnersAreNotPickedAndThePoolGrowsWhenAllAre) {
    // The set drops duplicates, so four entries prove that no busy runner was handed out twice;
    // the fourth pick exceeds the three prewarmed ones and makes one more.
    std::set<TRunner<Payload>*> picked;
    for (int i = 0; i < 4; ++i)
        picked.insert(Pick());
    EXPECT_EQ(picked.size(), 4u);
    EXPECT_EQ(Pools().RunnerCount(Template()), 4u);
    EXPECT_EQ(Pools().IdleCount(Template()), 0u);
}

TEST_F(RunnerPoolsTest, ARestoredRunnerIsIdleAgainAndServesTheNextPick) {
    TRunner<Payload>* first = Pick();
    first->Restore();
    EXPECT_TRUE(first->IsIdle());
    // Restoring also lets go of the token, so an idle runner does not keep the previous caller's.
    EXPECT_EQ(first->GetCancellable(), nullptr);
    EXPECT_EQ(Pools().IdleCount(Template()), 3u);
    // The restored runner is chosen over the two that were idle all along, and takes the new name.
    EXPECT_EQ(Pick("again"), first);
    EXPECT_EQ(first->GetSceneObject().GetName(), "again");
}

TEST_F(RunnerPoolsTest, EachRunnerHoldsItsOwnCopyOfTheValue) {
    TRunner<Payload>* a = Pick();
    TRunner<Payload>* b = Pick();
    a->Value().m_Text = "changed by a";
    EXPECT_EQ(b->Value().m_Text, "authored");
    EXPECT_EQ(m_Run.m_Payload.m_Text, "authored");

    // The template copied the value when it was made: later authoring does not reach it.
    m_Run.m_Payload.m_Count = 7;
    // This takes the last of the three prewarmed runners. The next pick must therefore build a new
    // one after the edit, and it still has the template's count of 1.
    Pick();
    EXPECT_EQ(Pick()->Value().m_Count, 1);
}

TEST_F(RunnerPoolsTest, ConfigurationPlacesTheRunnerWhenItHasALocation) {
    TRunner<Payload>* runner = m_Run.PickRunner(
        m_World, PREWARM, RunnerConfig{"placed", LocationRef(glm::vec3(1.0f, 2.0f, 3.0f), {}), {}});
    EXPECT_EQ(runner->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    runner->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    runner->Restore();
    EXPECT_EQ(Pick(), runner);
    // A configuration without a location leaves the runner where its last use left it; nothing
    // resets the position.
    EXPECT_EQ(runner->GetTransform().Position(), glm::vec3(5.0f, 0.0f, 0.0f));
}

TEST_F(RunnerPoolsTest, EachWorldHasItsOwnPoolsOnARootObject) {
    RunnerPools& pools = Pools();
    EXPECT_EQ(&RunnerPools::Of(m_World), &pools);
    EXPECT_EQ(m_World.FindRoot(RunnerPools::OBJECT_NAME), &pools.GetSceneObject());

    runtime::World other;
    TRunner<Payload>* here = Pick();
    // The same run serves both worlds with one template, but each world builds its own three
    // runners from it.
    TRunner<Payload>* there = m_Run.PickRunner(other, PREWARM, RunnerConfig{"there", {}, {}});
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(&there->GetWorld(), &other);
    EXPECT_NE(&RunnerPools::Of(other), &pools);
    EXPECT_EQ(RunnerPools::Of(other).RunnerCount(Template()), 3u);
    EXPECT_EQ(&here->GetWorld(), &m_World);
}

TEST_F(RunnerPoolsTest, AValueThatCannotBeCopiedGivesNoRunnerAndALoggedError) {
    // Its value holds an instruction type that the fixture never registers with the world, which
    // makes the copy fail.
    class RunInstructions final : public TRun<ScriptInstructions> {
    public:
        RunInstructions() : TRun("Instructions Runner") {
            m_List.Add(std::make_unique<testing::RecordingInstruction>("unregistered"));
        }
        const ScriptInstructions& Value() const override { return m_List; }

    private:
        ScriptInstructions m_List;
    };
    RunInstructions run;
    EXPECT_EQ(run.PickRunner(m_World, PREWARM, RunnerConfig{}), nullptr);
    // A failed copy keeps no template, so no later pick can use a half-made one; the caller learns
    // of it from the null result and the log.
    EXPECT_EQ(run.Template(), nullptr);
    ASSERT_FALSE(m_World.GetLog().Entries().empty());
    EXPECT_EQ(m_World.GetLog().Entries().front().level, runtime::LogLevel::Error);
}

TEST_F(RunnerPoolsTest, ATemplateWithoutARunnerGivesNothingAndLeavesNothing) {
    const auto plain =
        std::make_shared<const runtime::ObjectTemplate>("Plain", [](runtime::SceneObject&) {});
    EXPECT_EQ(Pools().Pick(plain, PREWARM, RunnerConfig{}), nullptr);
    EXPECT_EQ(Pools().RunnerCount(*plain), 0u);
    // A null template is answered with null as well.
    EXPECT_EQ(Pools().Pick(nullptr, PREWARM, RunnerConfig{}), nullptr);
}

}  // namespace
}  // namespace riposte::framework
