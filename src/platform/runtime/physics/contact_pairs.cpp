/*
 * Finds newly begun contacts by searching the previous step's sorted pairs for each added pair.
 */
#include "platform/runtime/physics/contact_pairs.h"

#include <algorithm>
#include <utility>

namespace riposte::runtime {

void ContactPairs::BeginStep() {
    std::swap(m_Previous, m_Current);
    std::sort(m_Previous.begin(), m_Previous.end());
    m_Current.clear();
}

bool ContactPairs::Add(std::int64_t a, std::int64_t b) {
    // Ordering the ids makes (7, 3) and (3, 7) the same pair.
    const Pair pair{std::min(a, b), std::max(a, b)};
    m_Current.push_back(pair);
    return !std::binary_search(m_Previous.begin(), m_Previous.end(), pair);
}

}  // namespace riposte::runtime
