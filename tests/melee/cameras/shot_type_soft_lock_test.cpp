/*
 * Tests a camera shot that orbits the point halfway between the player and its primary target. The
 * wider the two stand apart across the view, the higher and larger the orbit becomes. Setters and
 * input change target angles, which a step wraps and clamps before the current angles move
 * smoothly toward them; SetRotation and SetDirection set both at once. Showing the shot takes its
 * starting angles from the camera, so a test that cares about them places the camera first.
 */
#include "melee/cameras/shot_type_soft_lock.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "melee/cameras/shot_system_soft_lock.h"
#include "melee/melee_types.h"
#include "platform/framework/cameras/shot_camera.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/input/player_registry.h"
#include "platform/framework/input/vector2_input_source.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/math/string_hash.h"
#include "platform/runtime/rendering/recording_debug_draw.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/type_registry.h"
#include "support/character_fixture.h"

namespace riposte::melee::test {
namespace {

// Length of an ordinary step in seconds, short against the 0.5 s smoothing time, so a single step
// leaves smoothed values on their way.
constexpr float FRAME = 0.1f;
// Frames after which every smoothed value has settled (10 s against a 0.5 s smoothing time).
constexpr int SETTLE = 100;
// Smoothing only approaches its goal, so settled values are compared with this margin instead of
// exactly.
constexpr float SHOT_TOLERANCE = 1e-3f;

// Reads whatever the test put in `value`.
class ScriptedInput final : public framework::Vector2InputSource {
public:
    // Keeps a pointer to the caller's vector, so a later change to that vector is seen by the next
    // Read.
    explicit ScriptedInput(const glm::vec2& value) : m_Value(&value) {}
    glm::vec2 Read(runtime::World& /*world*/) override { return *m_Value; }

private:
    const glm::vec2* m_Value;
};

// Counts its startups and disposals.
class CountingInput final : public framework::Vector2InputSource {
public:
    // The counters belong to the test, because the input is handed over to a property and the
    // disposal count is read after the shot is gone.
    CountingInput(int& startups, int& disposals) : m_Startups(&startups), m_Disposals(&disposals) {}
    void OnStartup(runtime::World& /*world*/) override { ++*m_Startups; }
    void OnDispose(runtime::World& /*world*/) override { ++*m_Disposals; }
    glm::vec2 Read(runtime::World& /*world*/) override { return glm::vec2(0.0f); }

private:
    int* m_Startups;
    int* m_Disposals;
};

// The fixture's character is the player, at the origin; the camera stands behind it looking
// along +Z, so an opponent along X stands across the view.
class ShotTypeSoftLockTest : public testing::CharacterFixture {
protected:
    // The members below are all initialised before this body runs, so it can register the player,
    // place the camera and replace the shot's default input. Tests steer by assigning m_Orbit,
    // which the input reads through its pointer.
    ShotTypeSoftLockTest() {
        framework::PlayerRegistry::Get(m_World).SetPlayer(&m_Object);
        m_Camera.GetTransform().SetPosition({0.0f, 2.0f, -4.0f});
        m_System.m_InputOrbit =
            framework::Vector2InputProperty(std::make_unique<ScriptedInput>(m_Orbit));
    }

    // Enables the shot on the camera, which aligns the orbit with the camera's current view.
    void Show() { m_Camera.SetShot(&m_Shot); }
    void Settle() { Step(SETTLE, FRAME); }
    // Placing the opponent is not enough: the shot takes it into account once it is the
    // character's primary target.
    void FaceOpponentAt(float x) {
        m_Opponent.GetTransform().SetPosition({x, 0.0f, 0.0f});
        m_Character.GetCombat().SetPrimaryTarget(&m_Opponent);
    }
    // Measured from the raised orbit point, so in a settled shot it equals the current radius.
    float DistanceFromOrbitPoint() const {
        return glm::distance(m_Shot.Position(), m_System.LastTargetPosition());
    }

