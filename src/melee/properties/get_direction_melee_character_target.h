#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/framework/values/value_getter.h"

namespace riposte::runtime {
class SceneObject;
}

namespace riposte::melee {

// "Character Target": the offset from a character towards its primary combat target, scaled
// by m_Ratio (taken within [0, 1]), so 0.5 points at the midpoint between the two. Without a
// target the character's own position is the target (the zero vector); without a character on
// the chosen object it is the zero vector too. Registered as "GetDirectionMeleeCharacterTarget".
class GetDirectionMeleeCharacterTarget final : public framework::ValueGetterKind<glm::vec3> {
public:
    // The designer's title, menu path and description of the kind.
    static constexpr std::string_view TITLE = "Character Target";
    static constexpr std::string_view CATEGORY = "Melee/Character Target";
    static constexpr std::string_view DESCRIPTION =
        "A midpoint Vector3 offset between the chosen character and its combat target";
    // Halfway to the target.
    static constexpr float DEFAULT_RATIO = 0.5f;

    // The player, ratio 0.5.
    GetDirectionMeleeCharacterTarget();

    // A ready getter of this kind with its defaults.
    static framework::ValueGetter<glm::vec3> Create();

    // The scaled offset for these args (see the class comment).
    glm::vec3 Get(const framework::ScriptArgs& args) const override;
    // "{character} Target".
    std::string ToString() const override { return m_Character.ToString() + " Target"; }
    // m_Character, m_Ratio.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The object whose character is read; the player by default.
    framework::ValueGetter<runtime::Ref<runtime::SceneObject>> m_Character;
    // Fraction of the way to the target.
    float m_Ratio = DEFAULT_RATIO;
};

}  // namespace riposte::melee
