/*
 * Drives camera shots through a live World and checks what the camera, the shots and their systems
 * do in return. Recording shots and systems append hook names to a journal owned by the fixture,
 * and tests drain it between phases so that a comparison sees just the hooks of the latest phase.
 * The usual path is to create a shot, hand it to the camera with SetShot, step the World, and then
 * read the journal, the shot or the camera's transform. The later tests use the same setup for
 * system lookup, aiming and zoom smoothing.
 */
#include "platform/framework/cameras/camera_shot.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/framework/cameras/look_shot.h"
#include "platform/framework/cameras/shot_camera.h"
#include "platform/framework/cameras/zoom_system.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework::test {
namespace {

using Journal = std::vector<std::string>;

// Journals its hooks as "system.<Hook>".
class RecordingSystem final : public CameraShotSystem {
public:
    static constexpr int ID = 7;
    explicit RecordingSystem(Journal& journal) : m_Journal(&journal) {}
    int Id() const override { return ID; }
    void OnAwake(CameraShot&) override { m_Journal->push_back("system.Awake"); }
    void OnStart(CameraShot&) override { m_Journal->push_back("system.Start"); }
    void OnDestroy(CameraShot&) override { m_Journal->push_back("system.Destroy"); }
    void OnEnable(CameraShot&, ShotCamera&) override { m_Journal->push_back("system.Enable"); }
    void OnDisable(CameraShot&, ShotCamera&) override { m_Journal->push_back("system.Disable"); }
    void OnUpdate(CameraShot&) override { m_Journal->push_back("system.Update"); }

private:
    Journal* m_Journal;
};

// Journals its own before- and after-hooks as "shot.<Hook>".
class RecordingShot final : public CameraShot {
public:
    explicit RecordingShot(Journal& journal) : m_Journal(&journal) {
        // Adding the system in the constructor puts it in place before the shot awakes, so it
        // takes part in the awake hook along with the shot.
        AddSystem(std::make_unique<RecordingSystem>(journal));
    }

protected:
    void OnBeforeAwake() override { m_Journal->push_back("shot.Awake"); }
    void OnBeforeStart() override { m_Journal->push_back("shot.Start"); }
    void OnBeforeDestroy() override { m_Journal->push_back("shot.Destroy"); }
    void OnBeforeEnable(ShotCamera&) override { m_Journal->push_back("shot.Enable"); }
    void OnBeforeDisable(ShotCamera&) override { m_Journal->push_back("shot.Disable"); }
    void OnBeforeUpdate() override { m_Journal->push_back("shot.BeforeUpdate"); }
    void OnAfterUpdate() override { m_Journal->push_back("shot.AfterUpdate"); }

private:
    Journal* m_Journal;
};

// Adds a RecordingSystem to its shot when the shot awakes, unless there is one.
class CompanionSystem final : public CameraShotSystem {
public:
    static constexpr int ID = 8;
    explicit CompanionSystem(Journal& journal) : m_Journal(&journal) {}
    int Id() const override { return ID; }
    void OnAwake(CameraShot& shot) override {
        // The check avoids a second system with the same id, which AddSystem refuses with an
        // ArgumentError. The addition happens while the shot is still walking its systems for the
        // awake hook, which is the situation the growing shot is built to create.
        if (shot.GetSystem<RecordingSystem>() == nullptr)
            shot.AddSystem(std::make_unique<RecordingSystem>(*m_Journal));
    }

private:
    Journal* m_Journal;
};

// A companion and then a zoom, so the companion's addition is not the last system walked.
class GrowingShot final : public CameraShot {
public:
    explicit GrowingShot(Journal& journal) {
        AddSystem(std::make_unique<CompanionSystem>(journal));
        AddSystem(std::make_unique<ZoomSystem>());
    }
};

// Yields one fixed object, none once it is destroyed.
class FixedObject final : public ValueGetterKind<runtime::Ref<runtime::SceneObject>> {
public:
    explicit FixedObject(runtime::SceneObject& object) : m_Object(&object) {}
    runtime::Ref<runtime::SceneObject> Get(const ScriptArgs&) const override { return m_Object; }

private:
    runtime::Ref<runtime::SceneObject> m_Object;
};

// Yields the args' self position, so a test sees that the offset is read against the args.
class SelfPosition final : public ValueGetterKind<glm::vec3> {
public:
    glm::vec3 Get(const ScriptArgs& args) const override {
        return args.Self()->GetTransform().Position();
    }
};

class CameraShotTest : public ::testing::Test {
protected:
    // Swaps the journal for an empty one, so the caller gets the entries so far and the next call
    // starts from nothing. Calling it without using the result simply drops what has been
    // recorded.
    Journal Take() { return std::exchange(m_Journal, {}); }

