#include "platform/framework/combat/weapon.h"

#include <utility>

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

void Weapon::SetId(std::string id) {
    m_Id = std::move(id);
    m_IdHash = Hash(m_Id);
}

std::unique_ptr<Munition> Weapon::CreateMunition() const { return std::make_unique<Munition>(); }

runtime::Task<> Weapon::RunOnEquip(CharacterHost& /*character*/, ScriptArgs /*args*/) {
    return runtime::Task<>::Completed();
}

runtime::Task<> Weapon::RunOnUnequip(CharacterHost& /*character*/, ScriptArgs /*args*/) {
    return runtime::Task<>::Completed();
}

void Weapon::Fields(runtime::FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("m_Id", m_Id);
    if (visitor.IsReading()) m_IdHash = Hash(m_Id);
    visitor.Visit("m_HitReaction", m_HitReaction);
    visitor.Visit("m_ParriedReaction", m_ParriedReaction);
}

}  // namespace riposte::framework
