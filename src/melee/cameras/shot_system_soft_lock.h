#pragma once

#include <bit>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/framework/cameras/camera_shot_system.h"
#include "platform/framework/input/vector2_input_property.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/math/string_hash.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::runtime {
class DebugDraw;
}

namespace riposte::melee {

// The orbit of the fight camera: places its shot on an orbit around the look point (the
// player's point shifted towards its opponent by the shot's look offset) under the player's
// orbit input, and leans back and up as the player and its primary target stand farther apart
// across the view: from m_MinDistance (no lean) to m_MaxDistance (full lean, m_ExtraHeight
// higher and m_ExtraRadius farther). The lean and both orbit angles follow their targets with
// a critically damped step of m_SmoothTime seconds on the camera's clock; only the target
// angles are wrapped and clamped, so the current yaw may leave [0, 360) while it takes the
// shorter way round. Created with its shot and living as long as it; the shot runs its hooks.
class ShotSystemSoftLock final : public framework::CameraShotSystem {
public:
    // The key of soft-lock systems in a shot.
    static constexpr int ID =
        std::bit_cast<std::int32_t>(runtime::StringHash("ShotSystemSoftLock"));
    // Editor marker size.
    static constexpr glm::vec3 GIZMO_SIZE_CUBE{0.1f, 0.1f, 0.1f};

    // The defaults of every field, orbit input the framework's secondary motion.
    ShotSystemSoftLock();

    // ShotSystemSoftLock::ID.
    int Id() const override { return ID; }

    // Full pitch range in degrees; the target pitch is held within ± half of it.
    float MaxPitch() const { return m_MaxPitch; }
    void SetMaxPitch(float degrees) { m_MaxPitch = degrees; }
    // The target angles in degrees, which the current ones follow. Written as given; the next
    // update clamps the pitch and brings the yaw into [0, 360).
    float Pitch() const { return m_OrbitAnglesTarget.x; }
    void SetPitch(float degrees) { m_OrbitAnglesTarget.x = degrees; }
    float Yaw() const { return m_OrbitAnglesTarget.y; }
    void SetYaw(float degrees) { m_OrbitAnglesTarget.y = degrees; }
    // The angles the camera shows this frame, (pitch, yaw) in degrees.
    const glm::vec2& CurrentAngles() const { return m_OrbitAnglesCurrent; }
    // The point the camera orbits: the look point raised by the current height, kept while the
    // shot has no look target.
    const glm::vec3& LastTargetPosition() const { return m_LastTargetPosition; }
    // The orbit's height above the look point and its radius at the current lean.
    float CurrentHeight() const;
    float CurrentRadius() const;

    // Sets the target and the current angles at once (no smoothing).
    void SetRotation(float pitch, float yaw);
    // Sets the target and the current angles to look along `direction` with world up: pitch in
    // (−180, 180] (negative looks up), yaw in [0, 360).
    void SetDirection(const glm::vec3& direction);

    // The orbit input starts with the shot's awake and is disposed with its destroy.
    void OnAwake(framework::CameraShot& shot) override;
    void OnDestroy(framework::CameraShot& shot) override;
    // Aligns the orbit with the camera's current view, so that switching to the shot does not
    // jump: pitch towards the orbit point (clamped), yaw of the camera's rotation.
    void OnEnable(framework::CameraShot& shot, framework::ShotCamera& camera) override;
    // Once a frame while the shot is shown: input, lean, angles, then the shot's position.
    void OnUpdate(framework::CameraShot& shot) override;

    // Editor drawing for `shot`: a line from the look target to its primary target, a marker
    // cube at the look position and three horizontal circles around it, the orbit without
    // lean, at full lean and at the current lean. Nothing without a look target.
    void OnDrawGizmos(const framework::CameraShot& shot, runtime::DebugDraw& draw) const;

    // The serialized fields, in order.
    void Fields(runtime::FieldVisitor& visitor);

    // Orbit input; a touch-region source can be chosen instead.
    framework::Vector2InputProperty m_InputOrbit;
    // Spread across the view (world units) at which the lean starts and is complete.
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 3.0f;
    // Height of the orbit point above the look point, and the orbit radius, without lean.
    float m_Height = 0.5f;
    float m_Radius = 3.0f;
    // Added to the height and the radius at full lean.
    float m_ExtraHeight = 2.0f;
    float m_ExtraRadius = 3.0f;
    // Degrees of yaw (X) and pitch (Y) per second per unit of input.
    framework::ValueGetter<double> m_InputSensitivityX;
    framework::ValueGetter<double> m_InputSensitivityY;
    // Full pitch range in degrees (see MaxPitch).
    float m_MaxPitch = 60.0f;
    // Seconds the lean and both angles take to follow their targets, roughly.
    float m_SmoothTime = 0.5f;

private:
    static float DeltaTime(const framework::CameraShot& shot);
    static float GetRotationDamp(float current, float target, float& velocity, float smoothTime,
                                 float deltaTime);
    void ConstrainTargetAngles();
    float ClampPitch(float pitch) const;
    glm::vec3 GetTargetPosition(const framework::CameraShot& shot, float height) const;
    void ComputeInput(const glm::vec2& deltaInput);
    float ComputeRatio(const framework::CameraShot& shot) const;

    glm::vec3 m_LastTargetPosition{0.0f};
    glm::vec2 m_OrbitAnglesCurrent{45.0f, 0.0f};
    glm::vec2 m_OrbitAnglesTarget{45.0f, 0.0f};
    float m_CurrentRatio = 0.0f;
    float m_RatioVelocity = 0.0f;
    float m_VelocityX = 0.0f;
    float m_VelocityY = 0.0f;
};

}  // namespace riposte::melee
