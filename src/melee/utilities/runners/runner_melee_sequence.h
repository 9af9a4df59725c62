#pragma once

#include "melee/sequence/melee_sequence.h"
#include "platform/framework/pools/runner.h"

namespace riposte::melee {

// The pooled runner of melee sequences: a runner holding its own copy of one skill's sequence,
// which every run of that skill on this runner uses (RunMeleeSequence). Adds nothing to the
// framework's runner.
class RunnerMeleeSequence final : public framework::TRunner<MeleeSequence> {
public:
    using TRunner::TRunner;
};

}  // namespace riposte::melee
