/*
 * Computes an element's rectangle on demand from its anchors, pivot, size delta and parent
 * rectangle, walking up the parents; the rectangle itself is not stored. The layout setters run
 * through ChangeLayout, which holds the anchored position steady and, when the rectangle changed,
 * sends the old and new rectangles down through ChildrenFollow and ParentRectChanged. The position
 * is stored only in the transform's local x and y, so these are rewritten whenever an anchor
 * reference point moves.
 */
#include "platform/runtime/ui/rect_transform.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

RectTransform& RectTransform::Require(SceneObject& object) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? *rect : object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().GetParent();
    return parent != nullptr ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

// Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180, running from
// -90 to 90 around a central pivot.
Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
    const glm::vec2 size = (m_AnchorMax - m_AnchorMin) * parentRect.size + m_SizeDelta;
    return {-m_Pivot * size, size};
}

// On one axis, a parent running from -100 to 100 with anchors 0 and 1 and pivot 0.25 gives -50.
glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const glm::vec2 fraction = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return parentRect.position + fraction * parentRect.size;
}

Rect RectTransform::GetRect() const { return LocalRectIn(ParentRect()); }

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(GetTransform().LocalPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    SetLocalXY(AnchorReference(ParentRect()) + position);
}

void RectTransform::SetLocalXY(glm::vec2 position) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition({position, transform.LocalPosition().z});
}

template <class Change>
void RectTransform::ChangeLayout(Change change) {
    const Rect parentRect = ParentRect();
    // Read before the change, because the reference point depends on the anchors and pivot about
    // to be replaced; the parent's rectangle does not, so one reading of it serves throughout.
    const glm::vec2 anchored =
        glm::vec2(GetTransform().LocalPosition()) - AnchorReference(parentRect);
    const Rect oldRect = LocalRectIn(parentRect);
    change();
    SetLocalXY(AnchorReference(parentRect) + anchored);
    const Rect newRect = LocalRectIn(parentRect);
    // A pivot change alone moves the rectangle's corner at the same size, and that shifts the
    // children's reference points too.
    if (newRect != oldRect) ChildrenFollow(oldRect, newRect);
}

void RectTransform::ChildrenFollow(const Rect& oldRect, const Rect& newRect) {
    const auto& children = GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (auto* child = children[i]->GetSceneObject().GetComponent<RectTransform>()) {
            child->ParentRectChanged(oldRect, newRect);
        }
    }
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    // The parent already has its new layout here, so the old reference point can only come from
    // the rectangle passed in.
    const glm::vec2 anchored =
        glm::vec2(GetTransform().LocalPosition()) - AnchorReference(oldParent);
    SetLocalXY(AnchorReference(newParent) + anchored);
    const Rect oldRect = LocalRectIn(oldParent);
    const Rect newRect = LocalRectIn(newParent);
    // An element with equal anchors has the same rectangle in either parent, so the descent ends
    // there.
    if (newRect != oldRect) ChildrenFollow(oldRect, newRect);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    ChangeLayout([&] { m_AnchorMin = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    ChangeLayout([&] { m_AnchorMax = anchor; });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    ChangeLayout([&] { m_Pivot = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    ChangeLayout([&] { m_SizeDelta = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    if (axis != Axis::Horizontal && axis != Axis::Vertical) {
        ThrowOutOfRange("RectTransform::Axis", static_cast<long long>(axis));
    }
    const auto a = static_cast<glm::length_t>(axis);
    const float parentSize = ParentRect().size[a];
    glm::vec2 sizeDelta = m_SizeDelta;
    // Solves the size formula of LocalRectIn for the size delta: a size of 150 between anchors
    // 0.25 and 0.75 of a parent 200 wide needs 150 - 100 = 50.
    sizeDelta[a] = size - (m_AnchorMax[a] - m_AnchorMin[a]) * parentSize;
    SetSizeDelta(sizeDelta);
}

Rect RectTransform::GetRectInParentSpace() const {
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    const glm::vec2 scale(transform.LocalScale());
    const glm::vec2 a = glm::vec2(transform.LocalPosition()) + rect.Min() * scale;
    const glm::vec2 b = glm::vec2(transform.LocalPosition()) + rect.Max() * scale;
    // A negative scale swaps the corners, so the lower left is picked again and the size made
    // positive.
    return {glm::min(a, b), glm::abs(b - a)};
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) const {
    const Rect rect = GetRect();
    const glm::vec2 min = rect.Min();
    const glm::vec2 max = rect.Max();
    const glm::mat4 matrix = GetTransform().LocalToWorldMatrix();
    const glm::vec2 local[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = glm::vec3(matrix * glm::vec4(local[i], 0.0f, 1.0f));
    }
}

Rect RectTransform::GetScreenRect() const {
    std::array<glm::vec3, 4> corners;
    GetWorldCorners(corners);
    glm::vec2 min(corners[0]);
    glm::vec2 max(corners[0]);
    for (const glm::vec3& corner : corners) {
        min = glm::min(min, glm::vec2(corner));
        max = glm::max(max, glm::vec2(corner));
    }
    return {min, max - min};
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const {
    const glm::mat4 matrix = GetTransform().LocalToWorldMatrix();
    // Only the plane's x and y axes matter: solve for the point of the element's plane (z = 0)
    // that lands on the screen point.
    const glm::mat2 plane{glm::vec2(matrix[0]), glm::vec2(matrix[1])};
    const float determinant = glm::determinant(plane);
    // A zero determinant means the two axes fall on one line or point of the screen, so the matrix
    // has no inverse.
    if (determinant == 0.0f) return false;
    localPoint = glm::inverse(plane) * (screenPoint - glm::vec2(matrix[3]));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    glm::vec2 local;
    // When the conversion fails, local is never set, and the short circuit keeps it from being
    // read.
    return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

}  // namespace riposte::runtime
