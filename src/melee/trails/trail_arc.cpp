#include "melee/trails/trail_arc.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "melee/trails/trail.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/math/rotation.h"

namespace riposte::melee {

namespace {

// The capacity the arc's lists start with.
constexpr std::size_t INITIAL_CAPACITY = 32;

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                     const glm::vec3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

EdgeSegment CatmullRom(const EdgeSegment& p0, const EdgeSegment& p1, const EdgeSegment& p2,
                       const EdgeSegment& p3, float t) {
    return {CatmullRom(p0.A, p1.A, p2.A, p3.A, t), CatmullRom(p0.B, p1.B, p2.B, p3.B, t)};
}

// The point after `current` that turns as the path turned from `before` to `last` to
// `current`: the last step turned once more by the angle between the last two steps, about
// their common normal (a straight or degenerate path just repeats the last step).
glm::vec3 Extrapolate(const glm::vec3& before, const glm::vec3& last, const glm::vec3& current) {
    const glm::vec3 u = last - before;
    const glm::vec3 v = current - last;
    return current + runtime::AngleAxis(runtime::Angle(u, v), glm::cross(u, v)) * v;
}

}  // namespace

TrailArc::TrailArc(const Trail& trail) : m_Trail(trail) {
    m_Knots.reserve(INITIAL_CAPACITY);
    m_Lengths.reserve(INITIAL_CAPACITY);
    m_Data.reserve(INITIAL_CAPACITY);
    m_Output.reserve(INITIAL_CAPACITY);
}

void TrailArc::Begin() {
    // The output of the latest update outlives its knots.
    if (m_Stale) Resample();
    // A full sweep holds Quads samples, one more from rounding, and the newest knot.
    const auto capacity = static_cast<std::size_t>(m_Trail.Quads()) + 2;
    m_Knots.reserve(capacity);
    m_Lengths.reserve(capacity);
    m_Data.reserve(capacity);
    m_Output.reserve(capacity);
    m_Knots.clear();
    m_Lengths.clear();
    m_Data.clear();
    m_Total = 0.0f;
}

void TrailArc::Update() {
    UpdateKnots();
    m_Settings = {m_Trail.Quads(), m_Trail.Length(), m_Trail.Visibility()};
    m_Stale = true;
}

void TrailArc::UpdateKnots() {
    m_Knots.push_back({m_Trail.EdgeA(), m_Trail.EdgeB()});
    if (m_Knots.size() < 2) return;
    const EdgeSegment& last = m_Knots[m_Knots.size() - 2];
    const EdgeSegment& knot = m_Knots.back();
    const float length = std::max(glm::distance(knot.A, last.A), glm::distance(knot.B, last.B));
    m_Lengths.push_back(length);
    m_Total += length;
}

void TrailArc::Resample() const {
    m_Stale = false;
    UpdateIndexes();
    UpdateOutput();
}

void TrailArc::UpdateIndexes() const {
    m_Data.clear();
    const float total = m_Total;
    // A still blade has no length to sample: only the newest knot is shown.
    if (total <= 0.0f) return;

    const int quads = m_Settings.quads;
    const float shown = std::min(m_Settings.length, total);
    const float start = total - (total * (shown / total)) * m_Settings.visibility;
    // No quads make one step of the whole path: one sample at the start.
    const float step =
        quads > 0 ? total / static_cast<float>(quads) : std::numeric_limits<float>::infinity();

    int knotIndex = 0;
    float knotSum = 0.0f;
    for (float sectionsSum = start; sectionsSum < total; sectionsSum += step) {
        const Data data = GetData(knotIndex, knotSum, sectionsSum);
        m_Data.push_back(data);
        while (knotIndex < data.Index - 1) {
            knotSum += m_Lengths[static_cast<std::size_t>(knotIndex)];
            ++knotIndex;
        }
    }
}

TrailArc::Data TrailArc::GetData(int knotIndex, float knotSum, float sectionsSum) const {
    if (knotSum >= sectionsSum) return {knotIndex, 0.0f};
    const int count = static_cast<int>(m_Lengths.size());
    float item = 0.0f;
    while (knotSum < sectionsSum && knotIndex < count) {
        item = m_Lengths[static_cast<std::size_t>(knotIndex)];
        knotSum += item;
        ++knotIndex;
    }
    if (item > 0.0f) return {knotIndex, (sectionsSum - (knotSum - item)) / item};
    return {knotIndex, 0.0f};
}

void TrailArc::UpdateOutput() const {
    m_Output.clear();
    if (m_Knots.size() < 2) return;
    // The samples on the newest stretch share the knot extrapolated past it, worked out once.
    const int newest = static_cast<int>(m_Knots.size()) - 1;
    std::optional<EdgeSegment> next;
    for (const Data& data : m_Data) {
        const int i = data.Index;
        const float t = data.Ratio;
        if (i == 0) {
            m_Output.push_back(Knot(0));
        } else if (i == 1) {
            m_Output.push_back(
                {runtime::Lerp(Knot(0).A, Knot(1).A, t), runtime::Lerp(Knot(0).B, Knot(1).B, t)});
        } else if (i < newest) {
            m_Output.push_back(CatmullRom(GetP0(i), GetP1(i), GetP2(i), GetP3(i), t));
        } else {
            if (!next.has_value()) next = GetP3(i);
            m_Output.push_back(CatmullRom(GetP0(i), GetP1(i), GetP2(i), *next, t));
        }
    }
    m_Output.push_back(m_Knots.back());
}

const EdgeSegment& TrailArc::Knot(int index) const {
    return m_Knots[static_cast<std::size_t>(index)];
}

EdgeSegment TrailArc::GetP0(int indexP2) const { return Knot(indexP2 - 2); }

EdgeSegment TrailArc::GetP1(int indexP2) const { return Knot(indexP2 - 1); }

EdgeSegment TrailArc::GetP2(int indexP2) const { return Knot(indexP2); }

EdgeSegment TrailArc::GetP3(int indexP2) const {
    if (indexP2 < static_cast<int>(m_Knots.size()) - 1) return Knot(indexP2 + 1);
    return ExtrapolateNextKnot(indexP2);
}

EdgeSegment TrailArc::ExtrapolateNextKnot(int knotIndex) const {
    const EdgeSegment& before = Knot(knotIndex - 2);
    const EdgeSegment& last = Knot(knotIndex - 1);
    const EdgeSegment& current = Knot(knotIndex);
    return {Extrapolate(before.A, last.A, current.A), Extrapolate(before.B, last.B, current.B)};
}

}  // namespace riposte::melee
