/*
 * Decides whether one combo item accepts the key the input buffer has just consumed, and lists the
 * item's serialized fields. The checks split by mode: a tap item answers an execute press, while a
 * charge item answers first its charge press and later the release. They change neither the item
 * nor the input, and they leave the item's conditions out, so a caller has to ask CheckConditions
 * as well.
 */
#include "melee/combos/combo_item.h"

#include "melee/stance/input/input.h"
#include "melee/stance/melee_stance.h"
#include "melee/utilities/melee_clock.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee {

ComboItem::ComboItem() : m_Timeout(framework::GetNumberConstant::Create(1.0)) {}

float ComboItem::GetTimeout(const framework::ScriptArgs& args) const {
    return static_cast<float>(m_Timeout.Get(args));
}

bool ComboItem::CheckConditions(const framework::ScriptArgs& args) const {
    return m_Conditions.Check(args);
}

bool ComboItem::CheckDelay(const Input& input) const {
    return !m_HasDelay.IsEnabled() || m_HasDelay.Value() <= input.TimeBetweenExecutions();
}

bool ComboItem::CheckConsumeExecuteTap(const Input& input,
                                       const framework::ScriptArgs& /*args*/) const {
    return CanMatch() && m_Key == input.ExecuteKey() && m_Mode != MeleeMode::Charge &&
           CheckDelay(input);
}

bool ComboItem::CheckConsumeCharge(const Input& input,
                                   const framework::ScriptArgs& /*args*/) const {
    if (!CanMatch() || m_Mode != MeleeMode::Charge) return false;
    // The charge press must have been consumed in this very frame of the character's world.
    const framework::CharacterHost* character = input.GetMeleeStance().Character();
    // The null test has to come first, because MeleeFrame takes the character by dereference.
    if (character == nullptr || input.ChargeActiveFrame() != MeleeFrame(*character)) return false;
    return m_Key == input.ChargeKey() && CheckDelay(input);
}

bool ComboItem::CheckConsumeExecuteCharge(const Input& input, float chargeDuration,
                                          const framework::ScriptArgs& args) const {
    // The timeout getter runs only once key and mode fit; with the default of 1 s, a hold of 0.9 s
    // fails and 1.0 s passes.
    return CanMatch() && m_Key == input.ExecuteKey() && m_Mode == MeleeMode::Charge &&
           GetTimeout(args) <= chargeDuration && CheckDelay(input);
}

std::string ComboItem::ToString() const { return m_Skill != nullptr ? m_Skill->Name() : "(none)"; }

// The validation in combo_tree_checks.cpp looks up "m_HasDelay" by this text, so a rename has to
// be made in both places.
void ComboItem::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_IsDisabled", m_IsDisabled);
    visitor.Visit("m_Key", m_Key);
    visitor.Visit("m_Mode", m_Mode);
    visitor.Visit("m_When", m_When);
    visitor.Visit("m_AutoRelease", m_AutoRelease);
    visitor.Visit("m_Timeout", m_Timeout);
    visitor.Visit("m_HasDelay", m_HasDelay);
    visitor.Visit("m_Conditions", m_Conditions);
    visitor.Visit("m_Skill", m_Skill);
}

}  // namespace riposte::melee
