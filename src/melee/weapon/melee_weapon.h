#pragma once

#include <memory>

#include "melee/combos/combo_selector.h"
#include "melee/combos/combo_tree.h"
#include "melee/shield/shield.h"
#include "platform/framework/animation/state_data.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/fwd.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// A melee weapon: a weapon data asset whose combo tree the melee stance matches presses
// against, with the shield it lends its wielder and the pose a wielder holds while it is
// equipped. Shared through std::shared_ptr and read-only at run time; the setters are its
// authoring interface.
class MeleeWeapon : public framework::Weapon {
public:
    // Blend time of the equipped pose, in and out, in seconds.
    static constexpr float TRANSITION = 0.25f;

    // No shield, layer 5 for the pose, an empty pose of the state-asset kind, combos from an
    // asset.
    MeleeWeapon();

    // The shield the weapon lends its wielder; none when unset.
    std::shared_ptr<const framework::IShield> GetShield() const override { return m_Shield; }
    // A new MeleeMunition each time.
    std::unique_ptr<framework::Munition> CreateMunition() const override;
    // The equip run: the runner pools of the skills of the combo tree are made in the
    // character's World (PrewarmSkills), the pose starts on the layer read now (when the pose
    // has something to play), then the on-equip instructions run; the task completes with them
    // and ends with their error. The unequip run stops the layer read now and runs the on-unequip
    // instructions the same way.
    runtime::Task<> RunOnEquip(framework::CharacterHost& character,
                               framework::ScriptArgs args) override;
    runtime::Task<> RunOnUnequip(framework::CharacterHost& character,
                                 framework::ScriptArgs args) override;

    // The weapon's combo tree, as its selector chooses it; nullptr when it has none.
    const ComboTree* Combo() const { return m_Combos.Get(); }
    // Makes in `world` the runner pools that the first run of each skill of the combo tree's
    // items would make (Skill::PrewarmRuns), so that a first attack allocates no runners
    // mid-fight. Pools already made are left as they are.
    void PrewarmSkills(runtime::World& world) const;
    // The pose held while equipped and the number of the state layer that plays it.
    const framework::StateData& State() const { return m_State; }
    int GetLayer(const framework::ScriptArgs& args) const;

    // Authoring.
    ComboSelector& Combos() { return m_Combos; }
    void SetShield(std::shared_ptr<Shield> shield) { m_Shield = std::move(shield); }
    void SetState(framework::StateData state) { m_State = std::move(state); }
    void SetLayer(framework::ValueGetter<double> layer) { m_Layer = std::move(layer); }

    // The weapon base's fields, then "m_Shield", "m_State", "m_Layer", "m_Combos".
    void Fields(runtime::FieldVisitor& visitor) override;
    // The embedded combo tree's integrity and chain delays (CheckComboTree).
    void Validate(runtime::ValidationContext& context) const override;

private:
    std::shared_ptr<Shield> m_Shield;
    framework::StateData m_State;
    framework::ValueGetter<double> m_Layer;
    ComboSelector m_Combos;
};

}  // namespace riposte::melee
