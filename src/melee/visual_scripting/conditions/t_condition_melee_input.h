#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/conditions/melee_character_condition.h"
#include "platform/runtime/rendering/camera.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::melee {

// Base of the conditions on where the player steers a character relative to its primary
// combat target, as seen from the main camera: both directions are flattened onto the camera's
// local X-Z plane, the target direction is multiplied by DirectionSign, and the check holds
// when the stick points within 90 degrees of it. A target straight above or below the
// character (no horizontal direction) always passes. False without a main camera, a
// character, stick input or a target.
class TConditionMeleeInput : public MeleeCharacterCondition {
public:
    bool Check(const framework::ScriptArgs& args) const final;
    // "is {character} {Direction} Target".
    std::string GetSummary() const final;

    // The summary's direction words ("Push to", "Pull from") and the sign applied to the
    // target direction (+1 towards the target, -1 away from it).
    virtual std::string_view Direction() const = 0;
    virtual float DirectionSign() const = 0;

protected:
    // The player's character.
    TConditionMeleeInput();

private:
    // The World's main camera, searched for again only once the one found is gone, disabled, no
    // longer tagged as main or of another World; nullptr when there is none.
    const runtime::Camera* MainCamera(runtime::World& world) const;

    mutable runtime::Ref<runtime::Camera> m_MainCamera;
};

}  // namespace riposte::melee
