#pragma once

#include <glm/vec3.hpp>

#include "platform/framework/animation/gestures.h"
#include "platform/framework/animation/state_layers.h"
#include "platform/framework/characters/dash.h"
#include "platform/framework/characters/motion_driver.h"
#include "platform/framework/characters/player_unit.h"
#include "platform/framework/combat/combat.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/scene/component.h"

namespace riposte::framework {

// A playable character: the component that gives a character's scene object its clock, its
// state flags, its motion driver, its gesture layer and animation state layers, its player
// unit and its combat part. Everything timed on a character (melee input stamps, skills,
// charges, gestures) reads CurrentTime(), so switching the time mode moves all of it between
// game and real time.
//
// Frame: in Update the gesture layer and the state layers advance to the character's current
// time, and the root motion of the playing gesture moves and turns the character, each only
// while its root-motion permission allows it; in LateUpdate every stance runs its update.
// OnEnable and OnDisable enable and disable the stances.
class CharacterHost : public runtime::Component {
public:
    CharacterHost();

    // Which of the World's clocks the character runs on; game time by default.
    runtime::TimeMode GetTimeMode() const { return m_TimeMode; }
    void SetTimeMode(runtime::TimeMode mode) { m_TimeMode = mode; }

    // Seconds on the character's clock: the World's game or unscaled time of this frame. A time
    // mode outside its members is an ArgumentOutOfRangeError.
    double CurrentTime() const;

    // Height of the object's pivot above the character's feet (half the height of a capsule
    // centred on the pivot); 0 by default, so the feet are at the pivot.
    float PivotHeight() const { return m_PivotHeight; }
    void SetPivotHeight(float height) { m_PivotHeight = height; }
    // The world position of the feet: the object's position lowered by the pivot height.
    glm::vec3 FeetPosition() const;

    // Set when the character dies; a dead character takes no hits.
    bool IsDead() const { return m_IsDead; }
    void SetDead(bool dead) { m_IsDead = dead; }

    // Busy while an action (a skill, a charge, a reaction) holds the character; actions that
    // need a free character (raising a guard, ...) are refused meanwhile.
    bool IsBusy() const { return m_IsBusy; }
    void SetBusy() { m_IsBusy = true; }
    void SetAvailable() { m_IsBusy = false; }

    // Whether the gesture's root motion may move (turn) the character; both allowed by default.
    bool RootMotionPosition() const { return m_RootMotionPosition; }
    void SetRootMotionPosition(bool allowed) { m_RootMotionPosition = allowed; }
    bool RootMotionRotation() const { return m_RootMotionRotation; }
    void SetRootMotionRotation(bool allowed) { m_RootMotionRotation = allowed; }

    // The character's parts, living as long as the character.
    MotionDriver& GetMotion() { return m_Motion; }
    Gestures& GetGestures() { return m_Gestures; }
    const Gestures& GetGestures() const { return m_Gestures; }
    StateLayers& GetStateLayers() { return m_StateLayers; }
    const StateLayers& GetStateLayers() const { return m_StateLayers; }
    PlayerUnit& GetPlayer() { return m_Player; }
    const PlayerUnit& GetPlayer() const { return m_Player; }
    Combat& GetCombat() { return m_Combat; }
    const Combat& GetCombat() const { return m_Combat; }
    Dash& GetDash() { return m_Dash; }
    const Dash& GetDash() const { return m_Dash; }

protected:
    void OnEnable() override { m_Combat.EnableStances(); }
    void OnDisable() override { m_Combat.DisableStances(); }
    void Update() override;
    void LateUpdate() override { m_Combat.UpdateStances(); }

private:
    void ApplyRootMotion(const RootMotion& motion);

    // Read every frame (the clock and flags, the root motion's driver, the gesture and state
    // layers, then the combat part, whose per-frame fields come first), in the lines after the
    // component's.
    runtime::TimeMode m_TimeMode = runtime::TimeMode::Game;
    float m_PivotHeight = 0.0f;
    bool m_IsDead = false;
    bool m_IsBusy = false;
    bool m_RootMotionPosition = true;
    bool m_RootMotionRotation = true;
    MotionDriver m_Motion;
    Gestures m_Gestures;
    StateLayers m_StateLayers;
    Combat m_Combat;
    // Read on input and dodges.
    PlayerUnit m_Player;
    Dash m_Dash;
};

}  // namespace riposte::framework
