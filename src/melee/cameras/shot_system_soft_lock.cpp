/*
 * Orbits a camera around a look target and changes its height and distance as the target's
 * opponent moves away across the view. Each OnUpdate adds input to the target angles, eases the
 * lean ratio, limits the target angles, eases the current angles towards them and places the
 * camera. The target angles take input at once while the current ones trail behind; SetRotation
 * sets both, which skips the easing. Only the position is written to the shot here, not its
 * rotation.
 */
#include "melee/cameras/shot_system_soft_lock.h"

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/framework/cameras/look_shot.h"
#include "platform/framework/cameras/shot_camera.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/input/pointer_input_sources.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/angles.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/math/math_constants.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/math/smoothing.h"
#include "platform/runtime/rendering/debug_draw.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee {
namespace {

// In degrees per second, as input is multiplied by the frame time: a full input of 1 held for half
// a second turns the orbit by 90 degrees.
constexpr double DEFAULT_SENSITIVITY = 180.0;
constexpr float FULL_TURN = 360.0f;
constexpr float HALF_TURN = 180.0f;
// Segments of each drawn orbit circle.
constexpr int CIRCLE_SEGMENTS = 32;

// A horizontal circle of `radius` around `center`, as segments.
void DrawCircle(runtime::DebugDraw& draw, const glm::vec3& center, float radius,
                const runtime::Color& color) {
    const glm::vec3 start = center + glm::vec3(radius, 0.0f, 0.0f);
    glm::vec3 from = start;
    // Draws 31 of the 32 segments; the last one is drawn below to the stored start, so rounding in
    // the sine and cosine leaves no gap.
    for (int segment = 1; segment < CIRCLE_SEGMENTS; ++segment) {
        const float angle = glm::two_pi<float>() * static_cast<float>(segment) /
                            static_cast<float>(CIRCLE_SEGMENTS);
        const glm::vec3 to = center + radius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
        draw.DrawLine(from, to, color);
        from = to;
    }
    draw.DrawLine(from, start, color);  // closed exactly
}

// An Euler angle read in [0, 360) taken into (−180, 180].
float AroundZero(float degrees) { return degrees > HALF_TURN ? degrees - FULL_TURN : degrees; }

}  // namespace

ShotSystemSoftLock::ShotSystemSoftLock()
    : m_InputOrbit(std::make_unique<framework::InputVector2MotionSecondary>()),
      m_InputSensitivityX(framework::GetNumberConstant::Create(DEFAULT_SENSITIVITY)),
      m_InputSensitivityY(framework::GetNumberConstant::Create(DEFAULT_SENSITIVITY)) {}

float ShotSystemSoftLock::CurrentHeight() const {
    // Clamped so the height stays between its two ends even if the smoothed ratio strays outside 0
    // to 1. With a height of 1, an extra of 0.5 and a ratio of 0.4 the result is 1.2.
    const float lean = runtime::Clamp01(m_CurrentRatio);
    return m_Height + lean * ((m_Height + m_ExtraHeight) - m_Height);
}

// Uses the same ratio as CurrentHeight, so height and distance change together.
float ShotSystemSoftLock::CurrentRadius() const {
    const float lean = runtime::Clamp01(m_CurrentRatio);
    return m_Radius + lean * ((m_Radius + m_ExtraRadius) - m_Radius);
}

void ShotSystemSoftLock::SetRotation(float pitch, float yaw) {
    m_OrbitAnglesTarget = glm::vec2(pitch, yaw);
    m_OrbitAnglesCurrent = m_OrbitAnglesTarget;
}

void ShotSystemSoftLock::SetDirection(const glm::vec3& direction) {
    const glm::vec3 euler = runtime::QuaternionToEuler(runtime::LookRotation(direction));
    // Pitch limits are symmetric around zero, so 350 must become -10 here; left as it was,
    // ClampPitch would push it to the upper limit. Yaw keeps the 0 to 360 form that
    // ConstrainTargetAngles maintains.
    SetRotation(AroundZero(euler.x), euler.y);
}

void ShotSystemSoftLock::OnAwake(framework::CameraShot& shot) {
    CameraShotSystem::OnAwake(shot);
    // Starts the input source that OnUpdate reads; OnDestroy disposes of it.
    m_InputOrbit.OnStartup(shot.GetWorld());
}

void ShotSystemSoftLock::OnDestroy(framework::CameraShot& shot) {
    CameraShotSystem::OnDestroy(shot);
    m_InputOrbit.OnDispose(shot.GetWorld());
}

// Takes over from wherever the camera is now. Pitch comes from the line between camera and target,
// yaw from the camera's own heading, and both are set without easing so the orbit does not swing
// in from old angles.
void ShotSystemSoftLock::OnEnable(framework::CameraShot& shot, framework::ShotCamera& camera) {
    CameraShotSystem::OnEnable(shot, camera);
    const glm::vec3 target = GetTargetPosition(shot, CurrentHeight());
    const runtime::Transform& view = camera.GetTransform();
    const glm::quat towards = runtime::LookRotation(target - view.Position());
    // Brought around zero before clamping, since the limit is symmetric.
    const float pitch = ClampPitch(AroundZero(runtime::QuaternionToEuler(towards).x));
    const float yaw = runtime::QuaternionToEuler(view.Rotation()).y;
    SetRotation(pitch, yaw);
}

