#pragma once

#include <string>
#include <string_view>

#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Is Blocking": true when the chosen object (the player by default) has a character whose
// guard is raised. Registered as "GetBoolMeleeIsBlocking".
class GetBoolMeleeIsBlocking final : public framework::ValueGetterKind<bool> {
public:
    static constexpr std::string_view TITLE = "Is Blocking";
    static constexpr std::string_view CATEGORY = "Melee/Is Blocking";
    static constexpr std::string_view DESCRIPTION =
        "Returns true if the specified Character is blocking Melee attacks";

    GetBoolMeleeIsBlocking();
    // A ready getter of this kind with its defaults.
    static framework::ValueGetter<bool> Create();

    bool Get(const framework::ScriptArgs& args) const override;
    // "{character} Blocking".
    std::string ToString() const override { return m_Character.ToString() + " Blocking"; }
    // m_Character.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The object whose character is read.
    framework::SceneObjectGetter m_Character;
};

}  // namespace riposte::melee
