#include "melee/visual_scripting/conditions/t_condition_melee_input.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/math/math_constants.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee {
namespace {

// Below this the two flattened directions count as degenerate, and the check passes.
constexpr float DEGENERATE_LENGTH = 1e-15f;

// The (x, z) components of a world direction seen in the camera's local frame.
glm::vec2 OnCameraPlane(const runtime::Transform& camera, const glm::vec3& direction) {
    const glm::vec3 local = camera.InverseTransformDirection(direction);
    return {local.x, local.z};
}

}  // namespace

TConditionMeleeInput::TConditionMeleeInput()
    : MeleeCharacterCondition(framework::GetGameObjectPlayer::Create()) {}

bool TConditionMeleeInput::Check(const framework::ScriptArgs& args) const {
    const framework::CharacterHost* character = GetCharacter(args);
    if (character == nullptr) return false;
    const runtime::Camera* camera = MainCamera(character->GetWorld());
    if (camera == nullptr) return false;
    const glm::vec3& input = character->GetPlayer().InputDirection();
    if (runtime::IsZero(input)) return false;
    const runtime::SceneObject* target = character->GetCombat().PrimaryTarget();
    if (target == nullptr) return false;

    const glm::vec3 offset =
        target->GetTransform().Position() - character->GetTransform().Position();
    const glm::vec3 flat = offset * glm::vec3(1.0f, 0.0f, 1.0f);
    const runtime::Transform& view = camera->GetTransform();
    const glm::vec2 towards = OnCameraPlane(view, flat) * DirectionSign();
    const glm::vec2 steer = OnCameraPlane(view, input);
    if (std::sqrt(glm::dot(steer, steer) * glm::dot(towards, towards)) < DEGENERATE_LENGTH) {
        return true;
    }
    // Within 90 degrees exactly when the dot product is not negative; this avoids the rounding
    // of an arc cosine right at the boundary.
    return glm::dot(steer, towards) >= 0.0f;
}

std::string TConditionMeleeInput::GetSummary() const {
    return "is " + CharacterText() + " " + std::string(Direction()) + " Target";
}

const runtime::Camera* TConditionMeleeInput::MainCamera(runtime::World& world) const {
    const runtime::Camera* cached = m_MainCamera.Get();
    // Conditions live in shared assets, which several Worlds may use.
    if (cached != nullptr && &cached->GetWorld() == &world && cached->IsActiveAndEnabled() &&
        cached->GetSceneObject().CompareTag(runtime::Camera::MAIN_CAMERA_TAG)) {
        return cached;
    }
    runtime::Camera* found = runtime::Camera::FindMain(world);
    m_MainCamera = found;
    return found;
}

}  // namespace riposte::melee