    glm::vec2 m_Orbit{0.0f};
    runtime::SceneObject& m_Opponent = m_World.CreateObject("opponent");
    framework::ShotCamera& m_Camera =
        m_World.CreateObject("camera").AddComponent<framework::ShotCamera>();
    ShotTypeSoftLock& m_Shot = m_World.CreateObject("shot").AddComponent<ShotTypeSoftLock>();
    ShotSystemSoftLock& m_System = m_Shot.SoftLock();
};

TEST_F(ShotTypeSoftLockTest, RegistersTheLookSystemThenTheSoftLockSystem) {
    // The bit cast keeps the hash's bits and only reads them as signed, so an id may be negative.
    EXPECT_EQ(ShotSystemSoftLock::ID,
              std::bit_cast<std::int32_t>(runtime::StringHash("ShotSystemSoftLock")));
    EXPECT_EQ(m_Shot.GetSystem<ShotSystemSoftLock>(), &m_System);
    EXPECT_EQ(m_Shot.GetSystem<framework::LookSystem>(), &m_Shot.GetLookSystem());
    EXPECT_EQ(m_Shot.GetLookSystem().GetLookTarget(m_Shot.Args()), &m_Object.GetTransform());
    FaceOpponentAt(4.0f);
    // With the player at the origin and the opponent at x = 4, the look position is the midpoint,
    // x = 2. It lies at foot level; the height is added to the orbit point alone.
    EXPECT_EQ(m_Shot.GetLookSystem().GetLookPosition(m_Shot.Args()), glm::vec3(2.0f, 0.0f, 0.0f));
    // The starting angles of a shot that has not been shown yet: pitch 45, yaw 0.
    EXPECT_EQ(m_System.CurrentAngles(), glm::vec2(45.0f, 0.0f));
}

TEST_F(ShotTypeSoftLockTest, TheOrbitInputStartsWithTheShotAndIsDisposedWithIt) {
    int startups = 0;
    int disposals = 0;
    runtime::SceneObject& object = m_World.CreateObject("another shot");
    object.SetActive(false);  // awakes when activated
    ShotTypeSoftLock& shot = object.AddComponent<ShotTypeSoftLock>();
    // The counting input has to be in place before activation, because that is when the input is
    // started. An active object would already have started the default input, and the count would
    // stay at 0.
    shot.SoftLock().m_InputOrbit =
        framework::Vector2InputProperty(std::make_unique<CountingInput>(startups, disposals));
    object.SetActive(true);
    EXPECT_EQ(startups, 1);
    EXPECT_EQ(disposals, 0);
    m_World.Destroy(object);
    EXPECT_EQ(startups, 1);
    EXPECT_EQ(disposals, 1);
}

TEST_F(ShotTypeSoftLockTest, FieldsAreWrittenInOrderWithTheirDefaults) {
    runtime::TypeRegistry types;
    framework::RegisterFrameworkTypes(types);
    RegisterMeleeTypes(types);
    ShotSystemSoftLock defaults;
    const runtime::WriteResult written = runtime::WriteJson(defaults, {&types, nullptr});
    ASSERT_TRUE(written) << written.message;
    // These defaults explain figures in other tests: at rest the orbit has height 0.5 and radius
    // 3, under full lean height 0.5 + 2 = 2.5 and radius 3 + 3 = 6. The pitch range of 60 means 30
    // degrees to either side of level.
    const runtime::Json expected = runtime::Json::parse(R"({
        "m_InputOrbit": {"m_Input": {"type": "InputVector2MotionSecondary"}},
        "m_MinDistance": 1.0, "m_MaxDistance": 3.0, "m_Height": 0.5, "m_Radius": 3.0,
        "m_ExtraHeight": 2.0, "m_ExtraRadius": 3.0,
        "m_InputSensitivityX": {"m_Property": {"type": "GetNumberConstant", "m_Value": 180.0}},
        "m_InputSensitivityY": {"m_Property": {"type": "GetNumberConstant", "m_Value": 180.0}},
        "m_MaxPitch": 60.0, "m_SmoothTime": 0.5})");
    EXPECT_EQ(written.value.dump(), expected.dump());  // member order included
}

// Distance limits and opponent position go in; height and radius are the settled values expected
// out.
struct LeanCase {
    const char* name;
    float minDistance;
    float maxDistance;
    float opponentX;  // 0: no opponent
    float height;
    float radius;
};

class ShotTypeSoftLockLeanTest : public ShotTypeSoftLockTest,
                                 public ::testing::WithParamInterface<LeanCase> {};

TEST_P(ShotTypeSoftLockLeanTest, TheSpreadAcrossTheViewRaisesAndWidensTheOrbit) {
    const LeanCase& c = GetParam();
    m_System.m_MinDistance = c.minDistance;
    m_System.m_MaxDistance = c.maxDistance;
    // Zero stands for "no opponent", so a case cannot place one at the player's own position.
    if (c.opponentX != 0.0f) FaceOpponentAt(c.opponentX);
    Show();
    Settle();
    EXPECT_NEAR(m_System.CurrentHeight(), c.height, SHOT_TOLERANCE);
    EXPECT_NEAR(m_System.CurrentRadius(), c.radius, SHOT_TOLERANCE);
    // The orbit point is halfway to the opponent, raised by the height; the camera stands on
    // the orbit around it.
    const glm::vec3 point = m_System.LastTargetPosition();
    EXPECT_NEAR(point.x, c.opponentX / 2.0f, SHOT_TOLERANCE);
    EXPECT_NEAR(point.y, c.height, SHOT_TOLERANCE);
    EXPECT_NEAR(point.z, 0.0f, SHOT_TOLERANCE);
    EXPECT_NEAR(DistanceFromOrbitPoint(), c.radius, SHOT_TOLERANCE);
    // Exact equality holds because the camera takes over the shot's position as it is, with no
    // smoothing of its own.
    EXPECT_EQ(m_Camera.GetTransform().Position(), m_Shot.Position());
}

// The lean is the spread's place between the limits, kept within 0 and 1. For "Half" it is (2 - 1)
// / (3 - 1) = 0.5, giving height 0.5 + 0.5 * 2 = 1.5 and radius 3 + 0.5 * 3 = 4.5. A spread of 7
// is capped at full lean. Equal limits leave no range to divide by and give no lean, even at 7.
INSTANTIATE_TEST_SUITE_P(Spreads, ShotTypeSoftLockLeanTest,
                         ::testing::Values(LeanCase{"Half", 1.0f, 3.0f, 2.0f, 1.5f, 4.5f},
                                           LeanCase{"Full", 1.0f, 3.0f, 3.0f, 2.5f, 6.0f},
                                           LeanCase{"Beyond", 1.0f, 3.0f, 7.0f, 2.5f, 6.0f},
                                           LeanCase{"NoOpponent", 1.0f, 3.0f, 0.0f, 0.5f, 3.0f},
                                           LeanCase{"EqualLimits", 2.0f, 2.0f, 7.0f, 0.5f, 3.0f}),
                         [](const ::testing::TestParamInfo<LeanCase>& param) {
                             // GoogleTest requires these names to be unique and made of letters,
                             // digits or underscores.
                             return std::string(param.param.name);
                         });

TEST_F(ShotTypeSoftLockTest, AnOpponentStraightAlongTheViewAddsNoLean) {
    // The opponent 10 units ahead puts the orbit point at (0, 0.5, 5); from this camera, level
    // with the player's feet and looking along +Z, the view runs through both fighters.
    m_Opponent.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    m_Character.GetCombat().SetPrimaryTarget(&m_Opponent);
    // Puts the camera on the resting orbit from the start: 0.5 below the orbit point and
    // sqrt(8.75), about 2.96, behind it, which is a distance of 3. The look position is at foot
    // level like the camera, so the view is exactly level.
    m_Camera.GetTransform().SetPosition({0.0f, 0.0f, 5.0f - std::sqrt(3.0f * 3.0f - 0.5f * 0.5f)});
    Show();
    Settle();
    EXPECT_NEAR(m_System.CurrentRadius(), 3.0f, SHOT_TOLERANCE);
    EXPECT_NEAR(m_System.CurrentHeight(), 0.5f, SHOT_TOLERANCE);
    EXPECT_NEAR(m_Camera.GetTransform().Forward().z, 1.0f, SHOT_TOLERANCE);
}

TEST_F(ShotTypeSoftLockTest, TargetAnglesAreClampedAndWrappedOnce) {
    struct Case {
        float pitch, yaw, maxPitch, expectedPitch, expectedYaw;
    };
    Show();
    // The pitch limit is the full range, so half of it applies each way: 50 becomes 30 with a
    // range of 60, and 10 with a range of 20. Yaw ends in 0 to 360 with 360 itself excluded, so
    // 360 becomes 0 and -10 becomes 350.
    for (const Case& c :
         {Case{0.0f, -10.0f, 60.0f, 0.0f, 350.0f}, Case{0.0f, 370.0f, 60.0f, 0.0f, 10.0f},
          Case{50.0f, 360.0f, 60.0f, 30.0f, 0.0f}, Case{-50.0f, 0.0f, 60.0f, -30.0f, 0.0f},
          Case{50.0f, 0.0f, 20.0f, 10.0f, 0.0f}}) {
        m_System.SetMaxPitch(c.maxPitch);
        m_System.SetPitch(c.pitch);
        m_System.SetYaw(c.yaw);
        // The setters store the angles as given; the step is what clamps and wraps them.
        Step(1, FRAME);
        EXPECT_FLOAT_EQ(m_System.Pitch(), c.expectedPitch) << c.pitch << ", " << c.yaw;
        EXPECT_FLOAT_EQ(m_System.Yaw(), c.expectedYaw) << c.pitch << ", " << c.yaw;
    }
}

TEST_F(ShotTypeSoftLockTest, TheYawTakesTheShorterWayThrough360) {
    Show();
    // Sets target and current yaw together, so the smoothing starts at 350. SetYaw below then
    // moves just the target.
    m_System.SetRotation(0.0f, 350.0f);
    m_System.SetYaw(10.0f);
    Step(1, FRAME);
    EXPECT_GT(m_System.CurrentAngles().y, 350.0f);  // on, not 340 degrees back
    Settle();
    // The way from 350 to 10 is 20 degrees forward, so the current yaw runs on to 370 while the
    // target remains 10. The two may therefore differ by a full turn and should not be compared
    // directly.
    EXPECT_NEAR(m_System.CurrentAngles().y, 370.0f, SHOT_TOLERANCE);
    EXPECT_EQ(m_System.Yaw(), 10.0f);
    // Yaw 370 shows as 10: the camera stands behind the orbit point and a little to the left.
    const glm::vec3 behind = m_System.LastTargetPosition() - m_Shot.Position();
    EXPECT_NEAR(behind.x, 3.0f * std::sin(glm::radians(10.0f)), SHOT_TOLERANCE);
    EXPECT_NEAR(behind.z, 3.0f * std::cos(glm::radians(10.0f)), SHOT_TOLERANCE);
}

TEST_F(ShotTypeSoftLockTest, SetDirectionTurnsADirectionIntoBothAngles) {
    const float up = glm::radians(10.0f);
    m_System.SetDirection({0.0f, std::sin(up), std::cos(up)});
    // Pitch counts downward as positive, so a direction 10 degrees above the horizon gives -10.
    EXPECT_NEAR(m_System.Pitch(), -10.0f, SHOT_TOLERANCE);  // looking up
    EXPECT_NEAR(m_System.Yaw(), 0.0f, SHOT_TOLERANCE);
    EXPECT_EQ(m_System.CurrentAngles(), glm::vec2(m_System.Pitch(), m_System.Yaw()));

    m_System.SetDirection({-1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(m_System.Pitch(), 0.0f, SHOT_TOLERANCE);
    // Pointing along -X is a yaw of -90, reported as 270.
    EXPECT_NEAR(m_System.Yaw(), 270.0f, SHOT_TOLERANCE);

    m_System.SetRotation(12.0f, 34.0f);
    // Adds to the targets alone: 12 + 5 = 17 and 34 - 40 = -6. The yaw stays negative because no
    // step has wrapped it yet, and the current angles keep their values.
    m_Shot.AddRotation(5.0f, -40.0f);
    EXPECT_EQ(m_System.Pitch(), 17.0f);
    EXPECT_EQ(m_System.Yaw(), -6.0f);
    EXPECT_EQ(m_System.CurrentAngles(), glm::vec2(12.0f, 34.0f));
}

TEST_F(ShotTypeSoftLockTest, InputTurnsTheTargetsAndZeroInputAddsNothing) {
    // Zero times infinity is NaN, so an infinite sensitivity reveals whether zero input is still
    // multiplied into the angles.
    const double infinite = std::numeric_limits<double>::infinity();
    m_System.m_InputSensitivityX = framework::GetNumberConstant::Create(infinite);
    m_System.m_InputSensitivityY = framework::GetNumberConstant::Create(infinite);
    Show();
    m_System.SetRotation(0.0f, 90.0f);
    Step(1, FRAME);
    EXPECT_EQ(m_System.Pitch(), 0.0f);
    EXPECT_EQ(m_System.Yaw(), 90.0f);

    m_System.m_InputSensitivityX = framework::GetNumberConstant::Create(180.0);
    m_System.m_InputSensitivityY = framework::GetNumberConstant::Create(180.0);
    m_Orbit = {1.0f, -0.5f};
    Step(1, 0.25f);
    // Sensitivity is in degrees per second: 180 * 1 * 0.25 = 45 on top of yaw 90 gives 135, and
    // 180 * -0.5 * 0.25 = -22.5 of pitch, inside the limit of 30.
    EXPECT_FLOAT_EQ(m_System.Yaw(), 135.0f);
    EXPECT_FLOAT_EQ(m_System.Pitch(), -22.5f);
}

TEST_F(ShotTypeSoftLockTest, AZeroDeltaTimeFreezesTheLeanAndTheAngles) {
    FaceOpponentAt(2.0f);
    Show();
    // One short step leaves the lean unfinished, and the new yaw gives the angles somewhere to go.
    // Both would move on if time did.
    Step(1, FRAME);
    m_System.SetYaw(90.0f);
    const glm::vec2 angles = m_System.CurrentAngles();
    const float height = m_System.CurrentHeight();
    m_World.GetTime().SetTimeScale(0.0f);
    Step(3, FRAME);
    EXPECT_EQ(m_System.CurrentAngles(), angles);
    EXPECT_EQ(m_System.CurrentHeight(), height);
}

TEST_F(ShotTypeSoftLockTest, EnablingAlignsTheOrbitWithTheCamerasView) {
    struct Case {
        glm::vec3 position;
        float expectedPitch;
    };
    // The orbit point without an opponent is (0, 0.5, 0).
    for (const Case& c : {Case{{0.0f, 0.5f, -3.0f}, 0.0f}, Case{{0.0f, 1.5f, -1.0f}, 30.0f},
                          Case{{0.0f, 0.0f, -0.5f}, -30.0f}}) {
        m_Camera.GetTransform().SetPositionAndRotation(
            c.position, runtime::EulerToQuaternion({0.0f, 90.0f, 0.0f}));
        Show();
        EXPECT_NEAR(m_System.Pitch(), c.expectedPitch, SHOT_TOLERANCE) << c.position.y;
        EXPECT_NEAR(m_System.Yaw(), 90.0f, SHOT_TOLERANCE);
        EXPECT_EQ(m_System.CurrentAngles(), glm::vec2(m_System.Pitch(), m_System.Yaw()));
        // Takes the shot off the camera, so that the next Show enables it afresh and aligns it
        // again.
        m_Camera.SetShot(nullptr);
    }
}

TEST_F(ShotTypeSoftLockTest, WithoutALookTargetTheCameraKeepsOrbitingTheLastPoint) {
    FaceOpponentAt(2.0f);
    Show();
    Settle();
    const glm::vec3 last = m_System.LastTargetPosition();
    // Removes the look target after the lean has settled at a radius of 4.5. The orbit point stays
    // frozen, raised height included, while yaw and radius go on changing.
    m_World.Destroy(m_Object);
    m_System.SetYaw(180.0f);
    Settle();
    EXPECT_EQ(m_System.LastTargetPosition(), last);
    EXPECT_NEAR(m_System.CurrentRadius(), 3.0f, SHOT_TOLERANCE);  // no lean without a look target
    EXPECT_NEAR(DistanceFromOrbitPoint(), 3.0f, SHOT_TOLERANCE);
    EXPECT_GT(m_Shot.Position().z, last.z);  // turned round to the far side
}

TEST_F(ShotTypeSoftLockTest, IgnoreListsThePlayerAndItsTargetInTheSameArray) {
    // A reference to the shot's own array, not a copy. Each later call to Ignore refills it, so
    // the entries seen through this reference change too.
    const auto& first = m_Shot.Ignore();
    EXPECT_EQ(first[0], &m_Object.GetTransform());
    EXPECT_EQ(first[1], nullptr);
    FaceOpponentAt(2.0f);
    EXPECT_EQ(&m_Shot.Ignore(), &first);
    EXPECT_EQ(first[1], &m_Opponent.GetTransform());
    std::vector<runtime::Transform*> skipped;
    m_Shot.GetIgnoreTransforms(skipped);
    EXPECT_EQ(skipped, (std::vector<runtime::Transform*>{&m_Object.GetTransform(),
                                                         &m_Opponent.GetTransform()}));

    framework::PlayerRegistry::Get(m_World).SetPlayer(&m_Opponent);  // not a character
    // Called for its effect of refilling the array. The new player has no character to supply a
    // transform or a target, so both entries must be cleared rather than left from before.
    m_Shot.Ignore();
    EXPECT_EQ(first[0], nullptr);
    EXPECT_EQ(first[1], nullptr);
}

TEST_F(ShotTypeSoftLockTest, GizmosShowTheFightersAndTheThreeOrbits) {
    FaceOpponentAt(2.0f);
    Show();
    Settle();
    runtime::RecordingDebugDraw draw;
    m_Shot.OnDrawGizmos(draw);
    const std::vector<runtime::DebugShape>& shapes = draw.GetShapes();
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(shapes[0].kind, runtime::DebugShape::Kind::Line);
    // The line joins the two fighters, and the box after it marks their midpoint at foot level.
    EXPECT_EQ(shapes[0].position, glm::vec3(0.0f));
    EXPECT_EQ(shapes[0].end, glm::vec3(2.0f, 0.0f, 0.0f));
    ASSERT_EQ(shapes[1].kind, runtime::DebugShape::Kind::WireBox);
    const glm::vec3 center = shapes[1].position;
    EXPECT_EQ(center, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(shapes[1].size, ShotSystemSoftLock::GIZMO_SIZE_CUBE);

    // Three closed horizontal circles follow: radius 3, 6 and the current 4.5.
    const std::size_t segments = (shapes.size() - 2) / 3;
    ASSERT_EQ(shapes.size(), 2 + 3 * segments);
    // The smallest orbit, the largest at 3 + 3, and the current one: a spread of 2 is half lean,
    // so 3 + 0.5 * 3.
    const float radii[] = {3.0f, 6.0f, 4.5f};
    for (std::size_t circle = 0; circle < 3; ++circle) {
        // With 8 segments, circle 1 would occupy shapes 10 to 17: 2 + 1 * 8 and 1 + 2 * 8.
        const runtime::DebugShape& first = shapes[2 + circle * segments];
        const runtime::DebugShape& last = shapes[1 + (circle + 1) * segments];
        // The last segment must end exactly where the first begins, so the closing point is
        // compared without tolerance.
        EXPECT_EQ(last.end, first.position);
        for (std::size_t i = 0; i < segments; ++i) {
            const runtime::DebugShape& line = shapes[2 + circle * segments + i];
            EXPECT_NEAR(glm::distance(line.end, center), radii[circle], SHOT_TOLERANCE);
            // The circles lie at the midpoint's height, not at that of the raised orbit point.
            EXPECT_EQ(line.end.y, 0.0f);
        }
    }

    draw.Clear();
    m_World.Destroy(m_Object);
    m_Shot.OnDrawGizmos(draw);
    EXPECT_TRUE(draw.GetShapes().empty());  // nothing without a look target
}

}  // namespace
}  // namespace riposte::melee::test
