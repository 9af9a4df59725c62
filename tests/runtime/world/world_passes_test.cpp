#include <gtest/gtest.h>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

// A type with a late update only.
class LateOnly : public Component {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

// A derived type that adds the update its base lacks.
class UpdateAdded : public LateOnly {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// The World stops visiting a component in the passes its type has no hook for; every hook it
// has still runs each frame, across a disable and re-enable, and for a type whose hook comes
// from a derived class.
TEST(WorldPassesTest, EveryHookATypeHasRunsEachFrameWhateverThePassesItLacks) {
    World world;
    world.GetTime().SetFixedDeltaTime(0.01f);
    SceneObject& object = world.CreateObject("object");
    auto& late = object.AddComponent<LateOnly>();
    auto& both = object.AddComponent<UpdateAdded>();
    for (int i = 0; i < 3; ++i)
        world.Step(0.02f);
    late.SetEnabled(false);
    world.Step(0.02f);
    late.SetEnabled(true);
    world.Step(0.02f);

    EXPECT_EQ(late.lateUpdates, 4);
    EXPECT_EQ(both.updates, 5);
    EXPECT_EQ(both.lateUpdates, 5);
}

}  // namespace
}  // namespace riposte::runtime
