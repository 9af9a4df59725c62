/*
 * Gives the motion-warp clip its default locations and serializes it; the conditions and easing
 * keep their header defaults until authored.
 */
#include "melee/sequence/clips/clip_melee_motion_warping.h"

#include "melee/properties/get_location_melee.h"
#include "platform/framework/locations/location_getters.h"

namespace riposte::melee {

ClipMeleeMotionWarping::ClipMeleeMotionWarping(float time, float duration)
    : ClipMeleeMark(time, duration),
      m_Self(GetLocationMeleeSelfToTarget::Create()),
      m_Target(framework::GetLocationNone::Create()) {}

void ClipMeleeMotionWarping::Fields(runtime::FieldVisitor& visitor) {
    // The base call comes first so that time and duration precede this clip's own fields.
    TimelineClip::Fields(visitor);
    visitor.Visit("m_Conditions", m_Conditions);
    visitor.Visit("m_Easing", m_Easing);
    visitor.Visit("m_Self", m_Self);
    visitor.Visit("m_Target", m_Target);
}

}  // namespace riposte::melee
