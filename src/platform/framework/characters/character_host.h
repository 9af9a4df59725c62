#pragma once

#include "platform/runtime/core/time.h"
#include "platform/runtime/scene/component.h"

namespace riposte::framework {

// A playable character: the component that gives a character's scene object (GetSceneObject)
// and its clock. Everything timed on a character (melee input stamps, skills, charges) reads
// CurrentTime(), so switching the time mode moves all of it between game and real time.
class CharacterHost : public runtime::Component {
public:
    // Which of the World's clocks the character runs on; game time by default.
    runtime::TimeMode GetTimeMode() const { return m_TimeMode; }
    void SetTimeMode(runtime::TimeMode mode) { m_TimeMode = mode; }

    // Seconds on the character's clock: the World's game or unscaled time of this frame. A time
    // mode outside its members is an ArgumentOutOfRangeError.
    double CurrentTime() const;

private:
    runtime::TimeMode m_TimeMode = runtime::TimeMode::Game;
};

}  // namespace riposte::framework
