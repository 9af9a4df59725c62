/*
 * Finds which combo item answers a consumed key, given the item played before it. Tap and charge
 * presses share one scan that differs only in the input check passed in, while a release tests
 * just the item being held. The ids returned are what callers pass back as the previous id for the
 * next match.
 */
#include "melee/combos/combo_tree.h"

#include <algorithm>

#include "melee/stance/input/input.h"

namespace riposte::melee {

// The first match wins. With roots 1 (InOrder) and 2 (AnyTime) and item 3 a child of 1, a previous
// id of 1 tests 2 and then 3; a previous id of NONE tests 1 and then 2.
template <class Check>
int ComboTree::Scan(int previousComboId, const framework::ScriptArgs& args,
                    const Check& check) const {
    // Conditions are tested only once the input check has passed, in scan order.
    const auto matches = [&](int id) {
        const ComboItem* item = Get(id);
        return item != nullptr && check(*item) && item->CheckConditions(args);
    };
    if (previousComboId != NONE) {
        for (const int rootId : Roots()) {
            // An AnyTime root does not interrupt itself through this pass.
            if (rootId == previousComboId) continue;
            const ComboItem* root = Get(rootId);
            if (root != nullptr && root->When() == MeleeExecute::AnyTime && matches(rootId)) {
                return rootId;
            }
        }
    }
    for (const int id : GetCandidates(previousComboId)) {
        if (matches(id)) return id;
    }
    return NONE;
}

int ComboTree::MatchExecuteTap(int previousComboId, const Input& input,
                               const framework::ScriptArgs& args) const {
    return Scan(previousComboId, args,
                [&](const ComboItem& item) { return item.CheckConsumeExecuteTap(input, args); });
}

ChargeMatch ComboTree::MatchCharge(int previousComboId, const Input& input,
                                   const framework::ScriptArgs& args) const {
    const int chargeId = Scan(previousComboId, args, [&](const ComboItem& item) {
        return item.CheckConsumeCharge(input, args);
    });
    return {previousComboId, chargeId};
}

int ComboTree::MatchExecuteCharge(int currentComboId, const Input& input, float chargeDuration,
                                  const framework::ScriptArgs& args) const {
    const ComboItem* item = Get(currentComboId);
    // Covers NONE and stale ids alike, so a caller need not test the id first.
    if (item == nullptr) return NONE;
    const bool matched =
        item->CheckConsumeExecuteCharge(input, chargeDuration, args) && item->CheckConditions(args);
    return matched ? currentComboId : NONE;
}

std::span<const int> ComboTree::GetCandidates(int previousComboId) const {
    return previousComboId == NONE ? Roots() : Children(previousComboId);
}

std::vector<ComboItemParent> ComboTree::GetParentData(int comboId) const {
    std::vector<ComboItemParent> parents;
    // Bounded by the node count, so that authored data with a parent cycle cannot loop.
    for (int id = Parent(comboId); id != NONE && parents.size() < Count(); id = Parent(id)) {
        const ComboItem* item = Get(id);
        if (item == nullptr) break;
        parents.emplace_back(item->Key(), item->Mode(), item->When());
    }
    // The walk climbs from the direct parent to the root, and callers expect the root first.
    std::reverse(parents.begin(), parents.end());
    return parents;
}

void ComboTree::Fields(runtime::FieldVisitor& visitor) {
    // The base has to read the nodes first, as the loop below works on the roots just loaded.
    IdTree::Fields(visitor);
    // Writing stops here, so saving a tree does not alter its delays.
    if (!visitor.IsReading()) return;
    for (const int rootId : Roots()) {
        if (ComboItem* root = Get(rootId); root != nullptr && root->HasDelay().IsEnabled()) {
            root->SetDelay({false, root->HasDelay().Value()});
        }
    }
}

}  // namespace riposte::melee
