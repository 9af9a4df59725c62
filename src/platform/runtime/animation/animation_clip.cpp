/*
 * Keeps a clip's length at zero or above whether it comes from the constructor, the setter or a
 * read.
 */
#include "platform/runtime/animation/animation_clip.h"

#include <limits>
#include <utility>

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::runtime {

AnimationClip::AnimationClip(std::string name, float length) {
    SetName(std::move(name));
    SetLength(length);
}

// NaN fails the comparison as well, so it is stored as 0 like a negative length.
void AnimationClip::SetLength(float seconds) { m_Length = seconds > 0.0f ? seconds : 0.0f; }

bool AnimationClip::HasRootMotion() const {
    return m_RootMotionVelocity != glm::vec3(0.0f) || m_RootMotionAngularVelocity != 0.0f;
}

void AnimationClip::Fields(FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("m_Length", m_Length, FieldRange{0.0, std::numeric_limits<float>::max()});
    visitor.Visit("m_RootMotionVelocity", m_RootMotionVelocity);
    visitor.Visit("m_RootMotionAngularVelocity", m_RootMotionAngularVelocity);
    // The visitor fills m_Length directly, bypassing the setter, so a value just read is passed
    // through it here.
    if (visitor.IsReading()) SetLength(m_Length);
}

}  // namespace riposte::runtime
