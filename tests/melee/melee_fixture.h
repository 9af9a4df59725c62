#pragma once

#include "melee/stance/input/input.h"
#include "melee/stance/melee_stance.h"
#include "support/character_fixture.h"

namespace riposte::melee::test {

// A World with one character whose melee stance is enabled on it.
class MeleeFixture : public testing::CharacterFixture {
protected:
    MeleeFixture() { m_Stance.OnEnable(m_Character); }

    MeleeStance m_Stance;
    Input& m_Input = m_Stance.GetInput();
};

}  // namespace riposte::melee::test
