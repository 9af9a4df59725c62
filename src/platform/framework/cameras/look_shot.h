#pragma once

#include "platform/framework/cameras/camera_shot.h"
#include "platform/framework/cameras/look_system.h"

namespace riposte::framework {

// A shot that looks at a point: it owns a LookSystem (registered under LookSystem::ID) and its
// after-update step turns the shot towards the look system's look position, world up kept up.
// While it has no look target, or stands on the look position, the rotation is left as is.
class LookShot : public CameraShot {
public:
    LookShot();

    // The shot's look system, living as long as the shot.
    LookSystem& GetLookSystem() const { return *m_Look; }

protected:
    void OnAfterUpdate() override;

private:
    LookSystem* m_Look;
};

}  // namespace riposte::framework
