#pragma once

#include <vector>

#include "melee/trails/edge_segment.h"

namespace riposte::melee {

class Trail;

// Turns a trail's knots (one sampled blade edge per update since the strike began) into its
// output segments: the visible stretch of the path, resampled at even arc-length steps along
// a uniform Catmull-Rom spline through the knots, always ending at the newest knot. Owned by
// its Trail; every list is reused, so an update allocates nothing once the lists have grown.
//
// An update only samples the knot, extends the arc lengths and keeps the settings the samples
// depend on (quads, length and visibility at that update); the samples and the output are
// worked out from those the first time the output is read, so a frame where nobody reads it
// pays for the knot alone. What a reader gets is what resampling at every update would give.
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

    // Forgets the previous path (the output of the latest update stays readable) and grows each
    // list to hold at least the trail's Quads.
    void Begin();
    // Samples the blade edge into a new knot; the samples and the output follow when read.
    void Update();

    // The output segments of the latest update, oldest first.
    const std::vector<EdgeSegment>& Output() const {
        if (m_Stale) Resample();
        return m_Output;
    }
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
    // The trail's settings at an update, which its samples are taken with.
    struct Settings {
        int quads = 0;
        float length = 0.0f;
        float visibility = 0.0f;
    };

    void UpdateKnots();
    // Works out the samples and the output of the latest update.
    void Resample() const;
    void UpdateIndexes() const;
    void UpdateOutput() const;
    const EdgeSegment& Knot(int index) const;

    const Trail& m_Trail;
    std::vector<EdgeSegment> m_Knots;
    std::vector<float> m_Lengths;  // m_Lengths[j] spans knots j to j + 1
    float m_Total = 0.0f;          // the sum of m_Lengths, added in order
    Settings m_Settings;
    // True while the samples and the output lag behind the latest update.
    mutable bool m_Stale = false;
    mutable std::vector<Data> m_Data;
    mutable std::vector<EdgeSegment> m_Output;
};

}  // namespace riposte::melee
