#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "melee/skill/skill.h"
#include "platform/framework/values/t_get_asset.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// The base of every skill getter kind (registered for this base).
using PropertyTypeGetSkill = framework::ValueGetterKind<std::shared_ptr<Skill>>;

// A designer-set source of a skill; a fixed none skill (GetSkillInstance) by default.
class PropertyGetSkill : public framework::ValueGetter<std::shared_ptr<Skill>> {
public:
    PropertyGetSkill();
    // Reads from `kind`.
    explicit PropertyGetSkill(std::unique_ptr<PropertyTypeGetSkill> kind)
        : ValueGetter(std::move(kind)) {}
    // Takes over a ready getter (a kind's Create).
    PropertyGetSkill(framework::ValueGetter<std::shared_ptr<Skill>>&& getter)
        : ValueGetter(std::move(getter)) {}
};

// "Skill": one chosen skill asset. Registered as "GetSkillInstance".
class GetSkillInstance final
    : public framework::TGetAsset<GetSkillInstance, std::shared_ptr<Skill>, Skill> {
public:
    static constexpr std::string_view TITLE = "Skill";
    static constexpr std::string_view CATEGORY = "Skill";
    static constexpr std::string_view DESCRIPTION = "A reference to an Skill asset";
    static constexpr std::string_view FIELD = "m_Skill";

    using TGetAsset::TGetAsset;
};

}  // namespace riposte::melee
