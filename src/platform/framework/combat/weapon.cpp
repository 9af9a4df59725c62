/*
 * Supplies the base weapon's defaults: an empty munition, equip and unequip runs that hand over to
 * the designer's instructions, and the field list for reading and writing.
 */
#include "platform/framework/combat/weapon.h"

#include <utility>

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

void Weapon::SetId(std::string id) {
    m_Id = std::move(id);
    // Hashed from the member, since id has been moved from; the hash must follow every change of
    // the text.
    m_IdHash = Hash(m_Id);
}

std::unique_ptr<Munition> Weapon::CreateMunition() const { return std::make_unique<Munition>(); }

runtime::Task<> Weapon::RunOnEquip(CharacterHost& /*character*/, ScriptArgs args) {
    return m_OnEquip.Run(std::move(args));
}

runtime::Task<> Weapon::RunOnUnequip(CharacterHost& /*character*/, ScriptArgs args) {
    return m_OnUnequip.Run(std::move(args));
}

void Weapon::Fields(runtime::FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("m_Id", m_Id);
    // Reading fills m_Id directly, bypassing SetId, so the hash is renewed here.
    if (visitor.IsReading()) m_IdHash = Hash(m_Id);
    visitor.Visit("m_Title", m_Title);
    visitor.Visit("m_Description", m_Description);
    visitor.Visit("m_Icon", m_Icon);
    visitor.Visit("m_Color", m_Color);
    visitor.Visit("m_HitReaction", m_HitReaction);
    visitor.Visit("m_ParriedReaction", m_ParriedReaction);
    visitor.Visit("m_OnEquip", m_OnEquip);
    visitor.Visit("m_OnUnequip", m_OnUnequip);
    visitor.Visit("m_OnDodge", m_OnDodge);
}

}  // namespace riposte::framework
