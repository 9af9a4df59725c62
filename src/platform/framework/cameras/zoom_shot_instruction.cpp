/*
 * Looks up the chosen shot afresh on each call and gives its zoom system or display name, with a
 * fallback when there is no shot.
 */
#include "platform/framework/cameras/zoom_shot_instruction.h"

namespace riposte::framework {

ZoomSystem* ZoomShotInstruction::GetZoomSystem() const {
    const CameraShot* shot = Shot();
    return shot != nullptr ? shot->GetSystem<ZoomSystem>() : nullptr;
}

std::string ZoomShotInstruction::ShotText() const {
    const CameraShot* shot = Shot();
    return shot != nullptr ? shot->GetSceneObject().GetName() : std::string("(none)");
}

}  // namespace riposte::framework
