#pragma once

#include <span>
#include <vector>

#include "melee/combos/charge_match.h"
#include "melee/combos/combo_item.h"
#include "melee/combos/combo_item_parent.h"
#include "platform/framework/collections/id_tree.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

class Input;

// A melee weapon's attacks: a tree of combo items. Roots start a chain; the children of an
// item are the follow-ups that may chain while its skill is in its cancellable recovery. The
// attack states ask the tree to match the key the input buffer has just consumed. Order is the
// designer's and decides ties. Matching allocates nothing.
class ComboTree : public framework::IdTree<ComboItem> {
public:
    // The item to play for a consumed execute press, or -1. While a chain runs (previous id
    // not -1) the AnyTime roots other than the previous item come first; then the candidates
    // of the previous id. An item matches when its tap check passes and then its conditions do.
    int MatchExecuteTap(int previousComboId, const Input& input,
                        const framework::ScriptArgs& args) const;
    // The charge item to hold for a consumed charge press: the same two scans with the charge
    // check. Returns (previousComboId, matched id or -1).
    ChargeMatch MatchCharge(int previousComboId, const Input& input,
                            const framework::ScriptArgs& args) const;
    // The release of the held charge item `currentComboId`: that id when its release check and
    // then its conditions pass, else -1 (also for an id not in the tree).
    int MatchExecuteCharge(int currentComboId, const Input& input, float chargeDuration,
                           const framework::ScriptArgs& args) const;

    // The ids that may follow `previousComboId`, in order: the roots for -1, else its children.
    std::span<const int> GetCandidates(int previousComboId) const;
    // The ancestors of `comboId` (itself excluded), from the root down to its direct parent;
    // empty for a root or an absent id.
    std::vector<ComboItemParent> GetParentData(int comboId) const;

    // Reading switches every root's delay off (keeping its value): roots never carry a delay,
    // as the authoring tool saves them.
    void Fields(runtime::FieldVisitor& visitor);

private:
    template <class Check>
    int Scan(int previousComboId, const framework::ScriptArgs& args, const Check& check) const;
};

}  // namespace riposte::melee
