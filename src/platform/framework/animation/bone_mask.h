#pragma once

#include <string>
#include <vector>

#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// A data asset naming the bones an animation is limited to (a skill's upper-body slash, ...).
// The stand-in animation layers record it with what they play. Read-only at run time.
class BoneMask : public runtime::Asset {
public:
    // The bones' names; empty by default.
    const std::vector<std::string>& Bones() const { return m_Bones; }
    // Authoring.
    void SetBones(std::vector<std::string> bones) { m_Bones = std::move(bones); }

    // The asset's name, then "m_Bones".
    void Fields(runtime::FieldVisitor& visitor) override {
        Asset::Fields(visitor);
        visitor.Visit("m_Bones", m_Bones);
    }

private:
    std::vector<std::string> m_Bones;
};

}  // namespace riposte::framework
