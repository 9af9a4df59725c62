#pragma once

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::framework {

// Base of a per-character combat stance (melee, ...). A character's combat part creates each
// stance type once, on its first request (Combat::GetStance), and keeps it as long as the
// character lives: it enables the stance on the character when the character is enabled,
// disables it with the character and runs OnUpdate once per frame in the character's
// LateUpdate. Pinned: neither copied nor moved.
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
    // Per-frame update hook, run by the character in its LateUpdate; the base does nothing.
    virtual void OnUpdate();

protected:
    CharacterStance() = default;

private:
    runtime::Ref<CharacterHost> m_Character;
    bool m_IsEnabled = false;
};

}  // namespace riposte::framework
