#pragma once

#include <memory>

#include "melee/shield/shield.h"
#include "platform/framework/variables/id_string.h"
#include "platform/framework/variables/t_value.h"

namespace riposte::melee {

// A variable value holding a shield asset reference (none by default): "shield". Its text is the
// asset's name or "(none)"; a value that is not a Shield (or a subclass) is stored as none;
// copies share the asset; variables of this type are not saved. Registered by RuntimeInit in
// RegisterMeleeTypes.
class ValueShield final : public framework::TValue<ValueShield, std::shared_ptr<Shield>> {
public:
    static constexpr framework::IdString TYPE_ID{"shield"};
    using TValue::TValue;
};

}  // namespace riposte::melee
