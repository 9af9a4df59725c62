#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "melee/weapon/melee_weapon.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/t_get_asset.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Melee Weapon": one chosen melee weapon asset. Registered as "GetWeaponMeleeInstance".
class GetWeaponMeleeInstance final
    : public framework::TGetAsset<GetWeaponMeleeInstance, std::shared_ptr<framework::Weapon>,
                                  MeleeWeapon> {
public:
    static constexpr std::string_view TITLE = "Melee Weapon";
    static constexpr std::string_view CATEGORY = "Melee/Melee Weapon";
    static constexpr std::string_view DESCRIPTION = "A reference to a Melee Weapon asset";
    static constexpr std::string_view FIELD = "m_Weapon";

    using TGetAsset::TGetAsset;
};

// "Current Equipped": the first MeleeWeapon in the equip order of the character on the chosen
// object (self by default); none without a character or a melee weapon. Registered as
// "GetWeaponMeleeCharacter".
class GetWeaponMeleeCharacter final
    : public framework::ValueGetterKind<std::shared_ptr<framework::Weapon>> {
public:
    static constexpr std::string_view TITLE = "Current Equipped";
    static constexpr std::string_view CATEGORY = "Melee/Current Equipped";
    static constexpr std::string_view DESCRIPTION =
        "A reference to a Melee Weapon asset equipped by the specified Character";

    GetWeaponMeleeCharacter();
    // A ready getter of this kind with its defaults.
    static framework::ValueGetter<std::shared_ptr<framework::Weapon>> Create();

    std::shared_ptr<framework::Weapon> Get(const framework::ScriptArgs& args) const override;
    // "{character} Melee Weapon".
    std::string ToString() const override;
    // m_Character.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The object whose character is read.
    framework::SceneObjectGetter m_Character;
};

}  // namespace riposte::melee
