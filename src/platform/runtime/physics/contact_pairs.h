#pragma once

#include <cstdint>
#include <vector>

namespace riposte::runtime {

// The pairs of colliders (by instance id) touching in the current physics step and in the
// previous one, so that a step can tell which contacts have just begun. Buffers are reused:
// in steady state a step allocates nothing.
class ContactPairs {
public:
    // Starts a step: this step's pairs become the previous ones.
    void BeginStep();
    // Records that a and b touch in this step; true when they did not touch in the previous
    // step. Order of a and b does not matter; each pair is recorded once per step.
    bool Add(std::int64_t a, std::int64_t b);

private:
    struct Pair {
        std::int64_t low;
        std::int64_t high;
        bool operator<(const Pair& other) const {
            return low != other.low ? low < other.low : high < other.high;
        }
    };
    std::vector<Pair> m_Previous;  // sorted
    std::vector<Pair> m_Current;
};

}  // namespace riposte::runtime
