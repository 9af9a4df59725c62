#pragma once

#include "platform/framework/timeline/cancellable.h"

namespace riposte::melee {

// The cancel token of one run of a skill's melee sequence: a settable flag, false when made.
// The skill state makes a new one for every run and the skill sets it when it stops, which ends
// the sequence run before its next frame.
class CancelMeleeSequence final : public framework::Cancellable {
public:
    // The flag; setting it true ends the run it was given to.
    bool IsCancelled() const override { return m_IsCancelled; }
    void SetIsCancelled(bool cancelled) { m_IsCancelled = cancelled; }

private:
    bool m_IsCancelled = false;
};

}  // namespace riposte::melee
