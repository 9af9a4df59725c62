#pragma once

#include <memory>
#include <string>

namespace riposte::framework {

// The per-weapon value a character keeps for each equipped weapon (ammunition and the like).
// The base carries nothing; weapon kinds derive their own. Owned by the combat part's entry of
// the equipped weapon.
class Munition {
public:
    virtual ~Munition() = default;

    // A new, independent value equal to this one.
    virtual std::unique_ptr<Munition> Clone() const { return std::make_unique<Munition>(); }
    // The value's text for designers; empty for the base.
    virtual std::string ToString() const { return {}; }
};

}  // namespace riposte::framework
