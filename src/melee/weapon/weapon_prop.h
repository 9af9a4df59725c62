#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "melee/striker/striker_shape.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/runtime/assets/asset.h"

namespace riposte::runtime {
class FieldVisitor;
class SceneObject;
class TypeRegistry;
}  // namespace riposte::runtime

namespace riposte::melee {

// One striker of a prop: its identifier, where it sits on the prop, its detection shape and the
// blade edge and look of its trail.
struct StrikerSpec {
    std::string m_ID = "striker-id";
    glm::vec3 m_Position{0.0f};
    std::unique_ptr<TStrikerShape> m_Shape;
    glm::vec3 m_TrailPointA{0.25f, 0.0f, 0.0f};
    glm::vec3 m_TrailPointB{-0.25f, 0.0f, 0.0f};
    int m_TrailQuads = 32;
    float m_TrailLength = 2.0f;
    std::string m_TrailMaterial;

    // "m_ID", "m_Position", "m_Shape", "m_TrailPointA", "m_TrailPointB", "m_TrailQuads",
    // "m_TrailLength", "m_TrailMaterial".
    void Fields(runtime::FieldVisitor& visitor);
};

// The scene object that shows a melee weapon in its wielder's hand, as authored data: the weapon
// it shows, where it sits on the wielder and the strikers it carries. Weapon assets name no
// model, so a prop names its weapon instead; a character equipping the weapon gets the prop
// built as a child (see BuildProp) and passed to the equip as its model, where skills find the
// strikers. A data asset, "WeaponProp".
class WeaponProp final : public runtime::Asset {
public:
    const std::shared_ptr<MeleeWeapon>& Weapon() const { return m_Weapon; }
    const glm::vec3& Position() const { return m_Position; }
    const std::vector<StrikerSpec>& Strikers() const { return m_Strikers; }

    // The asset's name, then "m_Weapon", "m_Position", "m_Strikers".
    void Fields(runtime::FieldVisitor& visitor) override;

    // A child of `wielder` named after the prop, at Position, with one child per striker
    // carrying a Striker component set up from its settings (shapes copied through `types`). Call
    // before the wielder's first frame: a striker reads its section when it starts.
    runtime::SceneObject& BuildProp(runtime::SceneObject& wielder,
                                    const runtime::TypeRegistry& types) const;

private:
    std::shared_ptr<MeleeWeapon> m_Weapon;
    glm::vec3 m_Position{0.0f};
    std::vector<StrikerSpec> m_Strikers;
};

}  // namespace riposte::melee
