#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "melee/shield/shield.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/t_get_asset.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Melee Shield": one chosen shield asset. Registered as "GetShieldMeleeInstance".
class GetShieldMeleeInstance final
    : public framework::TGetAsset<GetShieldMeleeInstance, std::shared_ptr<const framework::IShield>,
                                  Shield> {
public:
    static constexpr std::string_view TITLE = "Melee Shield";
    static constexpr std::string_view CATEGORY = "Melee Shield";
    static constexpr std::string_view DESCRIPTION = "A reference to a Melee Shield asset";
    static constexpr std::string_view FIELD = "m_Shield";

    using TGetAsset::TGetAsset;
};

// "Current Melee Weapon": walking the equipped weapons of the character on the chosen object (the
// player by default) in equip order, the first shield that is not none, of any weapon kind (not
// necessarily the one the guard uses, which goes by priority); none without a character.
// Registered as "GetShieldMeleeCurrentWeapon".
class GetShieldMeleeCurrentWeapon final
    : public framework::ValueGetterKind<std::shared_ptr<const framework::IShield>> {
public:
    static constexpr std::string_view TITLE = "Current Melee Weapon";
    static constexpr std::string_view CATEGORY = "Melee/Current Melee Weapon";
    static constexpr std::string_view DESCRIPTION =
        "A reference to the Shield from the current Melee Weapon asset";

    GetShieldMeleeCurrentWeapon();
    // A ready getter of this kind with its defaults.
    static framework::ValueGetter<std::shared_ptr<const framework::IShield>> Create();

    std::shared_ptr<const framework::IShield> Get(const framework::ScriptArgs& args) const override;
    // "Current Shield".
    std::string ToString() const override { return "Current Shield"; }
    // m_Character.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The object whose character is read.
    framework::SceneObjectGetter m_Character;
};

}  // namespace riposte::melee
