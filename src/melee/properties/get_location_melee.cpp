/*
 * Provides two mirrored location getters that both rely on TrackLocation::GetLocation and differ
 * in the order in which they pass it the args' self and target.
 */
#include "melee/properties/get_location_melee.h"

#include <memory>

namespace riposte::melee {

framework::ValueGetter<framework::LocationRef> GetLocationMeleeSelfToTarget::Create() {
    return framework::ValueGetter<framework::LocationRef>(
        std::make_unique<GetLocationMeleeSelfToTarget>());
}

framework::LocationRef GetLocationMeleeSelfToTarget::Get(const framework::ScriptArgs& args) const {
    // The argument order is what sets the direction; swapped, and with equal settings, this would
    // give the result of GetLocationMeleeTargetToSelf.
    return m_Location.GetLocation(args, args.Self(), args.Target());
}

framework::ValueGetter<framework::LocationRef> GetLocationMeleeTargetToSelf::Create() {
    return framework::ValueGetter<framework::LocationRef>(
        std::make_unique<GetLocationMeleeTargetToSelf>());
}

framework::LocationRef GetLocationMeleeTargetToSelf::Get(const framework::ScriptArgs& args) const {
    return m_Location.GetLocation(args, args.Target(), args.Self());
}

}  // namespace riposte::melee
