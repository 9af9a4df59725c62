/*
 * Scores each known name against the given one with a single-row edit distance table and keeps the
 * closest that falls within a length-based limit.
 */
#include "platform/runtime/serialization/nearest_name.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace riposte::runtime {

namespace {

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Before this write, row[j] still holds the previous row's value and diagonal the one
            // to its left, so one row replaces the full table.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string_view NearestName(std::string_view name, std::span<const std::string_view> known) {
    std::string_view nearest;
    std::size_t best = 0;
    for (std::string_view candidate : known) {
        const std::size_t distance = EditDistance(name, candidate);
        // For five-letter names 5 / 3 allows 1 edit, so "slahs" does not match "slash": two
        // swapped letters cost 2.
        const std::size_t allowed =
            std::max<std::size_t>(1, std::max(name.size(), candidate.size()) / 3);
        if (distance <= allowed && (nearest.empty() || distance < best)) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace riposte::runtime
