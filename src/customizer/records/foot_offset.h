#pragma once

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::customizer {

// The foot posture a shoe imposes. A negative HeightOffset imposes none; otherwise the three
// values go to body shaping as "BodyCustomization_FootRotation", "BodyCustomization_BallRotation"
// and "BodyCustomization_HeightOffset".
struct FootOffset {
    float HeightOffset = -1.0f;
    float FootRotation = 0.0f;
    float BallRotation = 0.0f;

    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("HeightOffset", HeightOffset);
        visitor.Visit("FootRotation", FootRotation);
        visitor.Visit("BallRotation", BallRotation);
    }
};

}  // namespace riposte::customizer
