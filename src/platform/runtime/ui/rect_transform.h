#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/ui/rect.h"

namespace riposte::runtime {

class SceneObject;

// The rectangle of a user-interface element, laid out inside its parent's rectangle (the parent
// object's RectTransform; a parent without one counts as an empty rectangle at its origin).
//
// Layout: the anchors are fractions of the parent's rectangle (anchorMin the lower-left anchor,
// anchorMax the upper-right one; equal anchors pin a point, different ones stretch). The size is
// (anchorMax − anchorMin) × parent size + sizeDelta. The pivot is the fraction of the element's
// own rectangle that sits at its object's local position, so the rectangle in its own space runs
// from −pivot × size to (1 − pivot) × size. The anchored position is where the pivot sits
// relative to the anchor reference point: the point between the two anchor corners at the
// pivot's fractions.
//
// The object's Transform holds the position: the anchored position is read from and written to
// the transform's local x and y, so moving the transform (for instance to a screen position
// under an overlay canvas, whose world space is screen pixels) moves the element. Whenever a
// rectangle changes size or pivot through this class, its children keep their anchored
// positions: they follow their anchors, as designers expect. Rotation is honoured by the world
// and screen queries; GetRectInParentSpace ignores it.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The size of a new element: anchors and pivot centred, 100 × 100 units.
    static constexpr glm::vec2 DEFAULT_SIZE{100.0f, 100.0f};

    glm::vec2 AnchorMin() const { return m_AnchorMin; }
    glm::vec2 AnchorMax() const { return m_AnchorMax; }
    glm::vec2 Pivot() const { return m_Pivot; }
    glm::vec2 SizeDelta() const { return m_SizeDelta; }
    // Each setter keeps the element's anchored position and its children's.
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);
    // Gives the rectangle `size` along `axis` without touching the anchors (sizeDelta changes).
    // A stray axis is an ArgumentOutOfRangeError.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The pivot's position relative to the anchor reference point, in the parent's units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // The rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    // The rectangle in the parent's local space: moved by the local position and scaled by the
    // local scale (rotation ignored).
    Rect GetRectInParentSpace() const;
    // The four corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;
    // The screen-pixel bounds of the world corners. Under an overlay canvas world space is
    // screen space, so this is where the element is on the screen.
    Rect GetScreenRect() const;
    // Whether the screen point falls inside the rectangle (half-open, see Rect::Contains).
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // The screen point in the rectangle's local space (the pivot at the origin); false, with
    // `localPoint` untouched, when the element is scaled to nothing.
    bool ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const;

    // The object's RectTransform, added first when it has none.
    static RectTransform& Require(SceneObject& object);

    // The RectTransform of the parent object, or nullptr.
    RectTransform* ParentRectTransform() const;

private:
    // The local rectangle this element has inside a parent rectangle.
    Rect LocalRectIn(const Rect& parentRect) const;
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRect() const;
    void SetLocalXY(glm::vec2 position);
    // Applies `change` to the layout values, keeping the anchored position, and lets the
    // children follow when the rectangle changed.
    template <class Change>
    void ChangeLayout(Change change);
    void ChildrenFollow(const Rect& oldRect, const Rect& newRect);
    // Keeps the anchored position while the parent's rectangle changes from `oldParent` to
    // `newParent`, and passes the change on to the children.
    void ParentRectChanged(const Rect& oldParent, const Rect& newParent);

    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    glm::vec2 m_SizeDelta{DEFAULT_SIZE};
};

}  // namespace riposte::runtime
