#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "melee/skill/skill.h"
#include "melee/striker/striker_shape.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/input/vector2_input_source.h"
#include "platform/framework/locations/location_ref.h"
#include "platform/framework/scripting/script_condition.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/timeline/timeline_clip.h"
#include "platform/framework/timeline/timeline_track.h"
#include "platform/framework/triggers/script_event.h"
#include "platform/framework/values/value_getter.h"
#include "platform/framework/values/value_setter.h"
#include "platform/framework/variables/variable_value.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/audio/audio_clip.h"
#include "platform/runtime/math/color.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/type_registry.h"
#include "platform/runtime/ui/sprite.h"

namespace riposte::fuzz {

// Registers every class the project registers: the runtime's and framework's, melee's,
// touch's, the UI nodes' and the customizer's.
void RegisterAllTypes(runtime::TypeRegistry& types);

// A document's polymorphic value of base `Base`, owned, read and written as the member "value".
template <class Base>
struct Held {
    std::unique_ptr<Base> value;
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("value", value); }
};

template <class... Bases>
struct BaseList {
    // Calls `f.template operator()<Base>()` for every base, in order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<Bases>(), ...);
    }
};

// Every base that classes are registered for. SeedsReachEveryClass checks that this list
// covers the registry, so a new base fails the seed generator until it is added here.
using RegisteredBases =
    BaseList<runtime::Asset, framework::TimelineTrack, framework::TimelineClip,
             framework::ScriptInstruction, framework::ScriptCondition, framework::ScriptEvent,
             framework::VariableValue, framework::Vector2InputSource, melee::TStrikerShape,
             framework::ValueGetterKind<double>, framework::ValueGetterKind<std::string>,
             framework::ValueGetterKind<bool>, framework::ValueGetterKind<runtime::Color>,
             framework::ValueGetterKind<glm::vec3>,
             framework::ValueGetterKind<framework::LocationRef>,
             framework::ValueGetterKind<runtime::Ref<runtime::SceneObject>>,
             framework::ValueGetterKind<std::shared_ptr<runtime::AudioClip>>,
             framework::ValueGetterKind<std::shared_ptr<runtime::Sprite>>,
             framework::ValueGetterKind<std::shared_ptr<runtime::ObjectTemplate>>,
             framework::ValueGetterKind<std::shared_ptr<melee::Skill>>,
             framework::ValueGetterKind<std::shared_ptr<framework::Weapon>>,
             framework::ValueGetterKind<std::shared_ptr<const framework::IShield>>,
             framework::ValueSetterKind<std::shared_ptr<melee::Skill>>,
             framework::ValueSetterKind<std::shared_ptr<framework::Weapon>>>;

}  // namespace riposte::fuzz
