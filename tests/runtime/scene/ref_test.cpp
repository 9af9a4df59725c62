/*
 * Checks that a reference to an object or component reads as none as soon as its target is
 * destroyed, and stays so when a new object takes the same slot.
 */
#include <gtest/gtest.h>

#include "platform/runtime/scene/ref.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

class Marker : public Component {};

TEST(Ref, ReadsNoneAtOnceWhenTheTargetIsDestroyed) {
    World world;
    SceneObject& object = world.CreateObject("target");
    Marker& marker = object.AddComponent<Marker>();
    Ref<SceneObject> objectRef = object;
    // A reference to a derived component converts to one of its base and still tracks the same
    // target.
    Ref<Component> markerRef = Ref<Marker>(marker);
    ASSERT_EQ(objectRef.Get(), &object);
    ASSERT_EQ(markerRef.Get(), &marker);

    world.Destroy(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
}

TEST(Ref, StaysNoneAfterTheSlotIsReused) {
    World world;
    Ref<SceneObject> stale = world.CreateObject("first");
    world.Destroy(*stale.Get());
    // Ending the frame releases the destroyed object's slot, so the next object can receive index
    // 0.
    world.Step(0.01f);
    SceneObject& second = world.CreateObject("second");
    EXPECT_EQ(second.GetHandle().index, 0u);  // the freed slot is reused
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Ref<SceneObject>(second));
}

TEST(Ref, DefaultAndDestroyedTargetsAreNone) {
    World world;
    SceneObject& object = world.CreateObject("gone");
    world.Destroy(object);
    EXPECT_FALSE(Ref<SceneObject>());
    EXPECT_FALSE(Ref<SceneObject>(object));
    EXPECT_EQ(Ref<SceneObject>(), Ref<SceneObject>(nullptr));
}

}  // namespace
}  // namespace riposte::runtime
