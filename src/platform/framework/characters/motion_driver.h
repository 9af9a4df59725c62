#pragma once

#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace riposte::framework {

class CharacterHost;

// Moves and turns a character on behalf of its animations and scripted motion (root motion,
// motion warping), and keeps the gravity influences that running actions place on it. Moves
// and turns apply to the character's transform at once. Owned by its CharacterHost. Pinned.
class MotionDriver {
public:
    explicit MotionDriver(CharacterHost& character) : m_Character(character) {}
    MotionDriver(const MotionDriver&) = delete;
    MotionDriver& operator=(const MotionDriver&) = delete;

    // Moves the character by `delta`, in world units.
    void MoveBy(const glm::vec3& delta);
    // Turns the character to the world rotation `rotation`.
    void SetRotation(const glm::quat& rotation);

    // Sets (or replaces) the influence registered under `key`; an action registers its own
    // key and removes it when it ends.
    void SetGravityInfluence(int key, float influence);
    // Removes the influence of `key`; nothing when there is none.
    void RemoveGravityInfluence(int key);
    // The factor gravity is scaled by: the product of every registered influence, 1 with none.
    float GravityInfluence() const;

private:
    CharacterHost& m_Character;
    // (key, influence) pairs in registration order.
    std::vector<std::pair<int, float>> m_GravityInfluences;
};

}  // namespace riposte::framework
