#pragma once

#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

class RectTransform;

// The root of a user-interface tree, drawn as a screen-space overlay: its world space is screen
// pixels (origin lower left, y up). A root canvas (one with no active canvas above it) fits its
// RectTransform to the screen: it sits at the screen's centre with pivot (0.5, 0.5), is
// Screen size / scale factor units large, and is scaled by the scale factor, so one canvas unit
// is scaleFactor pixels. It fits when it is enabled, when its scale factor is set, when its
// CanvasScaler changes, and at the start of every frame right after the input update (so a
// screen resized during a frame is followed from the next one). A canvas below another one is
// an ordinary element of the root's tree; it neither fits nor sorts on its own.
//
// Draw order, which decides what pointer events hit: root canvases by sorting order (higher on
// top; among equal orders the later enabled is on top), and inside a canvas the hierarchy in
// depth-first order (a child on top of its parent, a later sibling on top of an earlier one).
// A Canvas adds a RectTransform to its object when it wakes without one.
class Canvas : public Component {
public:
    static constexpr float DEFAULT_SCALE_FACTOR = 1.0f;

    // Pixels per canvas unit, as of the latest fit: the CanvasScaler's factor while an active
    // one is on the object, otherwise the factor set here.
    float ScaleFactor() const { return m_AppliedScaleFactor; }
    // A non-positive or non-finite factor is an ArgumentError.
    void SetScaleFactor(float scaleFactor);

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    // No active and enabled canvas among its ancestors.
    bool IsRootCanvas() const;
    // The topmost active and enabled canvas of its tree (itself when it is a root).
    Canvas& RootCanvas();

    // Fits a root canvas to the screen (see the class comment); nothing for a nested one.
    void FitToScreen();

protected:
    void Awake() override;
    // Joining and leaving the World's EventSystem; a root canvas fits at once when enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_ScaleFactor = DEFAULT_SCALE_FACTOR;
    float m_AppliedScaleFactor = DEFAULT_SCALE_FACTOR;
    int m_SortingOrder = 0;
};

}  // namespace riposte::runtime
