#pragma once

namespace riposte::framework {

class CameraShot;
class ShotCamera;

// Base of one system plugged into a camera shot (looking, zooming, orbiting, ...). The shot
// owns its systems, keyed by Id(), and calls their hooks after its own before-hooks: awake,
// start and destroy with the shot's component hooks; enable and disable when a camera switches
// to or away from the shot; update once a frame while the shot is the camera's, in the camera's
// late update.
class CameraShotSystem {
public:
    virtual ~CameraShotSystem() = default;

    // The key under which the shot registers this system; unique per shot.
    virtual int Id() const = 0;

    // The hooks (see the class comment); nothing by default.
    virtual void OnAwake(CameraShot& /*shot*/) {}
    virtual void OnStart(CameraShot& /*shot*/) {}
    virtual void OnDestroy(CameraShot& /*shot*/) {}
    virtual void OnEnable(CameraShot& /*shot*/, ShotCamera& /*camera*/) {}
    virtual void OnDisable(CameraShot& /*shot*/, ShotCamera& /*camera*/) {}
    virtual void OnUpdate(CameraShot& /*shot*/) {}
};

}  // namespace riposte::framework
