/*
 * Checks the getters that turn a script's self and target into a LocationRef, and their JSON form.
 * Each test calls Get with the fixture's arguments and then asks the resulting location for its
 * position or rotation on behalf of some user object. Moving the target between those two moments
 * tells a location that was fixed when read from one that follows. The JSON test relies on the
 * type registry, which the fixture fills in its constructor and shares through the serialization
 * context.
 */
#include "platform/framework/locations/location_getters.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/framework/framework_types.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

using runtime::Json;

class LocationGettersTest : public ::testing::Test {
protected:
    LocationGettersTest() {
        RegisterFrameworkTypes(m_World.Types());
        // Self and target stand six units apart along Z, with the target turned back to face self;
        // the expected positions below follow from this.
        m_Self.GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
        m_Target.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
        m_Target.GetTransform().SetRotation(runtime::EulerToQuaternion({0.0f, 180.0f, 0.0f}));
    }

    runtime::World m_World;
    runtime::SceneObject& m_Self = m_World.CreateObject("self");
    runtime::SceneObject& m_Target = m_World.CreateObject("target");
    ScriptArgs m_Args{m_Self, m_Target};
    runtime::SerializationContext m_Context{&m_World.Types(), nullptr};
};

TEST_F(LocationGettersTest, NoneAndUnsetGettersGiveTheEmptyLocation) {
    EXPECT_FALSE(GetLocationNone::Create().Get(m_Args).HasPosition(&m_Self));
    // A getter with no property chosen behaves like the explicit "none" kind instead of failing.
    EXPECT_FALSE(ValueGetter<LocationRef>().Get(m_Args).HasPosition(&m_Self));
}

TEST_F(LocationGettersTest, ConstantUsesOnlyItsEnabledParts) {
    // The disabled rotation still carries 90 degrees, so its absence from the result shows that
    // the flag decides, not the value.
    const LocationRef position = GetLocationConstant::Create({true, glm::vec3(1.0f, 2.0f, 3.0f)},
                                                             {false, glm::vec3(0.0f, 90.0f, 0.0f)})
                                     .Get(m_Args);
    EXPECT_EQ(position.GetPosition(&m_Self), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(position.HasRotation(&m_Self));

    const LocationRef rotation =
        GetLocationConstant::Create({}, {true, glm::vec3(0.0f, 90.0f, 0.0f)}).Get(m_Args);
    EXPECT_FALSE(rotation.HasPosition(&m_Self));
    EXPECT_EQ(rotation.GetRotation(&m_Self), runtime::EulerToQuaternion({0.0f, 90.0f, 0.0f}));
}

TEST_F(LocationGettersTest, SelfAndTargetAreReadWhereTheyStandNow) {
    const LocationRef self = GetLocationSelf::Create().Get(m_Args);
    const LocationRef target = GetLocationTarget::Create().Get(m_Args);
    // The locations were read before this move and must keep the old place.
    m_Target.GetTransform().SetPosition({9.0f, 9.0f, 9.0f});

    // The user passed in is the other object on purpose: a fixed location does not depend on who
    // asks.
    EXPECT_EQ(self.GetPosition(&m_Target), glm::vec3(0.0f, 0.0f, -4.0f));
    EXPECT_EQ(target.GetPosition(&m_Self), glm::vec3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(target.GetRotation(&m_Self), runtime::EulerToQuaternion({0.0f, 180.0f, 0.0f}));
    EXPECT_FALSE(GetLocationTarget::Create().Get(ScriptArgs(m_Self, nullptr)).HasPosition(&m_Self));
}

TEST_F(LocationGettersTest, TrackIsFixedWhenReadUnlessItTracks) {
    ValueGetter<LocationRef> getter = GetLocationTrack::Create();
    const LocationRef placed = getter.Get(m_Args);
    // The default distance is 1. Self is at z = -4 and the target at z = 2, so the point on self's
    // side is 2 - 1 = 1.
    EXPECT_EQ(placed.GetPosition(&m_Self), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(placed.HasRotation(&m_Self));

    GetLocationTrack tracking;
    tracking.Settings().SetTrack(true);
    tracking.Settings().SetDistance(GetNumberConstant::Create(2.0));
    tracking.Settings().SetRotation(TrackRotation::TowardsTarget);
    const LocationRef live = tracking.Get(m_Args);
    m_Target.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});

    // The first location keeps z = 1 after the move, while the tracking one is worked out again: 6
    // - 2 = 4.
    EXPECT_EQ(placed.GetPosition(&m_Self), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(live.GetPosition(&m_Self), glm::vec3(0.0f, 0.0f, 4.0f));
    // From z = -4 the target lies along +Z, which is the direction of the identity rotation.
    EXPECT_NEAR(runtime::Angle(live.GetRotation(&m_Self), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.0f,
                0.01f);
    EXPECT_FALSE(tracking.Get(ScriptArgs(m_Self, nullptr)).HasPosition(&m_Self));
}

TEST_F(LocationGettersTest, KindsAreWrittenAndReadByClassName) {
    const ValueGetter<LocationRef> track = GetLocationTrack::Create();
    const runtime::WriteResult written = runtime::WriteJson(track, m_Context);
    ASSERT_TRUE(written) << written.message;
    // A default getter writes all its settings, with the rotation mode as a number; changing a
    // default or a field name changes this saved form.
    EXPECT_EQ(written.value, Json::parse(R"({"m_Property": {"type": "GetLocationTrack",
        "m_Location": {"m_Distance": {"m_Property": {"type": "GetNumberConstant", "m_Value": 1.0}},
                       "m_Axes": {"x": true, "y": false, "z": true},
                       "m_Track": false, "m_Rotation": 0}}})"));

    ValueGetter<LocationRef> read;
    ASSERT_TRUE(runtime::ReadJson(Json::parse(R"({"m_Property": {"type": "GetLocationConstant",
        "m_Position": {"m_IsEnabled": true, "m_Value": {"x": 1, "y": 2, "z": 3}},
        "m_Rotation": {"m_IsEnabled": false, "m_Value": {"x": 0, "y": 0, "z": 0}}}})"),
                                  read, {m_Context, {}, {}}));
    EXPECT_EQ(read.Get(m_Args).GetPosition(&m_Self), glm::vec3(1.0f, 2.0f, 3.0f));

    // These kinds need nothing beyond their type name. The same getter is read into each time, so
    // every read has to replace the kind held before.
    for (const char* name : {"GetLocationNone", "GetLocationSelf", "GetLocationTarget"}) {
        Json document{{"m_Property", {{"type", name}}}};
        EXPECT_TRUE(runtime::ReadJson(document, read, {m_Context, {}, {}})) << name;
    }
}

}  // namespace
}  // namespace riposte::framework