void ShotSystemSoftLock::OnUpdate(framework::CameraShot& shot) {
    CameraShotSystem::OnUpdate(shot);
    runtime::World& world = shot.GetWorld();
    // The source is updated even while the shot is inactive; only reading it into the orbit waits
    // for the shot to be active.
    m_InputOrbit.OnUpdate(world);

    if (shot.IsActive()) {
        const glm::vec2 input = m_InputOrbit.Read(world);
        const framework::ScriptArgs args = shot.Args();
        const auto sensitivityX = static_cast<float>(m_InputSensitivityX.Get(args));
        const auto sensitivityY = static_cast<float>(m_InputSensitivityY.Get(args));
        // An input of exactly zero adds nothing, however large (even infinite) the sensitivity.
        if (!runtime::IsZero(input)) {
            // Half input over a 0.02 s frame at a sensitivity of 180 adds 1.8 degrees.
            ComputeInput(glm::vec2(input.x * DeltaTime(shot) * sensitivityX,
                                   input.y * DeltaTime(shot) * sensitivityY));
        }
    }

    // With no time step the ratio and its velocity hold their values, and smoothing never works
    // with a step of zero.
    if (DeltaTime(shot) > runtime::EPSILON) {
        m_CurrentRatio = runtime::SmoothDamp(m_CurrentRatio, ComputeRatio(shot), m_RatioVelocity,
                                             m_SmoothTime, DeltaTime(shot));
    }
    // Comes after the input and before the damping, so the current angles never chase a pitch
    // beyond the limit.
    ConstrainTargetAngles();

    const float pitch = GetRotationDamp(m_OrbitAnglesCurrent.x, m_OrbitAnglesTarget.x, m_VelocityX,
                                        m_SmoothTime, DeltaTime(shot));
    const float height = CurrentHeight();
    const float yaw = GetRotationDamp(m_OrbitAnglesCurrent.y, m_OrbitAnglesTarget.y, m_VelocityY,
                                      m_SmoothTime, DeltaTime(shot));
    // The current yaw is not wrapped: easing from 350 to 10 ends near 370. That is harmless to the
    // rotation, and GetRotationDamp measures the next step from there by the shortest turn.
    m_OrbitAnglesCurrent = glm::vec2(pitch, yaw);

    // Kept as the fallback that GetTargetPosition returns once there is no look target, so the
    // orbit stays around the last known point.
    m_LastTargetPosition = GetTargetPosition(shot, height);
    const glm::quat rotation = runtime::EulerToQuaternion(glm::vec3(pitch, yaw, 0.0f));
    // Steps back from the target along the orbit's forward direction, so a camera with this
    // rotation would look straight at the raised target point.
    shot.SetPosition(m_LastTargetPosition - CurrentRadius() * (rotation * runtime::VECTOR_FORWARD));
}

void ShotSystemSoftLock::OnDrawGizmos(const framework::CameraShot& shot,
                                      runtime::DebugDraw& draw) const {
    const auto* look = dynamic_cast<const framework::LookShot*>(&shot);
    if (look == nullptr) return;
    const framework::ScriptArgs args = shot.Args();
    const runtime::Transform* anchor = look->GetLookSystem().GetLookTarget(args);
    if (anchor == nullptr) return;

    const auto* character = anchor->GetSceneObject().GetComponent<framework::CharacterHost>();
    const runtime::SceneObject* opponent =
        character != nullptr ? character->GetCombat().PrimaryTarget() : nullptr;
    if (opponent != nullptr) {
        draw.DrawLine(anchor->Position(), opponent->GetTransform().Position(),
                      runtime::Color::YELLOW);
    }
    const glm::vec3 center = look->GetLookSystem().GetLookPosition(args);
    draw.DrawWireBox(center, GIZMO_SIZE_CUBE, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                     runtime::Color::YELLOW);
    // The grey circles mark the radius at no lean and at full lean, and the cyan one moves between
    // them with the ratio. All three lie at the look position, without the orbit height.
    DrawCircle(draw, center, m_Radius, runtime::Color::GRAY);
    DrawCircle(draw, center, m_Radius + m_ExtraRadius, runtime::Color::GRAY);
    DrawCircle(draw, center, CurrentRadius(), runtime::Color::CYAN);
}

// Exposes the settings only; run-time state such as the angles, velocities and lean ratio is not
// visited.
void ShotSystemSoftLock::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_InputOrbit", m_InputOrbit);
    visitor.Visit("m_MinDistance", m_MinDistance);
    visitor.Visit("m_MaxDistance", m_MaxDistance);
    visitor.Visit("m_Height", m_Height);
    visitor.Visit("m_Radius", m_Radius);
    visitor.Visit("m_ExtraHeight", m_ExtraHeight);
    visitor.Visit("m_ExtraRadius", m_ExtraRadius);
    visitor.Visit("m_InputSensitivityX", m_InputSensitivityX);
    visitor.Visit("m_InputSensitivityY", m_InputSensitivityY);
    visitor.Visit("m_MaxPitch", m_MaxPitch);
    visitor.Visit("m_SmoothTime", m_SmoothTime);
}

