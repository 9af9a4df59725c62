#pragma once

#include <bit>
#include <cstdint>

#include "melee/stance/input/input.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/framework/characters/character_stance.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/math/string_hash.h"

namespace riposte::melee {

// The melee module of one character: it owns the character's input buffer and turns the
// buffer's consumptions into its own input events. Created once per character and enabled on
// it; the buffer lives as long as the stance. Pinned.
class MeleeStance : public framework::CharacterStance {
public:
    // The stance type's identifier: the runtime's string hash of "Melee".
    static constexpr int ID = std::bit_cast<std::int32_t>(runtime::StringHash("Melee"));

    // A disabled stance with an empty buffer and no character.
    MeleeStance();

    // ID: the character keeps its stances by it.
    int Id() const override { return ID; }

    // Enables the stance on `character`; nothing when it is already enabled. Else the
    // character becomes the stance's character, the buffer is emptied and the stance starts
    // re-raising the buffer's use events.
    void OnEnable(framework::CharacterHost& character) override;
    // Disables the stance and stops re-raising the buffer's use events.
    void OnDisable(framework::CharacterHost& character) override;

    // A charge or execute press of `key`, into the buffer.
    void InputCharge(MeleeKey key) { m_Input.InputCharge(key); }
    void InputExecute(MeleeKey key) { m_Input.InputExecute(key); }

    // The buffer's window, in seconds (set by scripting).
    float BufferWindow() const { return m_Input.BufferWindow(); }
    void SetBufferWindow(float seconds) { m_Input.SetBufferWindow(seconds); }

    // The stance's input buffer.
    Input& GetInput() { return m_Input; }
    const Input& GetInput() const { return m_Input; }

    // Raised, while enabled, when the buffer consumes a charge (execute) press, with its key.
    runtime::Event<MeleeKey>& EventInputCharge() { return m_EventInputCharge; }
    runtime::Event<MeleeKey>& EventInputExecute() { return m_EventInputExecute; }

private:
    void Unsubscribe();
    void OnInputCharge(MeleeKey key) { m_EventInputCharge.Invoke(key); }
    void OnInputExecute(MeleeKey key) { m_EventInputExecute.Invoke(key); }

    Input m_Input;
    runtime::Event<MeleeKey> m_EventInputCharge;
    runtime::Event<MeleeKey> m_EventInputExecute;
};

}  // namespace riposte::melee
