#pragma once

#include <string_view>

#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {
class World;
}

namespace riposte::framework {

// Where a World's framework services live (the time-scale layers, the object pools, the
// sound-effect channel): each is a component on one root object of the World, named
// OBJECT_NAME, created with the first service requested and found again through the World's
// services (no search by name per request). There is no global state: every World has its own
// services, and they go with their object.
class FrameworkServices {
public:
    static constexpr std::string_view OBJECT_NAME = "Framework Services";

    // The World's service of type T (a component with a default constructor): the one on the
    // services object, added on the first request. Valid until the object is destroyed; a
    // later request then makes a new object and a new service.
    template <class T>
    static T& Get(runtime::World& world) {
        runtime::SceneObject& object = Object(world);
        if (T* found = object.GetComponent<T>()) return *found;
        return object.AddComponent<T>();
    }

    // The services object, created as a root when the World has none.
    static runtime::SceneObject& Object(runtime::World& world);
};

}  // namespace riposte::framework
