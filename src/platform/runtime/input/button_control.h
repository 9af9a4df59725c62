#pragma once

namespace riposte::runtime {

// One button of a device (a mouse button, a key). Scripted presses and releases are queued
// and applied by the device's input update at the start of the next frame, one edge per
// frame in the order they were made, so a press and release between two frames is seen as
// pressed in one frame and released in the next: no press is lost. Reads are stable for the
// whole frame.
class ButtonControl {
public:
    // Held down during this frame.
    bool IsPressed() const { return m_Pressed; }
    // Went down in this frame's input update.
    bool WasPressedThisFrame() const { return m_PressedThisFrame; }
    // Went up in this frame's input update.
    bool WasReleasedThisFrame() const { return m_ReleasedThisFrame; }

    // Scripting: puts the button down (nothing when already down); seen from the next update.
    void Press();
    // Scripting: lets the button go (nothing when already up); seen from the next update.
    void Release();
    // Applies the oldest queued edge, if any. Called once per frame by the owning device.
    void Update();

private:
    bool m_Pressed = false;
    bool m_PressedThisFrame = false;
    bool m_ReleasedThisFrame = false;
    // The scripted state, and the edges made since the last update that it has not applied.
    bool m_Down = false;
    int m_PendingEdges = 0;
};

}  // namespace riposte::runtime
