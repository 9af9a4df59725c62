#pragma once
// A weapon getter kind that yields one given weapon (none by default), for tests of nodes that
// read weapons. Registered by the tests that write it as "FixedWeapon".

#include <memory>
#include <string>
#include <utility>

#include "platform/framework/combat/weapon.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee::test {

class FixedWeapon final : public framework::ValueGetterKind<std::shared_ptr<framework::Weapon>> {
public:
    FixedWeapon() = default;
    explicit FixedWeapon(std::shared_ptr<framework::Weapon> weapon) : m_Weapon(std::move(weapon)) {}

    // A ready getter of `weapon` (none allowed).
    static framework::ValueGetter<std::shared_ptr<framework::Weapon>> Create(
        std::shared_ptr<framework::Weapon> weapon) {
        return framework::ValueGetter<std::shared_ptr<framework::Weapon>>(
            std::make_unique<FixedWeapon>(std::move(weapon)));
    }

    std::shared_ptr<framework::Weapon> Get(const framework::ScriptArgs& /*args*/) const override {
        return m_Weapon;
    }
    std::string ToString() const override {
        return m_Weapon != nullptr ? m_Weapon->Name() : std::string("(none)");
    }

private:
    std::shared_ptr<framework::Weapon> m_Weapon;
};

}  // namespace riposte::melee::test
