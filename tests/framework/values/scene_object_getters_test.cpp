/*
 * Checks a value getter that yields the registered player, once built in code and once read from
 * JSON. The getter is given no player: each Get goes from the self in its args to a World and to
 * that World's PlayerRegistry, so one getter gives different answers as the registry changes.
 */
#include "platform/framework/values/scene_object_getters.h"

#include <gtest/gtest.h>

#include "platform/framework/framework_types.h"
#include "platform/framework/input/player_registry.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/type_registry.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

TEST(GetGameObjectPlayerTest, YieldsTheRegisteredPlayerThroughTheSelfsWorld) {
    runtime::World world;
    runtime::SceneObject& self = world.CreateObject("self");
    runtime::SceneObject& player = world.CreateObject("player");
    const ValueGetter<runtime::Ref<runtime::SceneObject>> getter = GetGameObjectPlayer::Create();
    const ScriptArgs args(&self, nullptr);

    EXPECT_EQ(getter.Get(args), nullptr);  // no player registered
    PlayerRegistry::Get(world).SetPlayer(&player);
    EXPECT_EQ(getter.Get(args), &player);
    EXPECT_EQ(getter.Get(ScriptArgs()), nullptr);  // no self, no World to ask
    world.Destroy(player);
    // Self is still alive here. The result is null because the registered player itself was
    // destroyed, so a destroyed player reads like none at all.
    EXPECT_EQ(getter.Get(args), nullptr);
}

TEST(GetGameObjectPlayerTest, IsReadByClassName) {
    runtime::TypeRegistry types;
    RegisterFrameworkTypes(types);
    runtime::World world;
    runtime::SceneObject& player = world.CreateObject("player");
    PlayerRegistry::Get(world).SetPlayer(&player);

    ValueGetter<runtime::Ref<runtime::SceneObject>> getter;
    ASSERT_TRUE(runtime::ReadJson(
        runtime::Json::parse(R"({"m_Property": {"type": "GetGameObjectPlayer"}})"), getter,
        {{&types, nullptr}, {}, {}}));
    // The player doubles as self, which is needed just to reach the World.
    EXPECT_EQ(getter.Get(ScriptArgs(&player, nullptr)), &player);
}

}  // namespace
}  // namespace riposte::framework
