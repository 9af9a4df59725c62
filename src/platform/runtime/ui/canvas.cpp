/*
 * Fits a root canvas's rectangle to the screen and registers enabled canvases with the World's
 * EventSystem. Enabling a canvas and setting its scale factor both lead to FitToScreen, which does
 * nothing for a nested one. The factor set by hand and the factor in use are stored apart, so a
 * scaler can override the first without losing it.
 */
#include "platform/runtime/ui/canvas.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/canvas_scaler.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void Canvas::SetScaleFactor(float scaleFactor) {
    if (!(scaleFactor > 0.0f) || !std::isfinite(scaleFactor)) {
        throw ArgumentError("Canvas::SetScaleFactor: the scale factor must be positive and finite");
    }
    m_ScaleFactor = scaleFactor;
    // Stands when no fit follows, as on a disabled or nested canvas; a fit may replace it with the
    // scaler's factor.
    m_AppliedScaleFactor = scaleFactor;
    if (IsActiveAndEnabled()) FitToScreen();
}

void Canvas::SetSortingOrder(int order) {
    if (order == m_SortingOrder) return;
    m_SortingOrder = order;
    if (IsActiveAndEnabled()) GetWorld().GetEventSystem().SortCanvas(*this);
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
        const Canvas* canvas = t->GetSceneObject().GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled()) return false;
    }
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Climbs to the very top instead of stopping at the first match, so the last active canvas
    // found is the topmost.
    for (const Transform* t = GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
        Canvas* canvas = t->GetSceneObject().GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled()) root = canvas;
    }
    return *root;
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetSceneObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const Screen& screen = GetWorld().GetScreen();
    const CanvasScaler* scaler = GetSceneObject().GetComponent<CanvasScaler>();
    m_AppliedScaleFactor = scaler != nullptr && scaler->IsActiveAndEnabled()
                               ? scaler->ComputeScaleFactor(screen.Size())
                               : m_ScaleFactor;
    Transform& transform = GetTransform();
    // On a 1920 x 1080 screen with factor 2, the centre is (960, 540) and the size 960 x 540
    // units, which the local scale of 2 brings back to full screen.
    transform.SetPositionAndRotation(glm::vec3(screen.Size() * 0.5f, 0.0f),
                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(m_AppliedScaleFactor));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(screen.Size() / m_AppliedScaleFactor);
}

void Canvas::Awake() { RectTransform::Require(GetSceneObject()); }

void Canvas::OnEnable() {
    GetWorld().GetEventSystem().AddCanvas(*this);
    FitToScreen();
}

void Canvas::OnDisable() { GetWorld().GetEventSystem().RemoveCanvas(*this); }

}  // namespace riposte::runtime
