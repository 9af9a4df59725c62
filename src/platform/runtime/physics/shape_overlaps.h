#pragma once

#include "platform/runtime/physics/shapes.h"

// Exact overlap of two collider shapes, touching included, for contact detection.
namespace riposte::runtime {

// Two oriented boxes, by the separating-axis test over their face axes and the cross products
// of their edges.
bool Overlaps(const Box& a, const Box& b);
// Any two shapes: spheres and capsules through the query tests, boxes against boxes above.
bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace riposte::runtime
