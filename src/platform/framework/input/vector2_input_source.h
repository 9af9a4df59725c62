#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::runtime {
class World;
}

namespace riposte::framework {

// Base of one designer-selectable source of a 2D vector (a stick, the pointer, a finger drag).
// Sources are polymorphic values registered by class name in a TypeRegistry for this base and
// written as {"type": "<class name>", ...fields}.
// Its property calls the hooks in this order: OnStartup once when the property starts, then
// OnUpdate and any number of Read calls each frame, and OnDispose once when the property is torn
// down. Each hook receives the World whose devices the source reads; it must be the same World
// for the source's whole life.
class Vector2InputSource {
public:
    virtual ~Vector2InputSource() = default;

    // The property starts: sources that own input actions make and enable them here.
    virtual void OnStartup(runtime::World& /*world*/) {}
    // The property is torn down: sources release what OnStartup made.
    virtual void OnDispose(runtime::World& /*world*/) {}
    // Once a frame before the frame's reads; nothing by default.
    virtual void OnUpdate(runtime::World& /*world*/) {}
    // This frame's vector.
    virtual glm::vec2 Read(runtime::World& world) = 0;

    // The source's serialized fields, in data-model order; none by default.
    virtual void Fields(runtime::FieldVisitor& /*visitor*/) {}
};

}  // namespace riposte::framework
