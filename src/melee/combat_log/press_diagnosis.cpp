/*
 * Explains after the fact why a consumed press matched no combo item, by asking the items
 * themselves and returning the first refusal. Both entry points end in ScanRefusal; the execute
 * one looks at the held charge item first. Inside the helpers NoNode also means "nothing refused
 * so far", which keeps the scan going, so it is the final answer only when no examined item gave a
 * reason.
 */
#include "melee/combat_log/press_diagnosis.h"

#include "melee/combos/combo_tree.h"
#include "melee/stance/input/input.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/combat/weapon.h"

namespace riposte::melee {
namespace {

// Whether `item` can match and is of `key` and `mode`.
bool Fits(const ComboItem* item, MeleeKey key, MeleeMode mode) {
    if (item == nullptr || item->IsDisabled() || item->Skill() == nullptr) return false;
    // Modes are compared only as charge or not charge, so a Tap press fits an item of any mode but
    // Charge.
    return item->Key() == key && (item->Mode() == MeleeMode::Charge) == (mode == MeleeMode::Charge);
}

// Why an item that fits the press did not match; NoNode when nothing refused it.
PressOutcome Refusal(const ComboItem& item, const Input& input, const framework::ScriptArgs& args) {
    // The delay is asked first, so an item that fails both checks reports Cooldown, not
    // Conditions.
    if (!item.CheckDelay(input)) return PressOutcome::Cooldown;
    return item.CheckConditions(args) ? PressOutcome::NoNode : PressOutcome::Conditions;
}

// The refusal of `item` when it fits the press; NoNode otherwise.
PressOutcome RefusalIfFits(const ComboItem* item, MeleeKey key, MeleeMode mode, const Input& input,
                           const framework::ScriptArgs& args) {
    return Fits(item, key, mode) ? Refusal(*item, input, args) : PressOutcome::NoNode;
}

// The first refusal of the scan after `previousComboId` on each equipped melee weapon's tree:
// mid-chain the AnyTime roots other than the previous item, then its candidates.
PressOutcome ScanRefusal(const framework::CharacterHost& who, MeleeKey key, MeleeMode mode,
                         const Input& input, int previousComboId,
                         const framework::ScriptArgs& args) {
    for (const framework::EquippedWeapon& equipped : who.GetCombat().EquippedWeapons()) {
        // Equipped weapons that are not melee weapons, or have no combo tree, offer no candidates.
        const auto* weapon = dynamic_cast<const MeleeWeapon*>(equipped.Asset().get());
        const ComboTree* tree = weapon != nullptr ? weapon->Combo() : nullptr;
        if (tree == nullptr) continue;
        // With no previous item the loop below already walks the roots, so this pass would only
        // visit them twice.
        if (previousComboId != ComboTree::NONE) {
            for (const int root : tree->GetCandidates(ComboTree::NONE)) {
                const ComboItem* item = tree->Get(root);
                if (root == previousComboId || item->When() != MeleeExecute::AnyTime) continue;
                const PressOutcome refusal = RefusalIfFits(item, key, mode, input, args);
                if (refusal != PressOutcome::NoNode) return refusal;
            }
        }
        for (const int id : tree->GetCandidates(previousComboId)) {
            const PressOutcome refusal = RefusalIfFits(tree->Get(id), key, mode, input, args);
            if (refusal != PressOutcome::NoNode) return refusal;
        }
    }
    return PressOutcome::NoNode;
}

}  // namespace

PressOutcome DiagnoseChargeMiss(const framework::CharacterHost& who, const Input& input,
                                int previousComboId, const framework::ScriptArgs& args) {
    return ScanRefusal(who, input.ChargeKey(), MeleeMode::Charge, input, previousComboId, args);
}

PressOutcome DiagnoseExecuteMiss(const framework::CharacterHost& who, const Input& input,
                                 const ComboTree* current, int previousChargeId,
                                 int previousComboId, float chargeDuration,
                                 const framework::ScriptArgs& args) {
    const MeleeKey key = input.ExecuteKey();
    const ComboItem* held = current != nullptr ? current->Get(previousChargeId) : nullptr;
    // Fits also rejects null, which covers both a missing tree and a missing held item before
    // `held` is dereferenced.
    if (Fits(held, key, MeleeMode::Charge)) {
        // The comparison is strict: with a timeout of 0.5, a charge of 0.3 is TooEarly, while
        // exactly 0.5 goes on to the delay and conditions.
        if (held->GetTimeout(args) > chargeDuration) return PressOutcome::TooEarly;
        if (const PressOutcome refusal = Refusal(*held, input, args);
            refusal != PressOutcome::NoNode) {
            return refusal;
        }
    }
    // A held item that gives no reason does not end the search; the same key may still have been
    // refused as a tap.
    return ScanRefusal(who, key, MeleeMode::Tap, input, previousComboId, args);
}

}  // namespace riposte::melee
