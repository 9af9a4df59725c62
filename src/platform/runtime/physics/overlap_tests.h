#pragma once

#include "platform/runtime/physics/shapes.h"

// Exact overlap tests of a query shape (sphere or capsule) against a collider's shape. Every
// test compares a squared distance with a squared radius sum, so shapes that touch exactly
// overlap, and a shape inside another (distance 0) always does.
namespace riposte::runtime {

// Centre distance at most the sum of the radii.
bool Overlaps(const Sphere& a, const Sphere& b);
// Distance from the sphere's centre to the capsule's segment at most the sum of the radii.
bool Overlaps(const Sphere& sphere, const Capsule& capsule);
// Distance from the sphere's centre to the solid box (0 inside; measured in the box's frame)
// at most the radius.
bool Overlaps(const Sphere& sphere, const Box& box);
// Same test as sphere against capsule.
bool Overlaps(const Capsule& capsule, const Sphere& sphere);
// Distance between the two segments at most the sum of the radii.
bool Overlaps(const Capsule& a, const Capsule& b);
// Distance between the capsule's segment and the solid box at most the capsule's radius.
bool Overlaps(const Capsule& capsule, const Box& box);

// The query shape against whichever shape the collider has.
bool Overlaps(const Sphere& query, const WorldShape& shape);
bool Overlaps(const Capsule& query, const WorldShape& shape);

}  // namespace riposte::runtime
