#pragma once

#include <utility>

#include "melee/sequence/clips/melee_clips.h"
#include "platform/framework/easing/easing.h"
#include "platform/framework/locations/location_ref.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/scripting/script_conditions.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// The span in which a motion-warp skill moves its character (and the target) towards warp
// locations, if its conditions pass against the run's args, eased over the span. Default
// (0, 0.3) with quadratic ease-in-out. Registered as "ClipMeleeMotionWarping".
//
// The attacker is placed by GetLocationMeleeSelfToTarget (one unit from its target, on its own
// side) by default; the target's location defaults to no location.
class ClipMeleeMotionWarping final : public ClipMeleeMark {
public:
    ClipMeleeMotionWarping() : ClipMeleeMotionWarping(0.0f, 0.3f) {}
    explicit ClipMeleeMotionWarping(float time) : ClipMeleeMotionWarping(time, 0.0f) {}
    ClipMeleeMotionWarping(float time, float duration);

    // The easing of the warp over the span.
    framework::Easing::Type Easing() const { return m_Easing; }
    // True when the clip's conditions pass against `args` (an empty list passes).
    bool CheckConditions(const framework::ScriptArgs& args) const {
        return m_Conditions.Check(args);
    }
    // Where the attacker and the target are warped to, read against `args`; the empty location
    // when a getter is unset.
    framework::LocationRef GetLocationSelf(const framework::ScriptArgs& args) const {
        return m_Self.Get(args);
    }
    framework::LocationRef GetLocationTarget(const framework::ScriptArgs& args) const {
        return m_Target.Get(args);
    }

    // Authoring.
    framework::ScriptConditions& Conditions() { return m_Conditions; }
    void SetEasing(framework::Easing::Type easing) { m_Easing = easing; }
    void SetSelf(framework::ValueGetter<framework::LocationRef> self) { m_Self = std::move(self); }
    void SetTarget(framework::ValueGetter<framework::LocationRef> target) {
        m_Target = std::move(target);
    }

    // The clip's time and duration, then "m_Conditions", "m_Easing", "m_Self", "m_Target".
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    framework::ScriptConditions m_Conditions;
    framework::Easing::Type m_Easing = framework::Easing::Type::QuadInOut;
    framework::ValueGetter<framework::LocationRef> m_Self;
    framework::ValueGetter<framework::LocationRef> m_Target;
};

}  // namespace riposte::melee
