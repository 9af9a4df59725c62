#pragma once

#include <optional>
#include <string>

namespace riposte::melee {

// A skill's overrides of its strikers' trails, as the trail reads them while the skill runs:
// hide the trail, or replace its length, its number of quads or its material (by resource
// name). Each replacement is empty when its override is off.
struct TrailOverrides {
    bool isActive = true;
    std::optional<float> length;
    std::optional<int> quads;
    std::optional<std::string> material;

    // The overrides of a skill's trail settings: any type offering IsActive(), HasLength() /
    // Length(), HasQuads() / Quads() and HasMaterial() / Material() (a material name).
    template <class SkillTrail>
    static TrailOverrides Of(const SkillTrail& trail) {
        TrailOverrides overrides;
        overrides.isActive = trail.IsActive();
        if (trail.HasLength()) overrides.length = trail.Length();
        if (trail.HasQuads()) overrides.quads = trail.Quads();
        if (trail.HasMaterial()) overrides.material = trail.Material();
        return overrides;
    }
};

}  // namespace riposte::melee
