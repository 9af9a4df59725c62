#include "melee/weapon/melee_weapon.h"

#include <cmath>
#include <limits>

#include "platform/framework/values/constant_getters.h"

namespace riposte::melee {

MeleeWeapon::MeleeWeapon() : m_Layer(framework::GetNumberConstant::Create(5.0)) {}

int MeleeWeapon::GetLayer(const framework::ScriptArgs& args) const {
    // A layer number out of the int range (or NaN) is authored nonsense: it reads as layer 0.
    const double layer = std::trunc(m_Layer.Get(args));
    const bool fits =
        layer >= std::numeric_limits<int>::min() && layer <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(layer) : 0;
}

void MeleeWeapon::Fields(runtime::FieldVisitor& visitor) {
    Weapon::Fields(visitor);
    visitor.Visit("m_State", m_State);
    visitor.Visit("m_Layer", m_Layer);
    visitor.Visit("m_Combos", m_Combos);
}

}  // namespace riposte::melee