    // Declared before the World, whose destruction still journals.
    Journal m_Journal;
    runtime::World m_World;
    // Members are initialised in declaration order, so this must stay below m_World, which has to
    // exist before it can create the camera's object.
    ShotCamera& m_Camera = m_World.CreateObject("Camera").AddComponent<ShotCamera>();
};

TEST_F(CameraShotTest, HooksRunOnTheShotFirstThenOnItsSystems) {
    RecordingShot& shot = m_World.CreateObject("Shot").AddComponent<RecordingShot>(m_Journal);
    // Awake runs inside AddComponent, before any step and before the shot is shown by a camera.
    EXPECT_EQ(Take(), (Journal{"shot.Awake", "system.Awake"}));
    m_Camera.SetShot(&shot);
    EXPECT_TRUE(shot.IsActive());
    EXPECT_EQ(shot.Camera(), &m_Camera);
    EXPECT_EQ(Take(), (Journal{"shot.Enable", "system.Enable"}));
    // The start hooks wait for the first step, although the shot was enabled before it. Within the
    // step the shot's two update hooks bracket the update of its system.
    m_World.Step(0.25f);
    EXPECT_EQ(Take(), (Journal{"shot.Start", "system.Start", "shot.BeforeUpdate", "system.Update",
                               "shot.AfterUpdate"}));
    m_Camera.SetShot(&shot);  // already shown: nothing
    m_Camera.SetShot(nullptr);
    EXPECT_FALSE(shot.IsActive());
    EXPECT_EQ(Take(), (Journal{"shot.Disable", "system.Disable"}));
    m_World.Step(0.25f);
    EXPECT_EQ(Take(), Journal{});  // an inactive shot is not updated
    // The shot was already taken off the camera, so its destruction brings the destroy hooks and
    // no second pair of disable hooks.
    m_World.Destroy(shot.GetSceneObject());
    EXPECT_EQ(Take(), (Journal{"shot.Destroy", "system.Destroy"}));
}

TEST_F(CameraShotTest, ASystemAddedByAHookRunsFromTheNextHookOn) {
    GrowingShot& shot = m_World.CreateObject("Shot").AddComponent<GrowingShot>(m_Journal);
    ASSERT_NE(shot.GetSystem<RecordingSystem>(), nullptr);
    EXPECT_EQ(Take(), Journal{});  // added after the shot's awake began
    m_Camera.SetShot(&shot);
    m_World.Step(0.25f);
    // GrowingShot journals nothing itself, so just the late system's entries appear. Having missed
    // the awake, it is still enabled, started and updated like a system that was there from the
    // beginning.
    EXPECT_EQ(Take(), (Journal{"system.Enable", "system.Start", "system.Update"}));
}

TEST_F(CameraShotTest, DestroyingTheCameraDisablesItsShot) {
    RecordingShot& shot = m_World.CreateObject("Shot").AddComponent<RecordingShot>(m_Journal);
    m_Camera.SetShot(&shot);
    // Drops the awake and enable entries, leaving the comparison below with what the camera's
    // destruction causes.
    Take();
    m_World.Destroy(m_Camera.GetSceneObject());
    EXPECT_FALSE(shot.IsActive());
    EXPECT_EQ(Take(), (Journal{"shot.Disable", "system.Disable"}));
}

TEST_F(CameraShotTest, SystemsAreKeyedByIdAndLookedUpByType) {
    CameraShot& shot = m_World.CreateObject("Shot").AddComponent<CameraShot>();
    // AddSystem hands back the very object it was given, typed as its base. That makes the
    // downcast valid and lets the lookups below be compared by address.
    ZoomSystem& zoom = static_cast<ZoomSystem&>(shot.AddSystem(std::make_unique<ZoomSystem>()));
    EXPECT_EQ(shot.GetSystem<ZoomSystem>(), &zoom);
    EXPECT_EQ(shot.GetSystem(ZoomSystem::ID), &zoom);
    EXPECT_EQ(shot.GetSystem<LookSystem>(), nullptr);
    // The first zoom system keeps the id, and a second one is refused with an exception instead of
    // replacing it. A null system is refused with the same error type.
    EXPECT_THROW(shot.AddSystem(std::make_unique<ZoomSystem>()), runtime::ArgumentError);
    EXPECT_THROW(shot.AddSystem(nullptr), runtime::ArgumentError);
    EXPECT_EQ(shot.Args().Self(), &shot.GetSceneObject());
    EXPECT_EQ(shot.Args().Target(), nullptr);
}

TEST_F(CameraShotTest, TheCameraTakesItsShotsPlaceInTheLateUpdate) {
    CameraShot& shot = m_World.CreateObject("Shot").AddComponent<CameraShot>();
    shot.SetPosition({1.0f, 2.0f, 3.0f});
    m_Camera.SetShot(&shot);
    m_World.Step(0.25f);
    // The test never moves the camera's own transform, so this position can come from the shot
    // alone. The exact comparison holds because these coordinates are copied and have exact float
    // values.
    EXPECT_EQ(m_Camera.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(CameraShotTest, ALookShotTurnsTowardsItsTargetAndKeepsItsRotationWithout) {
    LookShot& shot = m_World.CreateObject("Shot").AddComponent<LookShot>();
    runtime::SceneObject& target = m_World.CreateObject("Target");
    target.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    m_Camera.SetShot(&shot);
    m_World.Step(0.25f);
    // The glm constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(shot.Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // no target yet
    shot.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    // With no target and no offset set, the look position falls back to the origin.
    EXPECT_EQ(shot.GetLookSystem().GetLookPosition(shot.Args()), glm::vec3(0.0f));
    shot.GetLookSystem().SetTarget(
        ValueGetter<runtime::Ref<runtime::SceneObject>>(std::make_unique<FixedObject>(target)));
    shot.GetLookSystem().SetOffset(ValueGetter<glm::vec3>(std::make_unique<SelfPosition>()));
    EXPECT_EQ(shot.GetLookSystem().GetLookTarget(shot.Args()), &target.GetTransform());
    // The offset getter returns the shot object's own position, (0, 0, 10). Added to the target's
    // (10, 0, 0), it gives (10, 0, 10), which shows that the offset is evaluated with the shot's
    // args.
    EXPECT_EQ(shot.GetLookSystem().GetLookPosition(shot.Args()), glm::vec3(10.0f, 0.0f, 10.0f));
    m_World.Step(0.25f);
    // The expected direction is (10, 0, 10) normalised, so x and z are both sqrt(0.5). It is
    // measured from the origin, not from the transform position (0, 0, 10) set above, which would
    // have given a forward of pure +x.
    const glm::vec3 forward = m_Camera.GetTransform().Forward();
    EXPECT_NEAR(forward.x, glm::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, glm::sqrt(0.5f), 1e-5f);
}

TEST_F(CameraShotTest, ZoomFollowsItsLevelOnTheCamerasClock) {
    CameraShot& shot = m_World.CreateObject("Shot").AddComponent<CameraShot>();
    ZoomSystem& zoom = static_cast<ZoomSystem&>(shot.AddSystem(std::make_unique<ZoomSystem>()));
    m_Camera.SetShot(&shot);
    zoom.SetSmoothTime(-5.0f);
    // A negative smooth time is clamped to zero.
    EXPECT_EQ(zoom.SmoothTime(), 0.0f);
    zoom.SetSmoothTime(50.0f);
    zoom.SetLevel(0.0f);
    // A time scale of zero stops the game clock while unscaled time goes on, which tells the two
    // clocks apart. The smoothed level must stay at 1 in the first step and may move towards 0
    // after the camera switches to unscaled time.
    m_World.GetTime().SetTimeScale(0.0f);
    m_World.Step(0.02f);
    EXPECT_FLOAT_EQ(zoom.SmoothLevel(), 1.0f);  // game time stands still
    m_Camera.SetTimeMode(runtime::TimeMode::Unscaled);
    m_World.Step(0.02f);
    // After a single frame on the running clock the level must lie strictly between 1 and 0: it
    // has moved, but it has not jumped to its goal.
    const float first = zoom.SmoothLevel();
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.0f);
    // Fifty more frames of 0.02 add one second, enough for the level to come within 0.001 of zero.
    for (int frame = 0; frame < 50; ++frame)
        m_World.Step(0.02f);
    EXPECT_NEAR(zoom.SmoothLevel(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace riposte::framework::test
