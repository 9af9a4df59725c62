#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/runtime/math/string_hash.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

// A command sent to the triggers of an object: its identifier (the runtime's string hash of its
// text) and the object it is about (none allowed). A small value.
struct TriggerCommand {
    // The identifier of a command text.
    static constexpr int IdOf(std::string_view text) {
        return std::bit_cast<std::int32_t>(runtime::StringHash(text));
    }

    int id = 0;
    runtime::Ref<runtime::SceneObject> target;

    // Hands `command` to every active and enabled Trigger component of `object` (their events
    // decide what it does).
    static void Send(runtime::SceneObject& object, const TriggerCommand& command);
};

}  // namespace riposte::framework
