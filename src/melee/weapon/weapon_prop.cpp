/*
 * Turns authored prop data into live scene objects. The Fields methods give a visitor each value
 * under its stored name, so those strings must stay as saved data has them. BuildProp then reads
 * the asset without changing it, which lets one asset serve many wielders.
 */
#include "melee/weapon/weapon_prop.h"

#include <utility>

#include "melee/striker/striker.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/serialization/deep_copy.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {

void StrikerSpec::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_ID", m_ID);
    visitor.Visit("m_Position", m_Position);
    visitor.Visit("m_Shape", m_Shape);
    visitor.Visit("m_TrailPointA", m_TrailPointA);
    visitor.Visit("m_TrailPointB", m_TrailPointB);
    visitor.Visit("m_TrailQuads", m_TrailQuads);
    visitor.Visit("m_TrailLength", m_TrailLength);
    visitor.Visit("m_TrailMaterial", m_TrailMaterial);
}

void WeaponProp::Fields(runtime::FieldVisitor& visitor) {
    runtime::Asset::Fields(visitor);
    visitor.Visit("m_Weapon", m_Weapon);
    visitor.Visit("m_Position", m_Position);
    visitor.Visit("m_Strikers", m_Strikers);
}

runtime::SceneObject& WeaponProp::BuildProp(runtime::SceneObject& wielder,
                                            const runtime::TypeRegistry& types) const {
    runtime::World& world = wielder.GetWorld();
    runtime::SceneObject& prop = world.CreateObject(Name(), &wielder.GetTransform());
    prop.GetTransform().SetLocalPosition(m_Position);
    for (const StrikerSpec& settings : m_Strikers) {
        // Parented to the prop, so offsets add up: with no rotation or scale, a prop at (0, 1, 0)
        // and a striker at (0, 0, 0.5) put the holder at (0, 1, 0.5) from the wielder.
        runtime::SceneObject& holder = world.CreateObject(settings.m_ID, &prop.GetTransform());
        holder.GetTransform().SetLocalPosition(settings.m_Position);
        auto& striker = holder.AddComponent<Striker>();
        striker.SetID(settings.m_ID);
        // Declared inside the loop so that a failed copy can't hand on the previous striker's
        // shape.
        StrikerSpec copy;
        // A shape is owned by one striker; every build gets its own copy. Settings that were read
        // copy back without error, and settings without a shape keep the striker's default.
        if (settings.m_Shape != nullptr && runtime::DeepCopy(settings, copy, {&types, nullptr}) &&
            copy.m_Shape != nullptr) {
            striker.SetShape(std::move(copy.m_Shape));
        }
        // Filled from the settings rather than the copy, so the trail is right even when the shape
        // copy is skipped or fails.
        Trail& trail = striker.GetTrail();
        trail.SetPoints(settings.m_TrailPointA, settings.m_TrailPointB);
        trail.SetQuads(settings.m_TrailQuads);
        trail.SetLength(settings.m_TrailLength);
        trail.SetMaterial(settings.m_TrailMaterial);
    }
    return prop;
}

}  // namespace riposte::melee
