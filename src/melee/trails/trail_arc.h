#pragma once

#include <vector>

#include "melee/trails/edge_segment.h"

namespace riposte::melee {

class Trail;

// Turns a trail's knots (one sampled blade edge per update since the strike began) into its
// output segments: the visible stretch of the path, resampled at even arc-length steps along
// a uniform Catmull-Rom spline through the knots, always ending at the newest knot. Owned by
// its Trail; every list is reused, so an update allocates nothing once the lists have grown.
class TrailArc {
public:
    // Where one sample lies: between knot Index − 1 and knot Index, at fraction Ratio.
    struct Data {
        int Index = 0;
        float Ratio = 0.0f;
    };

    // The arc of `trail`, fixed for its lifetime.
    explicit TrailArc(const Trail& trail);
    TrailArc(const TrailArc&) = delete;
    TrailArc& operator=(const TrailArc&) = delete;

    // Forgets the previous path and grows each list to hold at least the trail's Quads.
    void Begin();
    // Samples the blade edge into a new knot, then recomputes the samples and the output.
    void Update();

    // The output segments of the latest update, oldest first.
    const std::vector<EdgeSegment>& Output() const { return m_Output; }
    // Every knot since the last Begin, oldest first.
    const std::vector<EdgeSegment>& Knots() const { return m_Knots; }

    // The sample at arc length sectionsSum, walking on from knot `knotIndex` whose start lies at
    // arc length knotSum.
    Data GetData(int knotIndex, float knotSum, float sectionsSum) const;
    // The four spline controls of the stretch that ends at knot indexP2: knots indexP2 − 2,
    // indexP2 − 1, indexP2 and the one after (extrapolated past the newest knot).
    EdgeSegment GetP0(int indexP2) const;
    EdgeSegment GetP1(int indexP2) const;
    EdgeSegment GetP2(int indexP2) const;
    EdgeSegment GetP3(int indexP2) const;
    // A knot past knot `knotIndex` (at least 2) that continues the path's bend there.
    EdgeSegment ExtrapolateNextKnot(int knotIndex) const;

private:
    void UpdateKnots();
    void UpdateIndexes();
    void UpdateOutput();
    const EdgeSegment& Knot(int index) const;

    const Trail& m_Trail;
    std::vector<EdgeSegment> m_Knots;
    std::vector<float> m_Lengths;  // m_Lengths[j] spans knots j to j + 1
    std::vector<Data> m_Data;
    std::vector<EdgeSegment> m_Output;
};

}  // namespace riposte::melee
