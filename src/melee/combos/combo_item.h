#pragma once

#include <memory>
#include <string>
#include <utility>

#include "melee/skill/skill.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/scripting/script_conditions.h"
#include "platform/framework/values/optional_value.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

class Input;

// One node of a combo tree: which key, pressed how (tap or charge), may start which skill,
// under which conditions. Authored data; the setters are its authoring interface and the
// matching rules only read it. Move-only (it owns its getter and conditions).
class ComboItem {
public:
    // The defaults: enabled, key A, tap, in order, no auto-release, a constant timeout of 1 s,
    // a disabled delay of 0.5 s, no conditions and no skill.
    ComboItem();

    bool IsDisabled() const { return m_IsDisabled; }
    MeleeKey Key() const { return m_Key; }
    MeleeMode Mode() const { return m_Mode; }
    MeleeExecute When() const { return m_When; }
    // For a charge item: whether the charge releases itself once its timeout has passed.
    bool AutoRelease() const { return m_AutoRelease; }
    // When enabled: the minimum time in seconds between the two last execute presses.
    const framework::OptionalValue<float>& HasDelay() const { return m_HasDelay; }
    // The skill played; an item without one never matches.
    const std::shared_ptr<melee::Skill>& Skill() const { return m_Skill; }

    // For a charge item: the minimum hold time in seconds before a release plays the skill,
    // read from the timeout getter against `args`.
    float GetTimeout(const framework::ScriptArgs& args) const;
    // True when the item's conditions pass for `args` (an empty list passes).
    bool CheckConditions(const framework::ScriptArgs& args) const;

    // Input checks against the buffer's consumed keys; each requires an enabled item with a
    // skill and the delay rule. The tap check: the execute key is the item's and the item is
    // not a charge.
    bool CheckConsumeExecuteTap(const Input& input, const framework::ScriptArgs& args) const;
    // The charge check: a charge item whose key is the charge key, consumed in this very frame.
    bool CheckConsumeCharge(const Input& input, const framework::ScriptArgs& args) const;
    // The release check: a charge item whose key is the execute key, held at least its timeout.
    bool CheckConsumeExecuteCharge(const Input& input, float chargeDuration,
                                   const framework::ScriptArgs& args) const;

    // Passes when the delay is disabled, or it is at most the time between the last two
    // execute presses (the execute channel's, for charge items as well).
    bool CheckDelay(const Input& input) const;

    // The text form: the skill's name, or "(none)".
    std::string ToString() const;

    // Authoring.
    void SetDisabled(bool isDisabled) { m_IsDisabled = isDisabled; }
    void SetKey(MeleeKey key) { m_Key = key; }
    void SetMode(MeleeMode mode) { m_Mode = mode; }
    void SetWhen(MeleeExecute when) { m_When = when; }
    void SetAutoRelease(bool autoRelease) { m_AutoRelease = autoRelease; }
    void SetTimeout(framework::ValueGetter<double> timeout) { m_Timeout = std::move(timeout); }
    void SetDelay(framework::OptionalValue<float> delay) { m_HasDelay = delay; }
    framework::ScriptConditions& Conditions() { return m_Conditions; }
    void SetSkill(std::shared_ptr<melee::Skill> skill) { m_Skill = std::move(skill); }

    // The serialized fields, in data-model order.
    void Fields(runtime::FieldVisitor& visitor);

private:
    // Enabled and with a skill: the common ground of every input check.
    bool CanMatch() const { return !m_IsDisabled && m_Skill != nullptr; }
    bool m_IsDisabled = false;
    MeleeKey m_Key = MeleeKey::A;
    MeleeMode m_Mode = MeleeMode::Tap;
    MeleeExecute m_When = MeleeExecute::InOrder;
    bool m_AutoRelease = false;
    framework::ValueGetter<double> m_Timeout;
    framework::OptionalValue<float> m_HasDelay{false, 0.5f};
    framework::ScriptConditions m_Conditions;
    std::shared_ptr<melee::Skill> m_Skill;
};

}  // namespace riposte::melee
