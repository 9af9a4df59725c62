#pragma once

#include "melee/utilities/melee_vocabulary.h"

namespace riposte::melee {

// An optional attack key. Unsetting keeps the last value, which callers may still read.
class Key {
public:
    bool HasKey() const { return m_HasKey; }
    // The key last set; A before any.
    MeleeKey Value() const { return m_Value; }

    void Set(MeleeKey key) {
        m_Value = key;
        m_HasKey = true;
    }
    void Unset() { m_HasKey = false; }

private:
    bool m_HasKey = false;
    MeleeKey m_Value = MeleeKey::A;
};

}  // namespace riposte::melee
