#pragma once

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::framework {

// Base of a per-character combat stance (melee, ...). A stance is created once for a character
// and lives as long as its owner; the character enables it when it is created or re-enabled
// and disables it with the character. Pinned: neither copied nor moved.
class CharacterStance {
public:
    CharacterStance(const CharacterStance&) = delete;
    CharacterStance& operator=(const CharacterStance&) = delete;
    virtual ~CharacterStance() = default;

    // The stance type's identifier; a character keeps at most one stance per identifier.
    virtual int Id() const = 0;

    // The character the stance was enabled on; none before that or once it is destroyed.
    CharacterHost* Character() const { return m_Character.Get(); }
    void SetCharacter(CharacterHost* character) { m_Character = character; }

    // True between an enable and the next disable.
    bool IsEnabled() const { return m_IsEnabled; }

    // Enable hook, given the character; the base marks the stance enabled. Derived stances call
    // the base first.
    virtual void OnEnable(CharacterHost& character);
    // Disable hook, given the character; the base marks the stance disabled.
    virtual void OnDisable(CharacterHost& character);

protected:
    CharacterStance() = default;

private:
    runtime::Ref<CharacterHost> m_Character;
    bool m_IsEnabled = false;
};

}  // namespace riposte::framework
