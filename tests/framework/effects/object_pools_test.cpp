/*
 * Tests pools that hand out instances of an object template and take them back. Pick activates an
 * instance at a pose for a lifetime, stepping the world ends that lifetime, and Prewarm creates
 * instances ahead of use. Enable counts and compared pointers tell a reused instance from a new
 * one. The last test lets a hook pick from another pool while instances are being returned.
 */
#include "platform/framework/effects/object_pools.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/framework/effects/framework_services.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

// Counts its enables, so a reused instance can be seen to start over.
struct Spark final : runtime::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class ObjectPoolsTest : public ::testing::Test {
protected:
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            m_World.Step(0.25f);
    }
    // The count is the size up to which this pick may grow the pool; a duration of 0 means no
    // automatic return.
    runtime::SceneObject* Pick(int count, float duration, const glm::vec3& at = glm::vec3(0.0f)) {
        return m_Pools.Pick(m_Spark, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), count, duration);
    }

    runtime::World m_World;
    // The pools are a component inside m_World, so the world has to be declared first.
    ObjectPools& m_Pools = FrameworkServices::Get<ObjectPools>(m_World);
    std::shared_ptr<runtime::ObjectTemplate> m_Spark = std::make_shared<runtime::ObjectTemplate>(
        "Spark", [](runtime::SceneObject& root) { root.AddComponent<Spark>(); });
};

TEST_F(ObjectPoolsTest, PicksActivateAtThePoseAndReturnAfterTheirLifetimeOfGameTime) {
    m_World.GetTime().SetTimeScale(0.5f);
    const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    runtime::SceneObject* spark = m_Pools.Pick(m_Spark, {1.0f, 2.0f, 3.0f}, turned, 5, 0.5f);
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->ActiveInHierarchy());
    EXPECT_EQ(spark->GetName(), "Spark");
    EXPECT_EQ(spark->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    // The dot product of two unit quaternions is 1 when they are equal; the tolerance absorbs
    // rounding.
    EXPECT_NEAR(glm::dot(spark->GetTransform().Rotation(), turned), 1.0f, 1e-6f);

    Step(3);  // 0.375 s of game time
    EXPECT_TRUE(spark->ActiveSelf());
    // A frame is 0.125 s of game time here, so the fourth reaches the lifetime of 0.5 s.
    Step(1);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(spark->GetComponent<Spark>()->enables, 1);
    // The count of 5 would allow a new instance, but a free one is used first.
    EXPECT_EQ(Pick(5, 0.5f), spark);  // returned, so reused and started over
    EXPECT_EQ(spark->GetComponent<Spark>()->enables, 2);
    EXPECT_EQ(m_Pools.Count(*m_Spark), 1);
}

TEST_F(ObjectPoolsTest, AFullPoolReusesThePickOutLongestAndALargerCountGrowsIt) {
    runtime::SceneObject* first = Pick(2, 0.0f);
    // The step gives the two picks different ages, so which one has been out longest is clear.
    Step(1);
    runtime::SceneObject* second = Pick(2, 0.0f);
    EXPECT_NE(first, second);
    Step(1);
    EXPECT_EQ(Pick(2, 0.0f), first);  // a lifetime of 0 never returns on its own
    // Taking back an active instance runs its enable hook again, so its components start over.
    EXPECT_EQ(first->GetComponent<Spark>()->enables, 2);
    // Reuse made the first pick the newest, so the second is now out longest.
    EXPECT_EQ(Pick(2, 0.0f), second);

    // Both instances are still out, but the limit of 3 leaves room, so a new one is made instead
    // of taking one back.
    runtime::SceneObject* third = Pick(3, 0.0f);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(m_Pools.Count(*m_Spark), 3);
}

TEST_F(ObjectPoolsTest, PrewarmCreatesFreeInstancesAndDestroyedOnesLeaveThePool) {
    m_Pools.Prewarm(m_Spark, 3);
    EXPECT_EQ(m_Pools.Count(*m_Spark), 3);
    runtime::SceneObject* spark = Pick(3, 1.0f);
    EXPECT_EQ(m_Pools.Count(*m_Spark), 3);                // a prewarmed instance, not a new one
    EXPECT_EQ(spark->GetComponent<Spark>()->enables, 1);  // built without running its hooks

    m_World.Destroy(*spark);
    // Two instances are left after the destruction; Prewarm fills up to 3 and does not add 3 more.
    m_Pools.Prewarm(m_Spark, 3);
    EXPECT_EQ(m_Pools.Count(*m_Spark), 3);
    EXPECT_EQ(m_Pools.Pick(nullptr, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 1, 1.0f),
              nullptr);

    spark = Pick(3, 10.0f);
    spark->SetActive(false);  // deactivated by its user: free again
    // All three instances are free here, so this also relies on the pool searching them in a
    // steady order.
    EXPECT_EQ(Pick(3, 10.0f), spark);
}

// When returned to its pool, leaves smoke picked from another pool (a pool made by the hook).
struct Ember final : runtime::Component {
    ObjectPools* pools = nullptr;
    std::shared_ptr<runtime::ObjectTemplate> smoke;
    // Null until the hook has run, which is how the test knows that it did.
    runtime::SceneObject* left = nullptr;
    void OnDisable() override {
        left = pools->Pick(smoke, GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 10,
                           5.0f);
    }
};

TEST_F(ObjectPoolsTest, HooksOfReturnedInstancesMayPickWhileThePoolsAreWalked) {
    const auto smoke = std::make_shared<runtime::ObjectTemplate>(
        "Smoke", [](runtime::SceneObject& root) { root.AddComponent<Spark>(); });
    // The builder runs for each new instance and gives its hook the pools and the smoke template.
    const auto ember = std::make_shared<runtime::ObjectTemplate>(
        "Ember", [this, smoke](runtime::SceneObject& root) {
            Ember& hook = root.AddComponent<Ember>();
            hook.pools = &m_Pools;
            hook.smoke = smoke;
        });
    std::vector<runtime::SceneObject*> embers;
    for (int i = 0; i < 3; ++i)
        embers.push_back(m_Pools.Pick(ember, glm::vec3(static_cast<float>(i), 0.0f, 0.0f),
                                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 3, 0.25f));
    // The smoke pool does not exist yet: the first returned ember creates it in the middle of the
    // walk. A pool still to be visited shows whether adding one disturbs the walk.
    runtime::SceneObject* spark = Pick(5, 10.0f);  // a pool after the embers'

    // 0.5 s is past the embers' 0.25 s but well within the 5 s of the smoke and the 10 s of the
    // spark.
    Step(2);
    for (runtime::SceneObject* returned : embers) {
        EXPECT_FALSE(returned->ActiveSelf());
        const runtime::SceneObject* left = returned->GetComponent<Ember>()->left;
        ASSERT_NE(left, nullptr);
        EXPECT_TRUE(left->ActiveSelf());
        EXPECT_EQ(left->GetTransform().Position(), returned->GetTransform().Position());
    }
    EXPECT_TRUE(spark->ActiveSelf());
    // One smoke per ember: the limit of 10 means none had to be taken back.
    EXPECT_EQ(m_Pools.Count(*smoke), 3);
    EXPECT_EQ(m_Pools.Count(*ember), 3);
}

}  // namespace
}  // namespace riposte::framework
