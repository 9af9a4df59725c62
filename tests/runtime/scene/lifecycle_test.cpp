#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/recording_component.h"

namespace riposte::runtime {
namespace {

using testing::RecordingComponent;
using Journal = std::vector<std::string>;

// Hooks called every frame would drown the order under test; keep only the others.
Journal WithoutPerFrameHooks(const Journal& journal) {
    Journal kept;
    for (const auto& entry : journal) {
        if (entry.find("Update@") == std::string::npos) kept.push_back(entry);
    }
    return kept;
}

class LifecycleTest : public ::testing::Test {
protected:
    // Long fixed steps keep FixedUpdate out of the journals of short frames.
    LifecycleTest() { world.GetTime().SetFixedDeltaTime(1.0f); }

    Journal journal;  // outlives the world, whose teardown still records
    World world;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeTheFirstUpdate) {
    SceneObject& object = world.CreateObject("hero");
    object.AddComponent<RecordingComponent>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake@0", "a.OnEnable@0"}));

    world.GetTime().SetFixedDeltaTime(0.5f);
    world.Step(0.5f);
    EXPECT_EQ(journal, (Journal{"a.Awake@0", "a.OnEnable@0", "a.Start@1", "a.FixedUpdate@1",
                                "a.Update@1", "a.LateUpdate@1"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    SceneObject& object = world.CreateObject("hero");
    auto& first = object.AddComponent<RecordingComponent>(journal, "a");
    first.onHook = [&](const std::string& hook) {
        if (hook == "Update" && object.Components().size() == 1) {
            object.AddComponent<RecordingComponent>(journal, "b");
        }
    };
    world.Step(0.01f);
    world.Step(0.01f);
    // b is awoken at once, never updated in frame 1, started in frame 2 before any update.
    const Journal expected{"a.Awake@0",  "a.OnEnable@0", "a.Start@1",      "a.Update@1",
                           "b.Awake@1",  "b.OnEnable@1", "a.LateUpdate@1", "b.Start@2",
                           "a.Update@2", "b.Update@2",   "a.LateUpdate@2", "b.LateUpdate@2"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndReactivationReEnables) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.GetTransform());
    parent.AddComponent<RecordingComponent>(journal, "p");
    auto& c = child.AddComponent<RecordingComponent>(journal, "c");
    world.Step(0.01f);
    journal.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(c.IsActiveAndEnabled());
    world.Step(0.01f);  // nothing runs on inactive objects
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnDisable@1", "c.OnDisable@1", "p.OnEnable@2", "c.OnEnable@2"}));
}

// Components keep their object's activity themselves: every change of the hierarchy reaches
// them at once, a sibling's hook already sees it, and new components take it when added.
// Destruction goes component by component: b is still live while a is torn down.
TEST_F(LifecycleTest, ActiveAndEnabledFollowsEveryChangeOfTheHierarchyAtOnce) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child");
    auto& a = child.AddComponent<RecordingComponent>(journal, "a");
    auto& b = child.AddComponent<RecordingComponent>(journal, "b");
    Journal seen;
    a.onHook = [&](const std::string& hook) {
        seen.push_back(hook + (b.IsActiveAndEnabled() ? " b on" : " b off"));
    };
    parent.SetActive(false);

    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_FALSE(b.IsActiveAndEnabled());
    EXPECT_FALSE(child.AddComponent<RecordingComponent>(journal, "c").IsActiveAndEnabled());
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(b.IsActiveAndEnabled());
    child.SetActive(false);
    EXPECT_FALSE(b.IsActiveAndEnabled());
    child.SetActive(true);
    world.Destroy(child);
    EXPECT_FALSE(b.IsActiveAndEnabled());
    EXPECT_EQ(seen, (Journal{"OnDisable b off", "OnEnable b on", "OnDisable b off", "OnEnable b on",
                             "OnDisable b on", "OnDestroy b on"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesWhenFirstActivated) {
    SceneObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = world.CreateObject("child", &parent.GetTransform());
    auto& c = child.AddComponent<RecordingComponent>(journal, "c");
    world.Step(0.01f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(c.HasStarted());

    parent.SetActive(true);
    world.Step(0.01f);
    EXPECT_EQ(WithoutPerFrameHooks(journal), (Journal{"c.Awake@1", "c.OnEnable@1", "c.Start@2"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    SceneObject& object = world.CreateObject("hero");
    auto& a = object.AddComponent<RecordingComponent>(journal, "a");
    a.SetEnabled(false);
    world.Step(0.01f);
    a.SetEnabled(true);
    world.Step(0.01f);
    EXPECT_EQ(WithoutPerFrameHooks(journal),
              (Journal{"a.Awake@0", "a.OnEnable@0", "a.OnDisable@0", "a.OnEnable@1", "a.Start@2"}));
}

TEST_F(LifecycleTest, DestroyDisablesThenDestroysAtOnceAndChildrenFollow) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.GetTransform());
    parent.AddComponent<RecordingComponent>(journal, "p");
    child.AddComponent<RecordingComponent>(journal, "c");
    world.Step(0.01f);
    journal.clear();

    world.Destroy(parent);
    EXPECT_EQ(journal,
              (Journal{"p.OnDisable@1", "p.OnDestroy@1", "c.OnDisable@1", "c.OnDestroy@1"}));
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(world.FindRoot("parent"), nullptr);
    journal.clear();
    world.Step(0.01f);
    EXPECT_TRUE(journal.empty());
}

TEST(LifecycleHierarchyTest, AChildMovingAwayInItsHookHidesNoSiblingFromItsParentsChange) {
    // The first of three children moves itself under another root when it is disabled (as a
    // pooled effect returns to its pool); deactivating or destroying their parent still
    // reaches the other two.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        Journal journal;
        World world;
        SceneObject& pool = world.CreateObject("pool");
        SceneObject& parent = world.CreateObject("parent");
        std::vector<SceneObject*> children;
        for (const char* name : {"a", "b", "c"}) {
            children.push_back(&world.CreateObject(name, &parent.GetTransform()));
            children.back()->AddComponent<RecordingComponent>(journal, name);
        }
        SceneObject& leaving = *children[0];
        leaving.GetComponent<RecordingComponent>()->onHook = [&](const std::string& hook) {
            if (hook == "OnDisable") leaving.GetTransform().SetParent(&pool.GetTransform(), false);
        };
        if (destroy) {
            world.Destroy(parent);
        } else {
            parent.SetActive(false);
        }
        // Destroyed, it is not kept under its new parent, which would then hold it once freed.
        EXPECT_EQ(leaving.GetTransform().GetParent(), destroy ? nullptr : &pool.GetTransform());
        EXPECT_EQ(pool.GetTransform().ChildCount(), destroy ? 0u : 1u);
        for (const SceneObject* sibling : {children[1], children[2]}) {
            EXPECT_FALSE(sibling->ActiveInHierarchy()) << sibling->GetName();
            EXPECT_EQ(sibling->IsDestroyed(), destroy) << sibling->GetName();
        }
        world.Step(0.01f);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update@1"), 0);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.Update@1"), 0);
    }
}

TEST_F(LifecycleTest, ComponentDestroyedDuringUpdateMissesItsLaterHooks) {
    SceneObject& object = world.CreateObject("hero");
    auto& a = object.AddComponent<RecordingComponent>(journal, "a");
    auto& b = object.AddComponent<RecordingComponent>(journal, "b");
    world.Step(0.01f);
    journal.clear();
    a.onHook = [&](const std::string& hook) {
        if (hook == "Update") world.Destroy(b);
    };
    world.Step(0.01f);
    EXPECT_EQ(journal, (Journal{"a.Update@2", "b.OnDisable@2", "b.OnDestroy@2", "a.LateUpdate@2"}));
    EXPECT_EQ(object.GetComponent<RecordingComponent>(), &a);
    EXPECT_EQ(object.Components().size(), 1u);  // freed at the end of the frame
}

TEST_F(LifecycleTest, WorldTeardownDestroysEverything) {
    {
        World scoped;
        scoped.CreateObject("hero").AddComponent<RecordingComponent>(journal, "a");
    }
    EXPECT_EQ(journal, (Journal{"a.Awake@0", "a.OnEnable@0", "a.OnDisable@0", "a.OnDestroy@0"}));
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedGameTime) {
    SceneObject& object = world.CreateObject("hero");
    object.AddComponent<RecordingComponent>(journal, "a");
    world.GetTime().SetFixedDeltaTime(0.25f);
    world.GetTime().SetTimeScale(0.5f);
    world.Step(0.25f);  // 0.125 s of game time: no fixed step yet
    world.Step(1.0f);   // 0.625 s: two steps, 0.125 s carried over
    int fixedSteps = 0;
    for (const auto& entry : journal)
        fixedSteps += entry.rfind("a.FixedUpdate", 0) == 0 ? 1 : 0;
    EXPECT_EQ(fixedSteps, 2);
}

}  // namespace
}  // namespace riposte::runtime
