/*
 * Creates the named root first and then lets the builder fill it; without a builder the root stays
 * as created.
 */
#include "platform/runtime/resources/object_template.h"

#include "platform/runtime/world/world.h"

namespace riposte::runtime {

SceneObject& ObjectTemplate::Instantiate(World& world, Transform* parent) const {
    SceneObject& root = world.CreateObject(m_Name, parent);
    if (m_Builder) m_Builder(root);
    return root;
}

}  // namespace riposte::runtime
