#pragma once

#include "melee/combat_log/combat_event.h"

namespace riposte::framework {
class CharacterHost;
class ScriptArgs;
}  // namespace riposte::framework

namespace riposte::melee {

class ComboTree;
class Input;

// Why a press the machine consumed matched nothing, found by walking the candidates the machine
// walked, in its order: the first candidate of the pressed key and mode names the reason
// (Cooldown: its delay since the previous execute press; Conditions: its conditions), and
// without one the press had NoNode. Used only while a combat log records.

// A charge press after `previousComboId` on `who`'s equipped melee weapons.
PressOutcome DiagnoseChargeMiss(const framework::CharacterHost& who, const Input& input,
                                int previousComboId, const framework::ScriptArgs& args);
// An execute press: first the release of the held charge item `previousChargeId` of `current`
// (TooEarly before its timeout), then the taps after `previousComboId`.
PressOutcome DiagnoseExecuteMiss(const framework::CharacterHost& who, const Input& input,
                                 const ComboTree* current, int previousChargeId,
                                 int previousComboId, float chargeDuration,
                                 const framework::ScriptArgs& args);

}  // namespace riposte::melee