float ShotSystemSoftLock::DeltaTime(const framework::CameraShot& shot) {
    const framework::ShotCamera* camera = shot.Camera();
    // A shot without a camera counts as a frozen frame: input adds nothing and the damping returns
    // its current value.
    return camera != nullptr ? camera->DeltaTime() : 0.0f;
}

float ShotSystemSoftLock::GetRotationDamp(float current, float target, float& velocity,
                                          float smoothTime, float deltaTime) {
    // The velocity is left untouched as well, so the easing resumes at its former speed when time
    // moves again.
    if (deltaTime <= runtime::EPSILON) return current;
    // Towards the target's nearest turn, so 350 → 10 goes 20 degrees on, through 360.
    const float goal = current + runtime::DeltaAngle(current, target);
    return runtime::SmoothDamp(current, goal, velocity, smoothTime, deltaTime);
}

void ShotSystemSoftLock::ConstrainTargetAngles() {
    m_OrbitAnglesTarget.x = ClampPitch(m_OrbitAnglesTarget.x);
    // One lap at most: input moves the yaw by far less than a turn a frame.
    float& yaw = m_OrbitAnglesTarget.y;
    // A yaw of -3 becomes 357, and 365 becomes 5. The second test is not an else: a tiny negative
    // yaw plus 360 can round to exactly 360, which it then takes to 0.
    if (yaw < 0.0f) yaw += FULL_TURN;
    if (yaw >= FULL_TURN) yaw -= FULL_TURN;
}

float ShotSystemSoftLock::ClampPitch(float pitch) const {
    // The setting is the whole range, split evenly around level: 120 allows -60 to 60.
    const float limit = m_MaxPitch / 2.0f;
    if (pitch < -limit) return -limit;
    if (pitch > limit) return limit;
    return pitch;
}

glm::vec3 ShotSystemSoftLock::GetTargetPosition(const framework::CameraShot& shot,
                                                float height) const {
    const auto* look = dynamic_cast<const framework::LookShot*>(&shot);
    // Only a LookShot has a look target; for other shots, or with no target at present, the last
    // position is reused.
    if (look == nullptr) return m_LastTargetPosition;
    const framework::ScriptArgs args = shot.Args();
    const framework::LookSystem& system = look->GetLookSystem();
    if (system.GetLookTarget(args) == nullptr) return m_LastTargetPosition;
    return system.GetLookPosition(args) + runtime::VECTOR_UP * height;
}

void ShotSystemSoftLock::ComputeInput(const glm::vec2& deltaInput) {
    // The axes cross over: vertical input changes pitch, stored in x, and horizontal input changes
    // yaw, stored in y. Limits are applied later by ConstrainTargetAngles.
    m_OrbitAnglesTarget.x += deltaInput.y;
    m_OrbitAnglesTarget.y += deltaInput.x;
}

// Measures how far apart the target and its opponent appear across the view, as a ratio between
// the two distance settings. OnUpdate eases towards the result instead of using it directly.
float ShotSystemSoftLock::ComputeRatio(const framework::CameraShot& shot) const {
    const auto* look = dynamic_cast<const framework::LookShot*>(&shot);
    if (look == nullptr) return 0.0f;
    const runtime::Transform* anchor = look->GetLookSystem().GetLookTarget(shot.Args());
    if (anchor == nullptr) return 0.0f;

    // Starts as the anchor itself, so without an opponent the spread is zero.
    const runtime::Transform* other = anchor;
    const auto* character = anchor->GetSceneObject().GetComponent<framework::CharacterHost>();
    if (character != nullptr && character->GetCombat().PrimaryTarget() != nullptr) {
        other = &character->GetCombat().PrimaryTarget()->GetTransform();
    }

    // Only the spread across the view counts: depth along it adds no lean.
    glm::vec3 spread = other->Position() - anchor->Position();
    const framework::ShotCamera* camera = shot.Camera();
    const glm::vec3 forward =
        camera != nullptr ? camera->GetTransform().Forward() : glm::vec3(0.0f);
    const float squared = glm::dot(forward, forward);
    // Removes the part of the spread along the view: (3, 0, 4) seen along (0, 0, 1) leaves (3, 0,
    // 0), length 3. Dividing by the squared length allows a forward vector that is not unit
    // length, and the guard avoids dividing by zero when there is no camera; the full distance
    // then counts.
    if (squared >= runtime::EPSILON) spread -= forward * (glm::dot(spread, forward) / squared);
    // With distances of 2 and 6, a spread of 3 gives 0.25.
    return runtime::InverseLerp(m_MinDistance, m_MaxDistance, glm::length(spread));
}

}  // namespace riposte::melee
