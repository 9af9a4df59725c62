#pragma once

#include <optional>
#include <utility>

#include <glm/glm.hpp>

#include "platform/framework/locations/location_ref.h"
#include "platform/framework/locations/track_location.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/optional_value.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/serialization/field_visitor.h"

// The framework's getter kinds of a location (ValueGetter<LocationRef>), registered by class name
// (RegisterFrameworkTypes). Each has a Create factory returning a ready getter.
namespace riposte::framework {

// No location: the empty LocationRef whatever the args.
class GetLocationNone final : public ValueGetterKind<LocationRef> {
public:
    static ValueGetter<LocationRef> Create();
    LocationRef Get(const ScriptArgs& args) const override;
};

// A fixed, designer-typed location: a position and a rotation (Euler angles in degrees), each
// used only when enabled.
class GetLocationConstant final : public ValueGetterKind<LocationRef> {
public:
    GetLocationConstant() = default;
    GetLocationConstant(OptionalValue<glm::vec3> position, OptionalValue<glm::vec3> rotation)
        : m_Position(position), m_Rotation(rotation) {}

    static ValueGetter<LocationRef> Create(OptionalValue<glm::vec3> position,
                                           OptionalValue<glm::vec3> rotation);
    LocationRef Get(const ScriptArgs& args) const override;
    // Written as {"type": ..., "m_Position": {...}, "m_Rotation": {...}}.
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Position", m_Position);
        visitor.Visit("m_Rotation", m_Rotation);
    }

private:
    OptionalValue<glm::vec3> m_Position;
    OptionalValue<glm::vec3> m_Rotation;
};

// Where args' self stands now: its position and rotation, fixed at the moment of reading; the
// empty location without a self.
class GetLocationSelf final : public ValueGetterKind<LocationRef> {
public:
    static ValueGetter<LocationRef> Create();
    LocationRef Get(const ScriptArgs& args) const override;
};

// The same for args' target.
class GetLocationTarget final : public ValueGetterKind<LocationRef> {
public:
    static ValueGetter<LocationRef> Create();
    LocationRef Get(const ScriptArgs& args) const override;
};

// A track location from args' self to args' target (TrackLocation): fixed when read, or
// following the target live when its settings track.
class GetLocationTrack final : public ValueGetterKind<LocationRef> {
public:
    // A ready getter with the default settings.
    static ValueGetter<LocationRef> Create();
    LocationRef Get(const ScriptArgs& args) const override;

    TrackLocation& Settings() { return m_Location; }
    // Written as {"type": ..., "m_Location": {...}}.
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Location", m_Location);
    }

private:
    TrackLocation m_Location;
};

}  // namespace riposte::framework
