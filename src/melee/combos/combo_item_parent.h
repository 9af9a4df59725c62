#pragma once

#include "melee/utilities/melee_vocabulary.h"

namespace riposte::melee {

// What the editor shows of one ancestor of a combo item: its key, mode and when. Immutable.
class ComboItemParent {
public:
    // The record of one ancestor.
    ComboItemParent(MeleeKey key, MeleeMode mode, MeleeExecute when)
        : m_Key(key), m_Mode(mode), m_When(when) {}

    MeleeKey Key() const { return m_Key; }
    MeleeMode Mode() const { return m_Mode; }
    MeleeExecute When() const { return m_When; }

    bool operator==(const ComboItemParent&) const = default;

private:
    MeleeKey m_Key;
    MeleeMode m_Mode;
    MeleeExecute m_When;
};

}  // namespace riposte::melee
