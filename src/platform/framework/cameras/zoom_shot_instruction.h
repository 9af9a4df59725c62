#pragma once

#include <string>

#include "platform/framework/cameras/camera_shot.h"
#include "platform/framework/cameras/zoom_system.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::framework {

// Base of instructions that act on the zoom of one camera shot chosen in the instruction. The
// choice is a scene reference set by the scene's author (not part of the instruction's
// serialized fields) and reads none once the shot is destroyed.
class ZoomShotInstruction : public ScriptInstruction {
public:
    // The shot acted on, or nullptr.
    CameraShot* Shot() const { return m_Shot.Get(); }
    void SetShot(CameraShot* shot) { m_Shot = shot; }

protected:
    // The chosen shot's zoom system, or nullptr when no shot is chosen or it has none.
    ZoomSystem* GetZoomSystem() const;
    // The chosen shot as designers read it in titles: its object's name, or "(none)".
    std::string ShotText() const;

private:
    runtime::Ref<CameraShot> m_Shot;
};

}  // namespace riposte::framework
