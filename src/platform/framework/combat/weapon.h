#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/framework/combat/munition.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/scripting/script_instructions.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/math/color.h"
#include "platform/runtime/math/string_hash.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/task.h"
#include "platform/runtime/ui/sprite.h"

namespace riposte::framework {

class CharacterHost;

// Base of every weapon data asset (melee weapons, ...): an identifier whose hash keys the
// weapon in a character's equipped list, and the runs a character awaits when it equips or
// unequips the weapon. Shared through std::shared_ptr, read-only at run time.
class Weapon : public runtime::Asset {
public:
    // The identifier text, "weapon-id" by default, and its hash (the runtime's string hash
    // taken as a signed int).
    const std::string& IdText() const { return m_Id; }
    int Id() const { return m_IdHash; }
    // Authoring.
    void SetId(std::string id);

    // The reaction a wielder plays when struck, and the one it plays when its strike is
    // parried; none by default.
    const std::shared_ptr<ReactionAsset>& HitReaction() const { return m_HitReaction; }
    const std::shared_ptr<ReactionAsset>& ParriedReaction() const { return m_ParriedReaction; }
    // Authoring.
    void SetHitReaction(std::shared_ptr<ReactionAsset> reaction) {
        m_HitReaction = std::move(reaction);
    }
    void SetParriedReaction(std::shared_ptr<ReactionAsset> reaction) {
        m_ParriedReaction = std::move(reaction);
    }

    // The designer-facing title, description, icon and colour, read against `args`.
    std::string GetTitle(const ScriptArgs& args) const { return m_Title.Get(args); }
    std::string GetDescription(const ScriptArgs& args) const { return m_Description.Get(args); }
    std::shared_ptr<runtime::Sprite> GetIcon(const ScriptArgs& args) const {
        return m_Icon.Get(args);
    }
    runtime::Color GetColor(const ScriptArgs& args) const { return m_Color.Get(args); }

    // The shield the weapon lends its wielder; none for the base.
    virtual std::shared_ptr<const IShield> GetShield() const { return nullptr; }
    // A new munition value for a character that equips the weapon; the base value carries
    // nothing.
    virtual std::unique_ptr<Munition> CreateMunition() const;

    // The runs of an equip and an unequip, with args self = the character's object and target
    // = the weapon's model instance (may be none). The base runs run the on-equip (on-unequip)
    // instructions with args and complete with them; an error inside ends the run with it.
    virtual runtime::Task<> RunOnEquip(CharacterHost& character, ScriptArgs args);
    virtual runtime::Task<> RunOnUnequip(CharacterHost& character, ScriptArgs args);
    // The instructions run on equip, on unequip and when the wielder dodges a strike.
    const ScriptInstructions& OnEquipInstructions() const { return m_OnEquip; }
    const ScriptInstructions& OnUnequipInstructions() const { return m_OnUnequip; }
    const ScriptInstructions& OnDodgeInstructions() const { return m_OnDodge; }
    // Authoring.
    ScriptInstructions& OnEquipInstructions() { return m_OnEquip; }
    ScriptInstructions& OnUnequipInstructions() { return m_OnUnequip; }
    ScriptInstructions& OnDodgeInstructions() { return m_OnDodge; }
    void SetTitle(ValueGetter<std::string> title) { m_Title = std::move(title); }

    // The asset's name, then "m_Id", "m_Title", "m_Description", "m_Icon", "m_Color",
    // "m_HitReaction", "m_ParriedReaction", "m_OnEquip", "m_OnUnequip", "m_OnDodge".
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    static int Hash(const std::string& text) {
        return std::bit_cast<std::int32_t>(runtime::StringHash(text));
    }

    std::string m_Id = "weapon-id";
    int m_IdHash = Hash(m_Id);
    ValueGetter<std::string> m_Title;
    ValueGetter<std::string> m_Description;
    ValueGetter<std::shared_ptr<runtime::Sprite>> m_Icon;
    ValueGetter<runtime::Color> m_Color;
    std::shared_ptr<ReactionAsset> m_HitReaction;
    std::shared_ptr<ReactionAsset> m_ParriedReaction;
    ScriptInstructions m_OnEquip;
    ScriptInstructions m_OnUnequip;
    ScriptInstructions m_OnDodge;
};

// One entry of a character's equipped list: the weapon asset, its model instance (a scene
// object that already existed when the weapon was equipped; optional, reads none once
// destroyed) and its munition value (owned by the entry).
class EquippedWeapon {
public:
    EquippedWeapon(std::shared_ptr<Weapon> weapon, runtime::Ref<runtime::SceneObject> model,
                   std::unique_ptr<Munition> munition)
        : m_Weapon(std::move(weapon)), m_Model(model), m_Munition(std::move(munition)) {}
    EquippedWeapon(EquippedWeapon&&) = default;
    EquippedWeapon& operator=(EquippedWeapon&&) = default;

    // The weapon asset; never none.
    const std::shared_ptr<Weapon>& Asset() const { return m_Weapon; }
    // The model instance, or nullptr.
    runtime::SceneObject* Model() const { return m_Model.Get(); }
    // The munition value, owned by the entry; replaced through SetMunition.
    Munition* GetMunition() const { return m_Munition.get(); }
    void SetMunition(std::unique_ptr<Munition> munition) { m_Munition = std::move(munition); }

private:
    std::shared_ptr<Weapon> m_Weapon;
    runtime::Ref<runtime::SceneObject> m_Model;
    std::unique_ptr<Munition> m_Munition;
};

}  // namespace riposte::framework
