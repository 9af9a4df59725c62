#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "melee/skill/skill.h"
#include "platform/framework/values/value_setter.h"

namespace riposte::melee {

// The base of every skill setter kind (registered for this base).
using PropertyTypeSetSkill = framework::ValueSetterKind<std::shared_ptr<Skill>>;

// A designer-set destination of a skill; SetSkillNone by default.
class PropertySetSkill : public framework::ValueSetter<std::shared_ptr<Skill>> {
public:
    PropertySetSkill();
    // Writes to `kind`.
    explicit PropertySetSkill(std::unique_ptr<PropertyTypeSetSkill> kind)
        : ValueSetter(std::move(kind)) {}
    // Takes over a ready setter (a kind's Create).
    PropertySetSkill(framework::ValueSetter<std::shared_ptr<Skill>>&& setter)
        : ValueSetter(std::move(setter)) {}
};

// "None": stores the skill nowhere and reads back none, for args or a bare object alike.
// Registered as "SetSkillNone".
class SetSkillNone final : public PropertyTypeSetSkill {
public:
    static constexpr std::string_view TITLE = "None";
    static constexpr std::string_view CATEGORY = "None";
    static constexpr std::string_view DESCRIPTION = "Don't save on anything";

    // A ready setter of this kind.
    static framework::ValueSetter<std::shared_ptr<Skill>> Create();

    void Set(const std::shared_ptr<Skill>& /*value*/,
             const framework::ScriptArgs& /*args*/) override {}
    std::string ToString() const override { return "(none)"; }
};

}  // namespace riposte::melee
