#pragma once

#include <string>
#include <string_view>

#include "platform/framework/locations/location_ref.h"
#include "platform/framework/locations/track_location.h"
#include "platform/framework/values/value_getter.h"

// The melee location getter kinds of motion warping: the framework's track location between
// the two objects of the args, with its settings (distance constant 1, axes X and Z, not
// tracking, no rotation). Registered under their class names.
namespace riposte::melee {

// "Self to Target Location": the location of args' self relative to args' target.
class GetLocationMeleeSelfToTarget final
    : public framework::ValueGetterKind<framework::LocationRef> {
public:
    static constexpr std::string_view TITLE = "Self to Target Location";
    static constexpr std::string_view CATEGORY = "Melee/Self to Target Location";
    static constexpr std::string_view DESCRIPTION =
        "The position and rotation of Self towards the Target";

    // A ready getter of this kind with its defaults.
    static framework::ValueGetter<framework::LocationRef> Create();

    framework::LocationRef Get(const framework::ScriptArgs& args) const override;
    // "Self to Target".
    std::string ToString() const override { return "Self to Target"; }
    // m_Location.
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Location", m_Location);
    }

    // The track-location settings.
    framework::TrackLocation m_Location;
};

// "Target to Self Location": the location of args' target relative to args' self.
class GetLocationMeleeTargetToSelf final
    : public framework::ValueGetterKind<framework::LocationRef> {
public:
    static constexpr std::string_view TITLE = "Target to Self Location";
    static constexpr std::string_view CATEGORY = "Melee/Target to Self Location";
    static constexpr std::string_view DESCRIPTION =
        "The position and rotation of the Target towards Self";

    // A ready getter of this kind with its defaults.
    static framework::ValueGetter<framework::LocationRef> Create();

    framework::LocationRef Get(const framework::ScriptArgs& args) const override;
    // "Target to Self".
    std::string ToString() const override { return "Target to Self"; }
    // m_Location.
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Location", m_Location);
    }

    // The track-location settings.
    framework::TrackLocation m_Location;
};

}  // namespace riposte::melee
