/*
 * Checks that FrameworkServices::Get returns one service per type and world, and that it recovers
 * when the object holding the services is destroyed.
 */
#include "platform/framework/effects/framework_services.h"

#include <gtest/gtest.h>

#include "platform/framework/effects/object_pools.h"
#include "platform/framework/effects/time_scale_layers.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

TEST(FrameworkServices, EachServiceIsOneComponentOfOneRootObjectPerWorld) {
    runtime::World world;
    runtime::World other;
    TimeScaleLayers& layers = FrameworkServices::Get<TimeScaleLayers>(world);
    EXPECT_EQ(&FrameworkServices::Get<TimeScaleLayers>(world), &layers);
    EXPECT_NE(&FrameworkServices::Get<TimeScaleLayers>(other), &layers);

    ObjectPools& pools = FrameworkServices::Get<ObjectPools>(world);
    runtime::SceneObject* object = world.FindRoot(FrameworkServices::OBJECT_NAME);
    ASSERT_NE(object, nullptr);
    // Services of different types sit on the same root object.
    EXPECT_EQ(&layers.GetSceneObject(), object);
    EXPECT_EQ(&pools.GetSceneObject(), object);

    world.Destroy(*object);
    // The old component went with its object, so Get has to build a new one rather than return a
    // stale reference. The old pointer is only compared from here on, not followed.
    TimeScaleLayers& again = FrameworkServices::Get<TimeScaleLayers>(world);
    EXPECT_FALSE(again.IsDestroyed());
    EXPECT_NE(&again.GetSceneObject(), object);
}

}  // namespace
}  // namespace riposte::framework
