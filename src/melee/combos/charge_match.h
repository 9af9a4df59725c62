#pragma once

namespace riposte::melee {

// The outcome of a charge match: the previous combo id that was passed in, and the matched
// charge item (-1 when nothing matched). Immutable.
class ChargeMatch {
public:
    // The record of one match.
    ChargeMatch(int previousComboId, int chargeId)
        : m_PreviousComboId(previousComboId), m_ChargeId(chargeId) {}

    int PreviousComboId() const { return m_PreviousComboId; }
    int ChargeId() const { return m_ChargeId; }

    bool operator==(const ChargeMatch&) const = default;

private:
    int m_PreviousComboId;
    int m_ChargeId;
};

}  // namespace riposte::melee
