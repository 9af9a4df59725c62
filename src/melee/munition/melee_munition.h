#pragma once

#include <memory>
#include <string>

#include "platform/framework/combat/munition.h"

namespace riposte::melee {

// The munition value of a melee weapon: a melee weapon has no ammunition, so it carries
// nothing; it exists because a character keeps one munition value per equipped weapon. Owned by
// that character's entry of the equipped weapon.
class MeleeMunition final : public framework::Munition {
public:
    // A new MeleeMunition.
    std::unique_ptr<framework::Munition> Clone() const override {
        return std::make_unique<MeleeMunition>();
    }
    // Empty: there is nothing to count.
    std::string ToString() const override { return {}; }
};

}  // namespace riposte::melee
