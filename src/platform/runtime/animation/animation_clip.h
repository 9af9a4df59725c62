#pragma once

#include <glm/vec3.hpp>

#include "platform/runtime/assets/asset.h"

namespace riposte::runtime {

class FieldVisitor;

// An animation: a name, a length in seconds and, optionally, the root motion it carries. No
// poses are stored; root motion is one constant velocity per second of clip time, enough for a
// character playing the clip to move and turn. Shared through std::shared_ptr, read-only once
// authored.
class AnimationClip : public Asset {
public:
    // An unnamed clip of length 0 without root motion.
    AnimationClip() = default;
    // A clip of `length` seconds without root motion.
    AnimationClip(std::string name, float length);

    // Seconds of clip time; never negative.
    float Length() const { return m_Length; }
    // A negative length is stored as 0.
    void SetLength(float seconds);

    // Root-motion velocity in the frame of the object that plays the clip (+Z forward), in
    // units per second of clip time; zero when the clip has none.
    const glm::vec3& RootMotionVelocity() const { return m_RootMotionVelocity; }
    void SetRootMotionVelocity(const glm::vec3& velocity) { m_RootMotionVelocity = velocity; }
    // Root-motion turn about the up axis, in degrees per second of clip time (positive turns
    // +Z towards +X); 0 when the clip has none.
    float RootMotionAngularVelocity() const { return m_RootMotionAngularVelocity; }
    void SetRootMotionAngularVelocity(float degreesPerSecond) {
        m_RootMotionAngularVelocity = degreesPerSecond;
    }
    // True when the clip moves or turns whoever plays it.
    bool HasRootMotion() const;

    // The asset's name, then "m_Length", "m_RootMotionVelocity", "m_RootMotionAngularVelocity".
    void Fields(FieldVisitor& visitor) override;

private:
    float m_Length = 0.0f;
    glm::vec3 m_RootMotionVelocity{0.0f};
    float m_RootMotionAngularVelocity = 0.0f;
};

}  // namespace riposte::runtime
