#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/math/string_hash.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/task.h"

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

    // The runs of an equip and an unequip, with args self = the character's object and target
    // = the weapon's model instance (may be none). The base runs complete at once.
    virtual runtime::Task<> RunOnEquip(CharacterHost& character, ScriptArgs args);
    virtual runtime::Task<> RunOnUnequip(CharacterHost& character, ScriptArgs args);

    // The asset's name, then "m_Id", "m_HitReaction", "m_ParriedReaction".
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    static int Hash(const std::string& text) {
        return std::bit_cast<std::int32_t>(runtime::StringHash(text));
    }

    std::string m_Id = "weapon-id";
    int m_IdHash = Hash(m_Id);
    std::shared_ptr<ReactionAsset> m_HitReaction;
    std::shared_ptr<ReactionAsset> m_ParriedReaction;
};

// One entry of a character's equipped list: the weapon asset and its model instance (a scene
// object that already existed when the weapon was equipped; optional, reads none once
// destroyed).
class EquippedWeapon {
public:
    EquippedWeapon(std::shared_ptr<Weapon> weapon, runtime::Ref<runtime::SceneObject> model)
        : m_Weapon(std::move(weapon)), m_Model(model) {}

    // The weapon asset; never none.
    const std::shared_ptr<Weapon>& Asset() const { return m_Weapon; }
    // The model instance, or nullptr.
    runtime::SceneObject* Model() const { return m_Model.Get(); }

private:
    std::shared_ptr<Weapon> m_Weapon;
    runtime::Ref<runtime::SceneObject> m_Model;
};

}  // namespace riposte::framework
